/*
 * Pauses the animator on the same object by setting its speed to 0 for a while, and switches the
 * object off on request. OnCreate records the speed that the end of a pause and each enabling put
 * back.
 */
#include "ui/elements/animation_utilities.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AnimationUtilities);

void AnimationUtilities::Describe(Type<AnimationUtilities>& type) {
    type.Operation("PauseAnimation", &AnimationUtilities::PauseAnimation)
        .Operation("InactivateObject", &AnimationUtilities::InactivateObject);
}

void AnimationUtilities::OnCreate() {
    _animator = Get<Animator>();
    // Read once, so a speed given to the animator later is replaced by this one after a pause.
    if (_animator) _speed = _animator->Speed();
}

void AnimationUtilities::OnEnable() {
    // A pause cut short by deactivation must not leave the animator frozen.
    if (_animator) _animator->SetSpeed(_speed);
}

void AnimationUtilities::PauseAnimation(float pauseDuration) {
    Start(Pause(pauseDuration));
}

void AnimationUtilities::InactivateObject() {
    Owner().SetActive(false);
}

Routine AnimationUtilities::Pause(float pauseDuration) {
    _animator->SetSpeed(0);
    co_await RealSeconds(pauseDuration);
    _animator->SetSpeed(_speed);
}

}  // namespace kelto
