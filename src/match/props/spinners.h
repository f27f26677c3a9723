#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Rigidbody2D;

/// Keeps its body turning at a fixed rate, one way or the other at random.
class Torquetor : public Component {
public:
    static void Describe(Type<Torquetor>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    float angularVelocity = 100;  // degrees per second
    bool randomDirection = true;
    Ref<Rigidbody2D> _rigidbody2D;
};

/// Gives its body a random torque every frame, so it wobbles.
class RandomTorque : public Component {
public:
    static void Describe(Type<RandomTorque>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 forceRange{-100, 100};  // smallest and largest torque
    Ref<Rigidbody2D> _rb;
};

/// One spin impulse at the start, of a random share of `torque` and either way.
class InitialRotation : public Component {
public:
    static void Describe(Type<InitialRotation>& type);

private:
    void OnStart() override;

    float torque = 100;
    bool randomizeTorque = true;
    bool randomizeRotationDirection = true;
};

/// On any collision, pushes the car's body along its own forward direction.
class ExtraPushForce : public Component {
public:
    static void Describe(Type<ExtraPushForce>& type);

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& hit) override;

    float boostForce = 25000;
    Ref<Rigidbody2D> _bodyRigidBody2D;
};

}  // namespace kelto
