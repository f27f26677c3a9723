/*
 * Flies a turret's shot from launch to hit or timeout, and packs its start values for the wire.
 * Launch names the shooter and resets the clock, and SetBulletVelocity aims the bullet; OnFrame
 * then keeps it turned along its flight and ends it when its time is up. OnCollisionEnter shows
 * smoke, pushes what was struck and, with destroyOnCollision, ends the flight too. Both ends go
 * through DisableBullet, which deactivates the object instead of destroying it, so that it can fly
 * again.
 */
#include "match/car/bullet_behaviour.h"

#include <cmath>
#include <cstring>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/car/turret_behaviour.h"
#include "match/props/car_parts.h"
#include "match/props/prop_sound.h"

namespace kelto {
namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float HitVolume = 0.8f;

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC 0x02.
// A dirty mask is at most 7 and takes one byte.
void WritePacked(std::vector<uint8_t>& out, uint32_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

void WriteFloat(std::vector<uint8_t>& out, float value) {
    uint8_t bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

/// Reads forward from `at`; a short message reads as zeros rather than past its end.
struct Reader {
    const std::vector<uint8_t>& in;
    size_t at = 0;
    uint32_t Packed() {
        uint32_t value = 0;
        // Five bytes hold 32 bits, so reading stops after the shift of 28 even if the high bit is
        // still set.
        for (int shift = 0; at < in.size() && shift < 35; shift += 7) {
            const uint8_t byte = in[at++];
            value |= static_cast<uint32_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) break;
        }
        return value;
    }
    float Float() {
        float value = 0;
        if (at + sizeof value <= in.size()) std::memcpy(&value, in.data() + at, sizeof value);
        // Moves on even when the value did not fit, so that everything read after a cut-off stays
        // zero as well.
        at += sizeof value;
        return value;
    }
    Vec3 Vector() {
        // Declarators run from left to right, which keeps the reads in the order WriteVector
        // wrote; function arguments would not promise that.
        const float x = Float(), y = Float(), z = Float();
        return {x, y, z};
    }
};

void WriteVector(std::vector<uint8_t>& out, Vec3 v) {
    WriteFloat(out, v.x);
    WriteFloat(out, v.y);
    WriteFloat(out, v.z);
}

}  // namespace

KELTO_COMPONENT(BulletBehaviour);

void BulletBehaviour::Describe(Type<BulletBehaviour>& type) {
    type.Field("destroyOnCollision", &BulletBehaviour::destroyOnCollision)
        .Field("impactForce", &BulletBehaviour::impactForce)
        .Field("lifeSpan", &BulletBehaviour::_lifeSpan)
        .Operation("DisableBullet", &BulletBehaviour::DisableBullet);
}

void BulletBehaviour::Launch(CarBehavior& car, TurretBehaviour& turret) {
    owner = car;
    _turret = turret;
    // A bullet used again would otherwise start with the time of its last flight.
    _alive = 0;
}

void BulletBehaviour::SetBulletVelocity(Vec2 velocity) {
    Owner().SetAngle(std::atan2(velocity.y, velocity.x) * DegreesPerRadian);
    if (auto* body = Owner().Get<Rigidbody2D>()) {
        body->SetRotation(Owner().Angle());
        body->SetVelocity(velocity);
    }
    // Kept apart from the body's velocity, which a collision can change: the ball's push and the
    // smoke use the direction of the shot.
    _dir = velocity.Normalized();
}

void BulletBehaviour::OnFrame() {
    _alive += Time::Delta();
    auto* body = Owner().Get<Rigidbody2D>();
    if (_alive >= _lifeSpan) {
        Owner().SetLocalAngle(0);
        if (body) body->SetVelocity({});
        _alive = 0;
        DisableBullet();
        return;
    }
    // A standing bullet keeps its angle; atan2 of a zero velocity would turn it to 0.
    if (body && body->Velocity().LengthSquared() > 0) {
        const Vec2 v = body->Velocity();
        body->SetRotation(std::atan2(v.y, v.x) * DegreesPerRadian);
    }
}

void BulletBehaviour::DisableBullet() {
    _alive = 0;
    Owner().SetActive(false);
}

void BulletBehaviour::ShowImpact() {
    SceneObject* smoke = _turret ? _turret->TakeImpactSmoke() : nullptr;
    if (!smoke) return;
    smoke->SetPosition(Owner().Position());
    // The puff faces back along the bullet's way.
    smoke->SetAngle(std::atan2(-_dir.y, -_dir.x) * DegreesPerRadian);
    // The first component that answers "Play" ends the search.
    for (const auto& part : smoke->Components())
        if (part->Call("Play")) break;
}

void BulletBehaviour::OnCollisionEnter(const Collision& hit) {
    // The first hit may already have switched the bullet off; further contacts are then ignored.
    if (!hit.other || !Owner().ActiveInHierarchy()) return;
    auto* body = Owner().Get<Rigidbody2D>();
    // Read before the velocity is zeroed below, because the car's parts are pushed along it at the
    // end.
    const Vec2 heading = body ? body->Velocity().Normalized() : _dir;
    ShowImpact();
    SceneObject& other = hit.other->Owner();
    if (destroyOnCollision) {
        if (hit.otherBody && other.HasTag("Football"))
            hit.otherBody->AddForce(_dir * (impactForce * 2), ForceMode2D::Impulse);
        Owner().SetLocalAngle(0);
        if (body) body->SetVelocity({});
        DisableBullet();
    }
    if (!CarParts::IsAnyPart(other)) return;
    CarBehavior* car = CarParts::CarOf(other);
    // Parts of the shooter's own side get neither sound nor push. If the shooter is gone, a hit on
    // any car counts.
    if (!car || (owner && car->GetPlayer() == owner->GetPlayer())) return;
    PlayPropSound("Gun", HitVolume);
    // Each body gets the full impulse, 500000 at the default impactForce, not a share of it.
    for (Rigidbody2D* part : CarParts::SiblingBodies(other))
        part->AddForce(heading * (impactForce * 2), ForceMode2D::Impulse);
}

void BulletBehaviour::SetOriginalPosition(Vec3 value) {
    originalPosition = value;
    _dirty |= PositionBit;
}

void BulletBehaviour::SetOriginalRotation(float value) {
    originalRotation = value;
    _dirty |= RotationBit;
}

void BulletBehaviour::SetOriginalVelocity(Vec3 value) {
    originalVelocity = value;
    _dirty |= VelocityBit;
}

bool BulletBehaviour::OnSerialize(std::vector<uint8_t>& writer, bool initialState) {
    if (initialState) {
        WriteVector(writer, originalPosition);
        WriteFloat(writer, originalRotation);
        WriteVector(writer, originalVelocity);
        _dirty = 0;
        return true;
    }
    // With nothing dirty this still writes one zero byte, which OnDeserialize reads as an empty
    // mask, and the result is false.
    WritePacked(writer, _dirty);
    if (_dirty == 0) return false;
    if (_dirty & PositionBit) WriteVector(writer, originalPosition);
    if (_dirty & RotationBit) WriteFloat(writer, originalRotation);
    if (_dirty & VelocityBit) WriteVector(writer, originalVelocity);
    _dirty = 0;
    return true;
}

// Reads in the order OnSerialize writes, so a change to one needs the other. It assigns the fields
// directly, and received values are not marked dirty.
void BulletBehaviour::OnDeserialize(const std::vector<uint8_t>& reader, bool initialState) {
    Reader in{reader};
    const uint32_t mask = initialState ? (PositionBit | RotationBit | VelocityBit) : in.Packed();
    if (mask & PositionBit) originalPosition = in.Vector();
    if (mask & RotationBit) originalRotation = in.Float();
    if (mask & VelocityBit) originalVelocity = in.Vector();
}

}  // namespace kelto
