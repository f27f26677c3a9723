#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class RectTransform;

/// Scales its object (v, v, 1) along a curve over each game second, over and over, while enabled.
class IdleAnimation : public Component {
public:
    static void Describe(Type<IdleAnimation>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Loop();

    AnimationCurve curve;
};

/// Breathes: a uniform scale along a curve of |sin| of game time, between 0.8 and 1.8 by default.
class IdleScalingAnimation : public Component {
public:
    static void Describe(Type<IdleScalingAnimation>& type);

private:
    void OnFrame() override;

    AnimationCurve _scaleEasing = AnimationCurve::EaseInOut(0, 0.8f, 1, 1.8f);
    float _speed = 1.5f;  // radians of the sine a game second
    float _time = 0;
};

/// Bobs its element along one axis by a looping curve, around where it stood at its first frame.
class SmoothPositionAnimation : public Component {
public:
    static void Describe(Type<SmoothPositionAnimation>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    AnimationCurve movementCurve;
    float movementMagnitude = 10;  // units
    float movementSpeed = 0.3f;    // cycles a game second
    bool vertical = true;
    float _timer = 0;
    Vec2 _startPosition;
};

/// Plays its start curves once over their own length, then loops its other two with a period of 10 game seconds,
/// on the x and y scale.
class WobbleAnimation : public Component {
public:
    static void Describe(Type<WobbleAnimation>& type);

private:
    void OnStart() override;
    Routine Wobble();

    static constexpr float LoopPeriod = 10;  // game seconds
    AnimationCurve startX, startY, loopingX, loopingY;
    bool wobble = false;
};

/// A logo that sways: its size and its angle follow two curves of game time, which repeat beyond their last key.
class LogoAnimation : public Component {
public:
    static void Describe(Type<LogoAnimation>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    AnimationCurve scaleEasing;
    float maxScale = 1, minScale = 0.3f, scaleSpeed = 0.5f;
    AnimationCurve rotationEasing;
    float minRotation = -10, maxRotation = 10, rotationSpeed = 0.15f;  // degrees; curve time a game second
    Ref<RectTransform> _transform;
    Vec2 _origSize;
};

}  // namespace kelto
