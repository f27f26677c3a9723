#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/utilities/singleton_base.h"

namespace kelto {

/// Runs small animations side by side without a routine each: an object, a duration, a curve and a function that
/// applies one value of the curve to the object. Each has an id by which it can be stopped, and may report whether
/// it finished or was cancelled.
class NBAnimator : public SingletonBase<NBAnimator> {
public:
    static void Describe(Type<NBAnimator>& type);

    enum class AnimationEventType { AnimationFinished = 0, AnimationCancelled = 1 };
    /// Applies a value to the object, which is none once destroyed.
    using NBAnimation = std::function<void(Object* ob, float val)>;
    using NBAnimationEvent = std::function<void(AnimationEventType)>;
    /// A value at a time from 0 to 1.
    using Curve = std::function<float(float)>;

    /// Starts an animation of `time` game seconds, applying curve(0) at once; its id, from 1 and never reused. A
    /// duration of 0 or less applies curve(1) and reports at once.
    int64_t Animate(Object* objectToAnimate, float time, Curve curve, NBAnimation animation,
                    NBAnimationEvent animationEvent = nullptr);
    /// The animation stops at its next step, without its last value, and reports cancelled; an unknown id is
    /// ignored.
    void StopAnimation(int64_t id);
    bool IsRunning(int64_t id) const;

private:
    Routine Run(int64_t id, Ref<Object> object, float time, Curve curve, NBAnimation animation,
                NBAnimationEvent animationEvent);

    int64_t animationId = 0;
    std::vector<int64_t> animations;
};

}  // namespace kelto
