#pragma once
#include <functional>

#include "engine/assets/assets.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace kelto {

class SceneObject;
template <class T>
class Type;

/// What a tween tells its caller; each call may be absent.
struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onStep;      // after every sample but the last
    std::function<void()> onComplete;  // only when it played to its end
};

/// A shared tween: one short animation of an element or sprite. It holds settings only; each routine it hands out
/// keeps its own clock and start values, so one asset plays on many targets at once and never changes by playing.
class AnimationScriptable : public DataAsset {
public:
    static void Describe(Type<AnimationScriptable>& type);

    /// A new routine that plays the tween on `target` after `delay` seconds; nothing happens until the caller starts
    /// it on a component of its choice, through which it is also stopped. This base waits a frame and ends.
    virtual Routine AnimationRoutine(Ref<SceneObject> target, float delay, TweenCallbacks callbacks) const;

    float AnimationLength() const { return _animationLength; }

protected:
    /// Clock over length, from 0 to 1; a tween without length is over at once.
    float Progress(float clock) const;
    static void Call(const std::function<void()>& callback) {
        if (callback) callback();
    }

    float _animationLength = 0;  // real seconds of one play
};

}  // namespace kelto
