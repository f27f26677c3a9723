#pragma once
#include <vector>

#include "ballgames/balls/football.h"

namespace kelto {

class PolygonCollider2D;

/// A ball shaped like a cow, with jointed legs. Left alone by the cars for a while it gets up and walks: it hops
/// forward and swings its legs until a car touches it again.
class Cowball : public Football {
public:
    using DescribedBase = Football;
    static void Describe(Type<Cowball>& type);

    void StartMoving();
    void StopMoving();
    /// The cow's contact handling for a contact its head reports.
    void HeadCollision(const Collision& collision);

    bool Walking() const { return movementActive; }
    float TimeSinceLastHit() const { return timeSinceLastHit; }
    float MoveSpeed() const { return moveSpeed; }

    float TimeBeforeMoving = 5;  // game seconds without a car before it walks
    std::vector<Ref<SceneObject>> legs;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    Routine Walk();

    std::vector<Ref<PolygonCollider2D>> legColliders;
    std::vector<Ref<Rigidbody2D>> legRigidBodies;
    float timeSinceLastHit = 0;
    bool activeBall = true;
    bool movementActive = false;
    float moveSpeed = 40;  // degrees a leg turns at a hop; the sign flips every hop
    Ref<Rigidbody2D> ballRigidbody;
};

/// The cow's head: its own collider, whose contacts are the cow's.
class Cowballhead : public Component {
public:
    static void Describe(Type<Cowballhead>& type);

    Ref<Cowball> CowballScript;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace kelto
