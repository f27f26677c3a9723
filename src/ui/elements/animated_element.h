#pragma once
#include <optional>

#include "engine/scene/component.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

/// An element's in, idle and out tweens, handed to the screen that owns it: screens start them, usually staggered,
/// and wait for their completion. Any of the three may be missing.
class AnimatedElement : public Component {
public:
    static void Describe(Type<AnimatedElement>& type);

    /// A routine playing the tween on this element, not yet started; none without the tween. Asking stops the
    /// routine this element itself runs (an idle cycle); one that a caller started on its own plays on.
    std::optional<Routine> GetInAnimation(float delay, TweenCallbacks callbacks = {});
    std::optional<Routine> GetIdleAnimation(float delay, TweenCallbacks callbacks = {});
    std::optional<Routine> GetOutAnimation(float delay, TweenCallbacks callbacks = {});
    /// Loops the idle tween on this element until another animation is asked for or it is deactivated.
    void PlayIdleAnimation();

private:
    std::optional<Routine> Hand(const AnimationScriptable* tween, float delay, TweenCallbacks callbacks);
    Routine IdleLoop();

    const AnimationScriptable* _inAnimation = nullptr;
    const AnimationScriptable* _idleAnimation = nullptr;
    const AnimationScriptable* _outAnimation = nullptr;
    RoutineHandle _animationRoutine;  // the last one handed out, when it runs on this element
    int _handedOut = 0;               // counts every request, so that an idle loop sees it was superseded
};

}  // namespace kelto
