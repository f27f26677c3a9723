/*
 * Keeps elements in motion by sampling curves on game time and writing the result to their scale,
 * position, size or angle. Each frame's value is computed afresh from a clock rather than added to
 * the last one, so no error builds up. The logo reads the global game time, while the others keep
 * a clock of their own.
 */
#include "ui/effects/idle_loops.h"

#include <cmath>

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "ui/layout/placement.h"

namespace kelto {

KELTO_COMPONENT(IdleAnimation);
KELTO_COMPONENT(IdleScalingAnimation);
KELTO_COMPONENT(SmoothPositionAnimation);
KELTO_COMPONENT(WobbleAnimation);
KELTO_COMPONENT(LogoAnimation);

void IdleAnimation::Describe(Type<IdleAnimation>& type) {
    type.Field("curve", &IdleAnimation::curve, Required);
}

void IdleAnimation::OnEnable() {
    Start(Loop());
}

void IdleAnimation::OnDisable() {
    // Ends the loop so that the next enabling does not add a second one writing the same scale.
    StopAllRoutines();
}

Routine IdleAnimation::Loop() {
    float clock = 0;
    while (true) {
        clock += Time::Delta();
        const float v = curve.Evaluate(clock);
        Owner().SetLocalScale({v, v, 1});
        // Reset after sampling, so one sample may lie just past 1; the excess is dropped, not
        // carried over.
        if (clock > 1) clock = 0;
        co_await NextFrame();
    }
}

void IdleScalingAnimation::Describe(Type<IdleScalingAnimation>& type) {
    type.Field("scaleEasing", &IdleScalingAnimation::_scaleEasing).Field("speed", &IdleScalingAnimation::_speed);
}

void IdleScalingAnimation::OnFrame() {
    _time += Time::Delta() * _speed;
    // The absolute sine stays within 0 to 1, the span of the default curve. It repeats every pi
    // radians, so at a speed of 1.5 one breath takes about 2.1 game seconds.
    Owner().SetLocalScale(Vec3::All(_scaleEasing.Evaluate(std::abs(std::sin(_time)))));
}

void SmoothPositionAnimation::Describe(Type<SmoothPositionAnimation>& type) {
    type.Field("movementCurve", &SmoothPositionAnimation::movementCurve, Required)
        .Field("movementMagnitude", &SmoothPositionAnimation::movementMagnitude)
        .Field("movementSpeed", &SmoothPositionAnimation::movementSpeed)
        .Field("vertical", &SmoothPositionAnimation::vertical);
}

void SmoothPositionAnimation::OnStart() {
    _startPosition = PlacedAt(Owner());
}

void SmoothPositionAnimation::OnFrame() {
    _timer += Time::Delta() * movementSpeed;
    // Subtracting 1 instead of resetting keeps the remainder, so the phase does not slip: 1.02
    // goes on at 0.02. At a speed of 0.3 a cycle takes about 3.3 game seconds.
    if (_timer > 1) _timer -= 1;
    const float v = movementCurve.Evaluate(_timer) * movementMagnitude;
    PlaceAt(Owner(),
            vertical ? Vec2{_startPosition.x, _startPosition.y + v} : Vec2{_startPosition.x + v, _startPosition.y});
}

void WobbleAnimation::Describe(Type<WobbleAnimation>& type) {
    type.Field("startX", &WobbleAnimation::startX, Required)
        .Field("startY", &WobbleAnimation::startY, Required)
        .Field("loopingX", &WobbleAnimation::loopingX, Required)
        .Field("loopingY", &WobbleAnimation::loopingY, Required);
}

void WobbleAnimation::OnStart() {
    Start(Wobble());
}

Routine WobbleAnimation::Wobble() {
    float clock = 0;
    // startY alone sets the length of the opening; startX is sampled over the same time.
    float maxT = startY.EndTime();
    bool starting = true;
    wobble = true;
    while (wobble) {
        const Vec3 scale = Owner().LocalScale();
        // The start curves are read in seconds, the looping ones as a fraction of the period: 5
        // seconds into a period of 10 reads them at 0.5.
        const float y = starting ? startY.Evaluate(clock) : loopingY.Evaluate(clock / maxT);
        const float x = starting ? startX.Evaluate(clock) : loopingX.Evaluate(clock / maxT);
        // Checked after sampling, so the values at the end of a phase are still written this
        // frame, and the looping curves begin at 0 on the next.
        if (clock >= maxT) {
            starting = false;
            clock = 0;
            maxT = LoopPeriod;
        }
        clock += Time::Delta();
        Owner().SetLocalScale({x, y, scale.z});
        co_await NextFrame();
    }
}

void LogoAnimation::Describe(Type<LogoAnimation>& type) {
    type.Field("scaleEasing", &LogoAnimation::scaleEasing, Required)
        .Field("maxScale", &LogoAnimation::maxScale)
        .Field("minScale", &LogoAnimation::minScale)
        .Field("scaleSpeed", &LogoAnimation::scaleSpeed)
        .Field("rotationEasing", &LogoAnimation::rotationEasing, Required)
        .Field("minRotation", &LogoAnimation::minRotation)
        .Field("maxRotation", &LogoAnimation::maxRotation)
        .Field("rotationSpeed", &LogoAnimation::rotationSpeed);
}

void LogoAnimation::OnCreate() {
    _transform = Get<RectTransform>();
    // Kept from creation so that each frame scales the original size and not the previous result.
    if (_transform) _origSize = _transform->sizeDelta;
}

void LogoAnimation::OnFrame() {
    const float g = static_cast<float>(Time::Now());
    // A curve value of 0 gives minScale and 1 gives maxScale: with the defaults, 0.5 gives 0.3 +
    // 0.5 * 0.7 = 0.65 of the original size. The angle is mixed the same way, where 0.5 gives 0
    // degrees.
    _transform->sizeDelta = _origSize * (minScale + scaleEasing.Evaluate(g * scaleSpeed) * (maxScale - minScale));
    Owner().SetAngle(minRotation + rotationEasing.Evaluate(g * rotationSpeed) * (maxRotation - minRotation));
}

}  // namespace kelto
