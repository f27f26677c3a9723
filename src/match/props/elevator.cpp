/*
 * Keeps a platform moving along its shaft and wraps it round at the ends. The physics step pushes
 * the body while it is slow, and the frame step checks the height and teleports it.
 */
#include "match/props/elevator.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

constexpr float WrapInset = 0.1f;  // units inside the far limit, so a wrapped platform does not wrap straight back

}  // namespace

KELTO_COMPONENT(Elevator);

void Elevator::Describe(Type<Elevator>& type) {
    type.Field("ascensionForce", &Elevator::ascensionForce)
        .Field("speed", &Elevator::speed)
        .Field("forceDirection", &Elevator::forceDirection)
        .Field("limits", &Elevator::limits);
}

void Elevator::OnCreate() {
    _rigidbody = Owner().Get<Rigidbody2D>();
}

void Elevator::OnPhysicsStep() {
    // The squared speed is compared, so a `speed` of 10 stops the push at about 3.2 units/s.
    if (_rigidbody && _rigidbody->Velocity().LengthSquared() < speed)
        _rigidbody->AddForce(forceDirection * ascensionForce);
}

void Elevator::OnFrame() {
    const Vec3 at = Owner().Position();
    if (at.y > limits.y)
        TeleportToPosition({at.x, WrapInset - limits.y, 0});
    else if (at.y < -limits.y)
        TeleportToPosition({at.x, limits.y - WrapInset, 0});
}

void Elevator::TeleportToPosition(Vec3 position) {
    if (!_rigidbody) {
        Owner().SetPosition(position);
        return;
    }
    const RigidbodyType2D was = _rigidbody->BodyType();
    // The body is kinematic while it is moved, and body and object are both set so that they
    // agree. Afterwards a static body is static again; any other type comes out dynamic.
    _rigidbody->SetBodyType(RigidbodyType2D::Kinematic);
    _rigidbody->SetPosition(position.XY());
    Owner().SetPosition(position);
    _rigidbody->SetBodyType(was == RigidbodyType2D::Static ? was : RigidbodyType2D::Dynamic);
}

}  // namespace kelto
