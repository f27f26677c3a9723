/*
 * Each enabling starts a routine that sets the object's scale from the curve, replacing whatever
 * scale it had.
 */
#include "ui/elements/animate_on_enable.h"

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AnimateOnEnable);

void AnimateOnEnable::Describe(Type<AnimateOnEnable>& type) {
    type.Field("Scaling", &AnimateOnEnable::Scaling);
}

void AnimateOnEnable::OnEnable() {
    Start(Scale());
}

Routine AnimateOnEnable::Scale() {
    float elapsed = 0;
    while (elapsed < ScalingTime) {
        Owner().SetLocalScale(Vec3::All(Scaling.Evaluate(elapsed / ScalingTime)));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The loop's last sample falls short of the curve's end, so the end is set exactly here.
    Owner().SetLocalScale(Vec3::All(Scaling.Evaluate(1)));
}

}  // namespace kelto
