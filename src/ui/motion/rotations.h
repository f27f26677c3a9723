#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

/// Turns about its own axis: by `speed` degrees a frame, or a second when it steps with physics; it may swing
/// between two angles, easing up from half speed after each turn back.
class RotateAroundSelfMovement : public Component {
public:
    static void Describe(Type<RotateAroundSelfMovement>& type);
    /// Its sign tells which way it turns: the golf flag reads it.
    float Speed() const { return speed; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    bool Held() const;

    float speed = 5;
    bool randomizeDirection = false;
    bool rotateWhenPaused = true;
    bool useFixedUpdate = false;
    bool UseLimits = false;
    float minAngle = 0, maxAngle = 0;  // degrees: below and above 0
    bool smoothingForAngles = false;
    float time = 0;  // seconds to full speed after a turn back
    float currentTime = 0;
};

/// Orbits a world point at `speed` degrees a game second, from a starting angle about it.
class RotateAroundMovement : public Component {
public:
    static void Describe(Type<RotateAroundMovement>& type);
    float Speed() const { return speed; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void TurnAbout(float degrees);

    float speed = 5;  // degrees a game second
    Vec3 point;       // world units
    float startingRotation = 0;
};

/// Turns about its own axis at `speed` times `multiplier` degrees a game second, or in step with an orbit.
class RotationMovement : public Component {
public:
    static void Describe(Type<RotationMovement>& type);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    RotateAroundMovement* ParentMovement() const { return parentMovement.Get(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float speed = 0;
    float multiplier = 1;
    bool randomizeDirection = false;
    Ref<RotateAroundMovement> parentMovement;
};

/// Swings either side of the angle it started at, along a curve.
class LimitedRotation : public Component {
public:
    static void Describe(Type<LimitedRotation>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float limit = 20;  // degrees either side
    float speed = 25;  // degrees of the swing a game second
    AnimationCurve curve;
    bool randomDirection = false;
    float currentRot = 0, startRot = 0;
    float dir = 1;
};

/// Stays upright under a turning parent.
class NoRotation : public Component {
public:
    static void Describe(Type<NoRotation>& type);

private:
    void OnFrame() override;
};

}  // namespace kelto
