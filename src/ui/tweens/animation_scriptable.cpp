/*
 * Turns a tween's elapsed time into progress and gives the base routine that does nothing.
 */
#include "ui/tweens/animation_scriptable.h"

#include "engine/base/math.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_ABSTRACT(AnimationScriptable);

void AnimationScriptable::Describe(Type<AnimationScriptable>& type) {
    type.Field("animationLength", &AnimationScriptable::_animationLength);
}

Routine AnimationScriptable::AnimationRoutine(Ref<SceneObject>, float, TweenCallbacks) const {
    co_await NextFrame();
}

float AnimationScriptable::Progress(float clock) const {
    // Keeps the division below from a zero length. With a length of 0.5, a clock of 0.2 gives 0.4
    // and 0.6 gives 1.
    if (_animationLength <= 0) return 1;
    return Clamp01(clock / _animationLength);
}

}  // namespace kelto
