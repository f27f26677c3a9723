/*
 * Swaps the animator's controller once, at start, if the object's own x scale is negative; a
 * mirrored parent or a later flip does not count.
 */
#include "ui/elements/animated_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AnimatedBehaviour);

void AnimatedBehaviour::Describe(Type<AnimatedBehaviour>& type) {
    type.Field("redController", &AnimatedBehaviour::redController, Required);
}

void AnimatedBehaviour::OnStart() {
    if (Owner().LocalScale().x >= 0) return;
    if (auto* animator = Get<Animator>()) animator->SetController(redController);
}

}  // namespace kelto
