/*
 * Runs a cycle of playing, resting and replaying. `Sequence` starts every tween as its own
 * routine, waits until their completion calls have all come in, and books a delayed `RestartAnim`,
 * which starts the next `Sequence`. Enabling the icon or its button starts the cycle afresh.
 */
#include "ui/elements/animated_play_icon.h"

#include <memory>

#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

KELTO_COMPONENT(AnimatedPlayIcon);

void AnimatedPlayIcon::Describe(Type<AnimatedPlayIcon>& type) {
    type.Field("animations", &AnimatedPlayIcon::_animations)
        .Operation("RestartAnimation", &AnimatedPlayIcon::RestartAnimation)
        .Operation("RestartAnim", &AnimatedPlayIcon::RestartAnim)
        .Operation("OnButtonInteractable", &AnimatedPlayIcon::OnButtonInteractable);
}

void AnimatedPlayIcon::OnEnable() {
    RestartAnimation();
}

void AnimatedPlayIcon::OnDisable() {
    Stop(_animationRoutine);
}

void AnimatedPlayIcon::RestartAnimation() {
    // Only one sequence may wait at a time, or each would book its own replay.
    Stop(_animationRoutine);
    _animationRoutine = Start(Sequence());
}

void AnimatedPlayIcon::RestartAnim() {
    // The delayed call can come due after the icon was hidden.
    if (Owner().ActiveInHierarchy()) RestartAnimation();
}

void AnimatedPlayIcon::OnButtonInteractable(bool isInteractable) {
    if (!isInteractable) {
        Stop(_animationRoutine);
        // A replay due after the rest would show the icon on a button that takes no presses.
        CancelInvokes();
        Owner().SetLocalScale({0, 0, 0});
        return;
    }
    Owner().SetLocalScale({1, 1, 1});
    RestartAnimation();
}

Routine AnimatedPlayIcon::Sequence() {
    // Shared with the tweens' completion calls, which may come after this routine is stopped.
    struct Count {
        size_t completed = 0;
        bool running = true;
    };
    auto count = std::make_shared<Count>();
    const size_t total = _animations.size();
    for (const AnimationScriptable* tween : _animations) {
        TweenCallbacks calls;
        calls.onComplete = [count, total] {
            // With three tweens, the third completion ends the wait, in whatever order they
            // finish.
            if (++count->completed >= total) count->running = false;
        };
        Start(tween->AnimationRoutine(Ref<SceneObject>(Owner()), 0, std::move(calls)));
    }
    while (count->running) co_await NextFrame();
    Ref<AnimatedPlayIcon> self(this);
    // The rest is a delayed call, not part of this routine, so stopping the routine does not
    // cancel it; `CancelInvokes` does.
    Invoke(
        [self] {
            if (self) self->RestartAnim();
        },
        RestTime);
}

}  // namespace kelto
