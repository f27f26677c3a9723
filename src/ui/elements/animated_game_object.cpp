/*
 * Adds a sine of game time to the y scale and takes it from the x scale, so objects with equal
 * speeds swing in step.
 */
#include "ui/elements/animated_game_object.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AnimatedGameObject);

void AnimatedGameObject::Describe(Type<AnimatedGameObject>& type) {
    type.Field("sizeOffsetMax", &AnimatedGameObject::_sizeOffsetMax)
        .Field("speed", &AnimatedGameObject::_speed)
        .Operation("Show", &AnimatedGameObject::Show)
        .Operation("Hide", &AnimatedGameObject::Hide)
        .Operation("AnimatateIN", &AnimatedGameObject::AnimatateIN)
        .Operation("AnimateIDLE", &AnimatedGameObject::AnimateIDLE)
        .Operation("AnimateOUT", &AnimatedGameObject::AnimateOUT)
        .Operation("StopAnimation", &AnimatedGameObject::StopAnimation);
}

void AnimatedGameObject::OnStart() {
    _origScale = Owner().LocalScale();
}

void AnimatedGameObject::OnFrame() {
    const float s = std::sin(static_cast<float>(Time::Now()) * _speed);
    const Vec3 o = _origScale;
    const float signX = o.x >= 0 ? 1.f : -1.f;
    const float signY = o.y >= 0 ? 1.f : -1.f;
    // The signs make the offset act on the size: at s = 1 and offset 0.5, an x of -1 becomes -0.5,
    // narrower, as 1 becomes 0.5. Starting from `_origScale` keeps offsets from adding up.
    Owner().SetLocalScale({o.x - s * _sizeOffsetMax * signX, o.y + s * _sizeOffsetMax * signY, o.z});
}

}  // namespace kelto
