#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class CarBehavior;
class CircleCollider2D;
class ParticleSystem;
class Template;
class Rigidbody2D;
class WheelJoint2D;
template <class T>
class Type;

/// A wheel of a car: a solid disc and, slightly larger, a trigger that senses the ground. It spins at what its car
/// gives it in each physics step and rolls freely otherwise, and tells its car when it touches and leaves ground
/// (colliders tagged "Ground" or "FootballGoal").
class TyreBehaviour : public Component {
public:
    static void Describe(Type<TyreBehaviour>& type);

    /// Target spin for the coming step, degrees per second.
    void SetVelocity(float degreesPerSecond);
    /// Knocks the wheel off the car; not an invisible wheel, nor in a football match (game mode 3).
    void BreakJoint();
    void ToggleCollisionDetectionMode();
    /// Dust of its own from the template, scaled to the wheel: thrown behind it while it is driven on the ground.
    void InitTyreDust(const Template& dust);
    /// The car lets the wheel go: it no longer drives it, nor hears of its ground.
    void Detach();
    /// The car this wheel belongs to; the car's set-up tells it.
    void SetCar(CarBehavior& car);

    CarBehavior* CarScript() const { return _carScript.Get(); }
    WheelJoint2D* GetWheelJoint() const;
    void SetWheelJoint(WheelJoint2D* joint);
    bool AddWheelJointAutomatically() const { return addWheelJointAutomatically; }
    bool OnGround() const { return _onGround; }
    /// Radius of the solid disc, units.
    float Radius() const;
    Rigidbody2D* Body() const;

    float bonusVelocityFactor = 1;  // boost pads set 2; decays back to 1 by 0.02 a step off the pad
    bool collidingWithBoostMat = false;
    bool collidingWithJumpMat = false;
    int boostSteps = 0;  // speed lights rolled over since the wheel came onto the pad

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Colliders tagged "Ground" or "FootballGoal".
    virtual bool IsGround(const Collider& other) const;

    Ref<WheelJoint2D> wheelJoint;
    bool addWheelJointAutomatically = true;
    bool useCustomSuspensionAngle = false;
    float customSuspensionAngle = 90;  // degrees

    Ref<CarBehavior> _carScript;
    bool _detached = false;
    bool _onGround = false;
    float _givenVelocity = 0;
    std::vector<Ref<Collider>> grounds;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace kelto
