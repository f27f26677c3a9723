#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

/// A gentle wander: towards a random point in a square around its start along a curve, the two axes half a period
/// apart, while its angle swings either side of where it started.
class ConstantWiggleMovement : public Component {
public:
    static void Describe(Type<ConstantWiggleMovement>& type);

    /// Wanders from where it stands now; a message bubble calls it again once it has laid out its items.
    void Reset();
    /// 1 draws a new x target, 2 a new y target.
    void NewMovementTarget(int direction);

protected:
    /// Game seconds; an item's wiggle goes on while the game is paused.
    virtual float Step() const;

private:
    void OnStart() override;
    void OnFrame() override;
    float Target(float start) const;

    float rectSize = 10;     // units: the side of the square
    float maxRotation = 3;   // degrees either side
    float movementTime = 3;  // seconds from one target to the next
    float rotationTime = 3.5f;
    AnimationCurve curve;  // from 0 to 1 over 0 to 1
    Vec2 _start;
    float _startRotation = 0;
    float _timerX = 0, _timerY = 0, _rotationTimer = 0;
    Vec2 _previousTarget, _target;
};

/// The wiggle of an item of any kind, which keeps wiggling while the game is paused in steps of at most 0.02 s.
class ItemWiggleMovement : public ConstantWiggleMovement {
public:
    using DescribedBase = ConstantWiggleMovement;
    static void Describe(Type<ItemWiggleMovement>& type);

private:
    float Step() const override;
    static constexpr float PausedStep = 0.02f;  // real seconds at most
};

}  // namespace kelto
