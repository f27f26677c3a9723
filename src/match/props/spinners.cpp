/*
 * Spins or pushes physics bodies in four independent ways: a rate set again on each physics step,
 * a random torque each frame, one impulse at the start and a shove on collision. The components
 * share no state, and each does nothing when it finds no body.
 */
#include "match/props/spinners.h"

#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

constexpr float SmallestShare = 0.25f;  // of `torque`, for a randomised start spin

}  // namespace

KELTO_COMPONENT(Torquetor);
KELTO_COMPONENT(RandomTorque);
KELTO_COMPONENT(InitialRotation);
KELTO_COMPONENT(ExtraPushForce);

void Torquetor::Describe(Type<Torquetor>& type) {
    type.Field("angularVelocity", &Torquetor::angularVelocity).Field("randomDirection", &Torquetor::randomDirection);
}

void Torquetor::OnCreate() {
    _rigidbody2D = Owner().Get<Rigidbody2D>();
    // The sign is drawn once, so the direction holds from then on; the later calls only reapply
    // it.
    if (randomDirection && Random::Value() > 0.5f) angularVelocity = -angularVelocity;
}

void Torquetor::OnStart() {
    if (_rigidbody2D) _rigidbody2D->SetAngularVelocity(angularVelocity);
}

void Torquetor::OnPhysicsStep() {
    // Setting the rate again undoes whatever collisions or drag did to it since the last step.
    if (_rigidbody2D) _rigidbody2D->SetAngularVelocity(angularVelocity);
}

void RandomTorque::Describe(Type<RandomTorque>& type) {
    type.Field("forceRange", &RandomTorque::forceRange);
}

void RandomTorque::OnStart() {
    _rb = Owner().Get<Rigidbody2D>();
}

void RandomTorque::OnFrame() {
    if (_rb) _rb->AddTorque(Random::Range(forceRange.x, forceRange.y));
}

void InitialRotation::Describe(Type<InitialRotation>& type) {
    type.Field("torque", &InitialRotation::torque)
        .Field("randomizeTorque", &InitialRotation::randomizeTorque)
        .Field("randomizeRotationDirection", &InitialRotation::randomizeRotationDirection);
}

void InitialRotation::OnStart() {
    float spin = torque;
    // A torque of 100 gives 25 to 100. The sign is chosen afterwards, so the spin keeps at least a
    // quarter of its strength either way.
    if (randomizeTorque) spin = Random::Range(SmallestShare * torque, torque);
    if (randomizeRotationDirection && Random::Value() <= 0.5f) spin = -spin;
    if (auto* body = Owner().Get<Rigidbody2D>()) body->AddTorque(spin, ForceMode2D::Impulse);
}

void ExtraPushForce::Describe(Type<ExtraPushForce>& type) {
    type.Field("boostForce", &ExtraPushForce::boostForce);
}

void ExtraPushForce::OnCreate() {
    const SceneObject* parent = Owner().Parent();
    if (!parent) return;
    // Searches the parent's children, this object among them; if several match, the last one wins.
    // Without a match the body stays unset and collisions are ignored.
    for (SceneObject* sibling : parent->Children())
        if (sibling->HasTag("Body"))
            if (auto* body = sibling->Get<Rigidbody2D>()) _bodyRigidBody2D = body;
}

void ExtraPushForce::OnCollisionEnter(const Collision&) {
    if (!_bodyRigidBody2D) return;
    const SceneObject& body = _bodyRigidBody2D->Owner();
    // The sign of the x scale turns the push round: at -1, a boost of 25000 becomes -25000 along
    // the right axis.
    _bodyRigidBody2D->AddForce(body.Right().XY() * (body.LocalScale().x * boostForce), ForceMode2D::Impulse);
    if (IsDebugBuild()) Log::Info("Extra push: boost");
}

}  // namespace kelto
