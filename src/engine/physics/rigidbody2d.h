#pragma once
#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
struct BodyState;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
/// A force is spread over the step it is given for; an impulse changes the velocity at once.
enum class ForceMode2D { Force, Impulse };
/// Continuous detection keeps fast small bodies (balls, pucks) from passing through thin walls.
enum class CollisionDetection2D { Discrete, Continuous };

/// A place and a turn in the plane: world units and degrees.
struct Pose2D {
    Vec2 position;
    float angle = 0;
};

/// Puts its object, and the colliders on it and below it, under physics. After each physics step the object's
/// transform holds the body's pose; writing the transform moves the body, and writing its scale rebuilds the shapes
/// and the joint anchors. A body below another body's object moves with physics, not with its parent.
class Rigidbody2D : public Component {
public:
    static void Describe(Type<Rigidbody2D>& type);
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D type);
    /// A dynamic body with automatic mass weighs its colliders' density times their scaled area; otherwise, and for
    /// kinematic and static bodies, the mass that was set.
    float Mass() const;
    void SetMass(float value);
    bool UseAutoMass() const { return useAutoMass; }
    void SetUseAutoMass(bool value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    /// Slows the body down by this share of its speed each second, roughly.
    float LinearDrag() const { return linearDrag; }
    void SetLinearDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);
    /// Pins the body's x or y in the world.
    bool FreezePositionX() const { return freezePositionX; }
    bool FreezePositionY() const { return freezePositionY; }
    void SetFreezePosition(bool x, bool y);
    CollisionDetection2D CollisionDetection() const { return collisionDetection; }
    void SetCollisionDetection(CollisionDetection2D mode);
    /// An unsimulated body keeps its place and touches nothing.
    bool Simulated() const { return simulated; }
    void SetSimulated(bool value);

    /// World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// The velocity of a point of the body given in world units.
    Vec2 PointVelocity(Vec2 worldPoint) const;

    /// A force lasts one physics step (the coming one, or this one inside OnPhysicsStep). Mass times units/s^2;
    /// torques in mass times units^2/s^2.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    /// The body's pose as of the last step, or as last written.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Degrees; not wrapped, so that spinning wheels can be counted.
    float Rotation() const;
    void SetRotation(float degrees);
    /// Moves the body there over the next step, pushing what is in the way (for kinematic bodies above all).
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    /// Whether any of this body's colliders touches `other`.
    bool IsTouching(const Collider& other) const;
    /// Where to draw the body this frame: between the last two steps, by Time::Interpolation().
    Pose2D DrawPose() const;

private:
    friend struct PhysicsAccess;
    void OnEnable() override;
    void OnDisable() override;
    void ApplySettings();
    void ApplyMass();

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    bool useAutoMass = false;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool freezePositionX = false;
    bool freezePositionY = false;
    CollisionDetection2D collisionDetection = CollisionDetection2D::Discrete;
    bool simulated = true;
    std::unique_ptr<BodyState> _physics;
};

}  // namespace kelto
