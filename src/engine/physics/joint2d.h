#pragma once
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class Rigidbody2D;
class JointBuild;
struct JointState;

/// Drives a joint's relative turn: degrees per second (counter-clockwise positive), and the most torque it may use
/// (mass times units^2/s^2).
struct JointMotor2D {
    static void Describe(Type<JointMotor2D>& type);
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

/// A wheel's spring along an axis at `angle` degrees in the body's own frame (90 is straight up).
struct JointSuspension2D {
    static void Describe(Type<JointSuspension2D>& type);
    float dampingRatio = 0.7f;
    float frequency = 2;  // Hz
    float angle = 90;
};

/// Degrees of the connected body's turn against ours; given in either order.
struct JointAngleLimits2D {
    static void Describe(Type<JointAngleLimits2D>& type);
    float min = 0;
    float max = 0;
};

/// Ties this object's body to a connected body, or to a fixed point of the world when there is none. Anchors are
/// in each object's own space (so they follow its scale and mirroring); without a connected body the connected
/// anchor is a world point. Field changes take effect at the next physics step; a disabled joint holds nothing.
class Joint2D : public Component {
public:
    static void Describe(Type<Joint2D>& type);
    Joint2D();
    ~Joint2D() override;

    Rigidbody2D* ConnectedBody() const;
    /// None frees the body that was connected, and ties ours to the world instead.
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 value) {
        anchor = value;
        KeyEdited();
    }
    Vec2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vec2 value) {
        connectedAnchor = value;
        KeyEdited();
    }
    /// Places the connected anchor where the anchor is when the joint is made.
    bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value) {
        autoConfigureConnectedAnchor = value;
        KeyEdited();
    }
    /// Whether the two bodies still collide with each other.
    bool EnableCollision() const { return enableCollision; }
    void SetEnableCollision(bool value) {
        enableCollision = value;
        KeyEdited();
    }

    /// What the joint did to hold the connected body in the last step: mass times units/s^2, and torque.
    Vec2 ReactionForce() const;
    float ReactionTorque() const;
    /// Whether a Box2D joint stands behind this component right now.
    bool IsLive() const;

protected:
    /// Makes the joint between the two bodies that `build` holds.
    virtual void Make(JointBuild& build) = 0;
    /// Passes on the settings that change without remaking the joint (motors, springs).
    virtual void Tune(JointBuild& build) = 0;
    /// Adds the settings that can only change by remaking the joint.
    virtual void AddKey(std::vector<float>& key) const;
    /// A setter changed something `AddKey` or the anchors read: the next step makes the key again.
    void KeyEdited() { ++_setterEdits; }

private:
    friend struct PhysicsAccess;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody2D> connectedBody;
    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    uint32_t _setterEdits = 0;
    std::unique_ptr<JointState> _physics;
};

/// A wheel on a sprung axle, with a motor: what cars stand on.
class WheelJoint2D : public Joint2D {
public:
    using DescribedBase = Joint2D;
    static void Describe(Type<WheelJoint2D>& type);
    bool UseMotor() const { return useMotor; }
    void SetUseMotor(bool value) { useMotor = value; }
    const JointMotor2D& Motor() const { return motor; }
    void SetMotor(JointMotor2D value) { motor = value; }
    const JointSuspension2D& Suspension() const { return suspension; }
    void SetSuspension(JointSuspension2D value) {
        suspension = value;
        KeyEdited();
    }
    /// The connected body's turn against ours, degrees per second.
    float JointSpeed() const;
    /// How far the axle has moved along the suspension, units.
    float JointTranslation() const;

private:
    void Make(JointBuild& build) override;
    void Tune(JointBuild& build) override;
    void AddKey(std::vector<float>& key) const override;
    bool useMotor = false;
    JointMotor2D motor;
    JointSuspension2D suspension;
};

/// A pin that the connected body turns about, with optional limits and motor: flippers, doors, arms.
class HingeJoint2D : public Joint2D {
public:
    using DescribedBase = Joint2D;
    static void Describe(Type<HingeJoint2D>& type);
    bool UseMotor() const { return useMotor; }
    void SetUseMotor(bool value) { useMotor = value; }
    const JointMotor2D& Motor() const { return motor; }
    void SetMotor(JointMotor2D value) { motor = value; }
    bool UseLimits() const { return useLimits; }
    void SetUseLimits(bool value) { useLimits = value; }
    const JointAngleLimits2D& Limits() const { return limits; }
    void SetLimits(JointAngleLimits2D value) { limits = value; }
    /// Degrees the connected body has turned against ours since the joint was made.
    float JointAngle() const;
    float JointSpeed() const;

private:
    void Make(JointBuild& build) override;
    void Tune(JointBuild& build) override;
    bool useMotor = false;
    JointMotor2D motor;
    bool useLimits = false;
    JointAngleLimits2D limits;
};

/// Holds the connected body where it was against ours; springy when `frequency` is above 0.
class FixedJoint2D : public Joint2D {
public:
    using DescribedBase = Joint2D;
    static void Describe(Type<FixedJoint2D>& type);

private:
    void Make(JointBuild& build) override;
    void Tune(JointBuild& build) override;
    float dampingRatio = 0;
    float frequency = 0;  // Hz; 0 is rigid
};

/// A spring between the anchors that pulls them towards `distance` units apart.
class SpringJoint2D : public Joint2D {
public:
    using DescribedBase = Joint2D;
    static void Describe(Type<SpringJoint2D>& type);
    float Distance() const { return distance; }
    void SetDistance(float value) { distance = value; }
    /// Takes the distance from the anchors when the joint is made.
    bool AutoConfigureDistance() const { return autoConfigureDistance; }
    void SetAutoConfigureDistance(bool value) { autoConfigureDistance = value; }
    float Frequency() const { return frequency; }
    void SetFrequency(float value) { frequency = value; }
    float DampingRatio() const { return dampingRatio; }
    void SetDampingRatio(float value) { dampingRatio = value; }

private:
    void Make(JointBuild& build) override;
    void Tune(JointBuild& build) override;
    float distance = 1;
    bool autoConfigureDistance = true;
    float frequency = 1;  // Hz; 0 is a rigid rod
    float dampingRatio = 0;
};

}  // namespace kelto
