/*
 * Turns objects about their own axis, about a world point, or to an angle worked out afresh in
 * each frame. The self-turners multiply a small turn onto the local rotation, so a parent's
 * turning adds to theirs, while the orbit, the limited swing and the upright hold write the world
 * rotation. Speeds carry the direction in their sign, which is settled at creation or start,
 * before the turning begins.
 */
#include "ui/motion/rotations.h"

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(RotateAroundSelfMovement);
KELTO_COMPONENT(RotateAroundMovement);
KELTO_COMPONENT(RotationMovement);
KELTO_COMPONENT(LimitedRotation);
KELTO_COMPONENT(NoRotation);

namespace {
void TurnSelf(SceneObject& object, float degrees) {
    object.SetLocalRotation(object.LocalRotation() * Quat::FromAngle(degrees));
}
}  // namespace

void RotateAroundSelfMovement::Describe(Type<RotateAroundSelfMovement>& type) {
    type.Field("speed", &RotateAroundSelfMovement::speed)
        .Field("randomizeDirection", &RotateAroundSelfMovement::randomizeDirection)
        .Field("rotateWhenPaused", &RotateAroundSelfMovement::rotateWhenPaused)
        .Field("useFixedUpdate", &RotateAroundSelfMovement::useFixedUpdate)
        .Field("UseLimits", &RotateAroundSelfMovement::UseLimits)
        .Field("minAngle", &RotateAroundSelfMovement::minAngle)
        .Field("maxAngle", &RotateAroundSelfMovement::maxAngle)
        .Field("smoothingForAngles", &RotateAroundSelfMovement::smoothingForAngles)
        .Field("time", &RotateAroundSelfMovement::time);
}

void RotateAroundSelfMovement::OnCreate() {
    if (randomizeDirection && Random::Range(0, 2) == 0) speed = -speed;
    // Begins halfway through the easing: a speed of 100 starts near 75, not at the 50 that follows
    // a turn back.
    currentTime = time / 2;
}

bool RotateAroundSelfMovement::Held() const {
    return Time::Scale() == 0 && !rotateWhenPaused;
}

void RotateAroundSelfMovement::OnFrame() {
    // The limits are checked in each frame even when the physics step does the turning, so the
    // angle can pass a limit by what is turned between two checks.
    if (UseLimits) {
        const Quat rotation = Owner().LocalRotation();
        const float angle = rotation.Euler().z;  // 0 to 360
        // The sign of the quaternion's z tells the side of 0, since the Euler angle runs from 0 to
        // 360. With minAngle -30, an angle of 325 counts as -35 and turns back. Only the limit
        // being approached is tested; otherwise an object still outside it would flip again in the
        // next frame.
        const bool turnBack = speed > 0 ? rotation.z > 0 && angle > maxAngle : rotation.z < 0 && angle - 360 < minAngle;
        if (turnBack) {
            speed = -speed;
            currentTime = 0;
        }
    }
    // An amount a frame, not a second: it turns faster at a higher frame rate.
    if (!useFixedUpdate && !Held()) TurnSelf(Owner(), speed);
}

void RotateAroundSelfMovement::OnPhysicsStep() {
    if (!useFixedUpdate || Held()) return;
    const float step = Time::FixedDelta();
    float amount = speed * step;
    // A time of 0 would divide by zero below, so it means full speed at once.
    if (smoothingForAngles && UseLimits && time > 0) {
        currentTime += step;
        const float f = currentTime / time;
        // Both branches ease the size of the speed from half to whole and keep its sign. With
        // speed -100, time 2 and 1 second gone, f is 0.5 and the rate -75, which is -1.5 degrees
        // for a step of 0.02 s.
        amount = speed > 0 ? Lerp(speed / 2, speed, f) * step : -Lerp(-speed / 2, -speed, f) * step;
    }
    TurnSelf(Owner(), amount);
}

void RotateAroundMovement::Describe(Type<RotateAroundMovement>& type) {
    type.Field("speed", &RotateAroundMovement::speed)
        .Field("point", &RotateAroundMovement::point)
        .Field("startingRotation", &RotateAroundMovement::startingRotation);
}

void RotateAroundMovement::OnCreate() {
    // Content is tuned for this: a positive speed orbits clockwise.
    speed = -speed;
    TurnAbout(startingRotation);
}

void RotateAroundMovement::OnFrame() {
    TurnAbout(speed * Time::Delta());
}

// Turns the offset from the point and the object's own rotation by the same angle, so the object
// keeps the same side towards the point. About the origin, 90 degrees take (2, 0) to (0, 2).
void RotateAroundMovement::TurnAbout(float degrees) {
    const Quat turn = Quat::FromAngle(degrees);
    const Vec3 at = Owner().Position();
    Owner().SetPosition(point + turn * (at - point));
    Owner().SetRotation(turn * Owner().Rotation());
}

void RotationMovement::Describe(Type<RotationMovement>& type) {
    type.Field("speed", &RotationMovement::speed)
        .Field("multiplier", &RotationMovement::multiplier)
        .Field("randomizeDirection", &RotationMovement::randomizeDirection)
        .Field("parentMovement", &RotationMovement::parentMovement);
}

void RotationMovement::OnCreate() {
    if (randomizeDirection && Random::Range(0, 2) == 0) speed = -speed;
}

void RotationMovement::OnStart() {
    // The orbit negates its speed in OnCreate, so this waits for OnStart to copy the final sign.
    // It is copied once: later changes of the orbit's speed do not reach it.
    if (parentMovement) speed = parentMovement->Speed();
}

void RotationMovement::OnFrame() {
    TurnSelf(Owner(), speed * multiplier * Time::Delta());
}

void LimitedRotation::Describe(Type<LimitedRotation>& type) {
    type.Field("limit", &LimitedRotation::limit)
        .Field("speed", &LimitedRotation::speed)
        .Field("curve", &LimitedRotation::curve, Required)
        .Field("randomDirection", &LimitedRotation::randomDirection);
}

void LimitedRotation::OnStart() {
    startRot = Owner().Rotation().Euler().z;
    if (randomDirection && Random::Range(0, 100) < 50) dir = -1;
}

void LimitedRotation::OnFrame() {
    currentRot += Time::Delta() * speed;
    const float span = 2 * limit;
    // With limit 20 and speed 25, two seconds give 50, which folds back to 30 of 40, so q is 0.75;
    // a straight curve then puts the angle 10 degrees past the start. A limit of 0 skips the
    // division and holds the starting angle.
    const float q = span > 0 ? PingPong(currentRot, span) / span : 0;
    const Vec3 euler = Owner().Rotation().Euler();
    Owner().SetRotation(Quat::FromEuler({euler.x, euler.y, startRot + dir * (curve.Evaluate(q) * span - limit)}));
}

void NoRotation::Describe(Type<NoRotation>&) {}

void NoRotation::OnFrame() {
    const Vec3 euler = Owner().Rotation().Euler();
    // Writing the world rotation cancels whatever the parent has added since the last frame.
    Owner().SetRotation(Quat::FromEuler({euler.x, euler.y, 0}));
}

}  // namespace kelto
