/*
 * Small movers that change their object's position every frame, plus PatrolWaypoint, which only
 * registers its stop settings. CurveMovement, SineMovement and ShakeEffect work on the world
 * position, MoveUpAndDown on the local one. Each adds a step to the present position, so movement
 * from elsewhere is kept.
 */
#include "ui/motion/drifting_movements.h"

#include <cmath>

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(CurveMovement);
KELTO_COMPONENT(SineMovement);
KELTO_COMPONENT(MoveUpAndDown);
KELTO_COMPONENT(ShakeEffect);
KELTO_COMPONENT(PatrolWaypoint);

void CurveMovement::Describe(Type<CurveMovement>& type) {
    type.Field("useUnscaledTime", &CurveMovement::useUnscaledTime)
        .Field("horizontalMovement", &CurveMovement::horizontalMovement)
        .Field("verticalMovement", &CurveMovement::verticalMovement)
        .Field("horizontalSpeed", &CurveMovement::horizontalSpeed)
        .Field("verticalSpeed", &CurveMovement::verticalSpeed)
        .Field("horizontalOffset", &CurveMovement::horizontalOffset)
        .Field("verticalOffset", &CurveMovement::verticalOffset);
}

void CurveMovement::OnFrame() {
    timePassed += useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const Vec3 at = Owner().Position();
    // The curve value is a step for this frame, not a distance from a fixed start, so a curve held
    // at 0 leaves the object where it is.
    Owner().SetPosition({at.x + horizontalMovement.Evaluate(timePassed * horizontalSpeed) * horizontalOffset,
                         at.y + verticalMovement.Evaluate(timePassed * verticalSpeed) * verticalOffset, at.z});
}

void SineMovement::Describe(Type<SineMovement>& type) {
    type.Field("amplitude", &SineMovement::amplitude)
        .Field("speed", &SineMovement::speed)
        .Field("border", &SineMovement::border);
}

void SineMovement::OnFrame() {
    const float dt = Time::Delta();
    Vec3 at = Owner().Position();
    at.x += speed * direction * dt;
    // Steps along a cosine add up to a sine, so the height swings by about the amplitude to either
    // side.
    at.y += std::cos(static_cast<float>(Time::Now())) * amplitude * dt;
    if (at.x >= border || at.x < -border) {
        direction = -direction;
        Owner().SetLocalScale({-direction, 1, 1});  // faces the way it goes
    }
    Owner().SetPosition(at);
}

void MoveUpAndDown::Describe(Type<MoveUpAndDown>& type) {
    type.Field("moveLimit", &MoveUpAndDown::moveLimit).Field("speed", &MoveUpAndDown::speed);
}

void MoveUpAndDown::OnStart() {
    originalPositionY = Owner().LocalPosition().y;
}

void MoveUpAndDown::OnFrame() {
    Vec3 at = Owner().LocalPosition();
    // The limit is the whole range: started at 100 with a limit of 10, it turns above 105 and
    // below 95. Setting the sign through the absolute value keeps it heading back for as long as
    // it is outside.
    if (at.y > originalPositionY + moveLimit / 2)
        speed = -std::abs(speed);
    else if (at.y < originalPositionY - moveLimit / 2)
        speed = std::abs(speed);
    // The speed is in units a frame, not a second.
    at.y += speed;
    Owner().SetLocalPosition(at);
}

void ShakeEffect::Describe(Type<ShakeEffect>& type) {
    type.Field("horizontalDistance", &ShakeEffect::horizontalDistance)
        .Field("verticalDistance", &ShakeEffect::verticalDistance)
        .Field("horizontalSpeed", &ShakeEffect::horizontalSpeed)
        .Field("verticalSpeed", &ShakeEffect::verticalSpeed);
}

void ShakeEffect::OnEnable() {
    horizontalDirection = verticalDirection = 1;
    // Counting from half the distance makes the first swing half as long, so the shaking is
    // centred on the position at enabling. With a distance of 10, it goes 5 out and then 10 back.
    movedHorizontal = horizontalDistance / 2;
    movedVertical = verticalDistance / 2;
}

float ShakeEffect::StepOf(float& moved, float speed, float distance, float direction) {
    moved += speed;
    const float overshoot = moved - distance;
    // Trims the last step to end exactly at the distance: at 9 of 10 with speed 3, the count
    // becomes 12 and the step is 1.
    return (overshoot > 0 ? speed - overshoot : speed) * direction;
}

void ShakeEffect::OnFrame() {
    const float x = StepOf(movedHorizontal, horizontalSpeed, horizontalDistance, horizontalDirection);
    const float y = StepOf(movedVertical, verticalSpeed, verticalDistance, verticalDirection);
    const Vec3 at = Owner().Position();
    Owner().SetPosition({at.x + x, at.y + y, at.z});
    // Turned only after the move, since the trimmed last step still belongs to the old direction.
    // The two axes turn independently.
    if (movedVertical >= verticalDistance) {
        verticalDirection = -verticalDirection;
        movedVertical = 0;
    }
    if (movedHorizontal >= horizontalDistance) {
        horizontalDirection = -horizontalDirection;
        movedHorizontal = 0;
    }
}

void PatrolWaypoint::Describe(Type<PatrolWaypoint>& type) {
    type.Field("StopProbability", &PatrolWaypoint::StopProbability)
        .Field("StopDuration", &PatrolWaypoint::StopDuration)
        .Field("StopDurationVariation", &PatrolWaypoint::StopDurationVariation);
}

}  // namespace kelto
