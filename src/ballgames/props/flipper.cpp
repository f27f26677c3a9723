/*
 * Places the paddle at its rest angle, then drives it by angular velocity from the physics step:
 * while `_raisedFor` is positive it turns to `upAngle`, otherwise to `restAngle`. The two timers
 * take turns, since `_resting` is set when `_raisedFor` runs out and has to reach zero before the
 * ball can set the paddle off again.
 */
#include "ballgames/props/flipper.h"

#include <algorithm>
#include <cmath>

#include "ballgames/scene/score_counter.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(Flipper);

void Flipper::Describe(Type<Flipper>& type) {
    type.Field("restAngle", &Flipper::restAngle)
        .Field("upAngle", &Flipper::upAngle)
        .Field("flipSpeed", &Flipper::flipSpeed)
        .Field("reach", &Flipper::reach)
        .Field("holdTime", &Flipper::holdTime)
        .Field("coolDown", &Flipper::coolDown);
}

void Flipper::OnCreate() {
    _body = Owner().Get<Rigidbody2D>();
    if (_body) _body->SetRotation(restAngle);
}

void Flipper::OnPhysicsStep() {
    if (!_body) return;
    const float step = Time::FixedDelta();
    if (step <= 0) return;
    const float angle = _body->Rotation();
    if (_raisedFor > 0) {
        // Raised, or on its way up: it holds once it has arrived.
        if (std::abs(std::remainder(angle - upAngle, 360.f)) < 1) _raisedFor -= step;
        if (_raisedFor <= 0) _resting = coolDown;
    } else {
        _resting = std::max(0.f, _resting - step);
        const SceneObject* ball = ScoreCounter::getBall();
        if (_resting == 0 && ball && ball->ActiveInHierarchy() && !ball->Parent() &&
            (ball->Position().XY() - _body->Position()).Length() < reach)
            _raisedFor = holdTime;
    }
    const float target = _raisedFor > 0 ? upAngle : restAngle;
    // With the default angles and a step of 0.02 s, 50 degrees to go ask for 2500 degrees/s, are
    // clamped to 900 and turn the paddle by 18 in that step.
    const float speed = _raisedFor > 0 ? flipSpeed : flipSpeed / 3;
    // The short way round, whichever way the paddle faces.
    _body->SetAngularVelocity(std::clamp(std::remainder(target - angle, 360.f) / step, -speed, speed));
}

}  // namespace kelto
