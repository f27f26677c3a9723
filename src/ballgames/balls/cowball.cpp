/*
 * An idle timer and a walking routine take turns. The frame step counts the time since a car last
 * touched the cow and, past `TimeBeforeMoving`, turns on the leg colliders and starts Walk; a car
 * contact, on the body or passed on by the head, zeroes the timer and stops the walk.
 * `movementActive` links the two sides, since Walk runs only while it is set.
 */
#include "ballgames/balls/cowball.h"

#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

constexpr Vec2 Hop{5000, 3500};        // impulse, in the cow's own frame: forward and up
constexpr float LegSwingPause = 0.1f;  // game seconds between the legs of a hop

bool IsCarTouch(const SceneObject& what) {
    for (const char* tag : {"Body", "InvisibleTyre", "Helmet", "Tyre"})
        if (what.HasTag(tag)) return true;
    return false;
}

}  // namespace

KELTO_COMPONENT(Cowball);
KELTO_COMPONENT(Cowballhead);

void Cowball::Describe(Type<Cowball>& type) {
    type.Field("TimeBeforeMoving", &Cowball::TimeBeforeMoving)
        .Field("legs", &Cowball::legs)
        .Field("moveSpeed", &Cowball::moveSpeed)
        .Operation("StartMoving", &Cowball::StartMoving)
        .Operation("StopMoving", &Cowball::StopMoving);
}

void Cowballhead::Describe(Type<Cowballhead>& type) {
    type.Field("CowballScript", &Cowballhead::CowballScript, Required);
}

void Cowball::OnCreate() {
    for (const Ref<SceneObject>& leg : legs) {
        // Empty entries and legs lacking a collider or a body are skipped, so the two lists need
        // not match index by index.
        if (!leg) continue;
        if (auto* shape = leg->Get<PolygonCollider2D>()) legColliders.emplace_back(*shape);
        if (auto* body = leg->Get<Rigidbody2D>()) legRigidBodies.emplace_back(*body);
    }
    if (Rigidbody2D* own = Body()) ballRigidbody = *own;
    // At rest the legs only hang: they touch nothing until the cow walks.
    for (const Ref<PolygonCollider2D>& shape : legColliders)
        if (shape) shape->SetEnabled(false);
}

void Cowball::OnEnable() {
    Football::OnEnable();
    movementActive = false;
}

void Cowball::OnDisable() {
    movementActive = false;
}

void Cowball::OnFrame() {
    Football::OnFrame();
    timeSinceLastHit += Time::Delta();
    // The timer keeps growing during the walk, so without the flag test a further Walk would start
    // every frame.
    if (!movementActive && timeSinceLastHit > TimeBeforeMoving) StartMoving();
}

void Cowball::StartMoving() {
    movementActive = true;
    for (const Ref<PolygonCollider2D>& shape : legColliders)
        if (shape) shape->SetEnabled(true);
    Start(Walk());
}

void Cowball::StopMoving() {
    movementActive = false;
    for (const Ref<PolygonCollider2D>& shape : legColliders)
        if (shape) shape->SetEnabled(false);
}

Routine Cowball::Walk() {
    // StopMoving just clears the flag, which is read once per hop: a hop under way still swings
    // its remaining legs.
    while (movementActive) {
        if (IsDebugBuild()) Log::Info("Move");
        if (ballRigidbody) {
            // Forward and up as the cow stands, however it is turned.
            ballRigidbody->AddForce(Hop.Rotated(ballRigidbody->Rotation()), ForceMode2D::Impulse);
        }
        // Flipped before the swing, so from the default 40 the first hop turns the legs by -40
        // degrees and the next by +40, back again.
        moveSpeed = -moveSpeed;
        for (size_t i = 0; i < legRigidBodies.size(); ++i) {
            if (Rigidbody2D* leg = legRigidBodies[i].Get()) leg->MoveRotation(leg->Rotation() + moveSpeed);
            co_await Seconds(LegSwingPause);
        }
        // Without leg bodies the loop above never waits, and this pause is what keeps the routine
        // from spinning inside one frame.
        if (legRigidBodies.empty()) co_await Seconds(LegSwingPause);
    }
}

void Cowball::HeadCollision(const Collision& collision) {
    OnCollisionEnter(collision);
}

void Cowball::OnCollisionEnter(const Collision& hit) {
    if (!hit.other) return;
    const SceneObject& what = hit.other->Owner();
    // Handled before the test for bodies, so a car part that has no body still halts the cow.
    if (IsCarTouch(what)) {
        timeSinceLastHit = 0;
        if (movementActive) StopMoving();
    }
    Rigidbody2D* other = hit.otherBody.Get();
    Rigidbody2D* own = Body();
    if (!other || !own) return;
    // Football's own handler is not called; the contact goes straight to the sound step, at full
    // volume whatever the speed.
    PlayContactSound(what, hit.relativeVelocity.LengthSquared() * (other->Mass() + own->Mass()), 1);
}

void Cowballhead::OnCollisionEnter(const Collision& collision) {
    if (CowballScript) CowballScript->HeadCollision(collision);
}

}  // namespace kelto
