/*
 * Moves an object between random targets around a remembered start and swings its angle about the
 * one it had. Reset records the start and sets the timers; each frame then advances them, draws a
 * new target for an axis whose period has run out, and places the object along the curve. The
 * frame step comes from a virtual method, so the item variant changes only the clock.
 */
#include "ui/motion/wiggle_movements.h"

#include <algorithm>

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "ui/layout/placement.h"

namespace kelto {

KELTO_COMPONENT(ConstantWiggleMovement);
KELTO_COMPONENT(ItemWiggleMovement);

void ConstantWiggleMovement::Describe(Type<ConstantWiggleMovement>& type) {
    type.Field("rectSize", &ConstantWiggleMovement::rectSize)
        .Field("maxRotation", &ConstantWiggleMovement::maxRotation)
        .Field("movementTime", &ConstantWiggleMovement::movementTime)
        .Field("rotationTime", &ConstantWiggleMovement::rotationTime)
        .Field("curve", &ConstantWiggleMovement::curve, Required)
        .Operation("Reset", &ConstantWiggleMovement::Reset)
        .Operation("NewMovementTarget", &ConstantWiggleMovement::NewMovementTarget);
}

void ItemWiggleMovement::Describe(Type<ItemWiggleMovement>&) {}

float ConstantWiggleMovement::Step() const {
    return Time::Delta();
}

float ItemWiggleMovement::Step() const {
    const float scaled = Time::Delta();
    // A paused game has a scaled step of 0, so real time takes over; a half-second hitch then
    // counts as 0.02 s.
    return scaled > 0 ? scaled : std::min(Time::UnscaledDelta(), PausedStep);
}

void ConstantWiggleMovement::OnStart() {
    Reset();
}

float ConstantWiggleMovement::Target(float start) const {
    // A start of 100 and a rectSize of 10 give targets from 95 to 105.
    return start - rectSize / 2 + rectSize * Random::Value();
}

void ConstantWiggleMovement::Reset() {
    _timerX = 0;
    // With a movementTime of 3, y changes target after 1.5 s and x after 3 s, so the two do not
    // turn together.
    _timerY = movementTime / 2;
    _rotationTimer = rotationTime / 2;
    _startRotation = Owner().LocalAngle();
    _start = PlacedAt(Owner());
    _target = {Target(_start.x), Target(_start.y)};
    _previousTarget = _start;
}

void ConstantWiggleMovement::NewMovementTarget(int direction) {
    if (direction == 1) {
        // The old target becomes the start of the next leg, which keeps the path unbroken. The new
        // one is drawn around the original start, so the wander cannot creep away.
        _previousTarget.x = _target.x;
        _target.x = Target(_start.x);
    } else if (direction == 2) {
        _previousTarget.y = _target.y;
        _target.y = Target(_start.y);
    }
}

void ConstantWiggleMovement::OnFrame() {
    const float dt = Step();
    _timerX += dt;
    _timerY += dt;
    _rotationTimer += dt;
    if (_timerX > movementTime) {
        // Subtracting keeps the overshoot: 3.02 s of a 3 s period carries 0.02 into the next leg.
        _timerX -= movementTime;
        NewMovementTarget(1);
    }
    if (_timerY > movementTime) {
        _timerY -= movementTime;
        NewMovementTarget(2);
    }
    const Vec2 span = _target - _previousTarget;
    PlaceAt(Owner(), {_previousTarget.x + span.x * curve.Evaluate(_timerX / movementTime),
                      _previousTarget.y + span.y * curve.Evaluate(_timerY / movementTime)});
    const float p = PingPong(_rotationTimer / rotationTime, 1);
    // A curve value of 0.5 gives the starting angle; 0 and 1 give maxRotation to either side.
    Owner().SetLocalAngle(_startRotation - maxRotation + 2 * maxRotation * curve.Evaluate(p));
}

}  // namespace kelto
