#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class CarBehavior;
class TurretBehaviour;

/// A turret's shot: flies straight for at most 10 s, pushes the ball and the other side's car where it hits, and
/// goes back to its turret's pool. Its start (position, angle, velocity) is kept as values a network peer could be
/// sent, with a dirty bit for each.
class BulletBehaviour : public Component {
public:
    static void Describe(Type<BulletBehaviour>& type);

    /// Turns the bullet along `velocity` and sends it off.
    void SetBulletVelocity(Vec2 velocity);
    void DisableBullet();
    void Launch(CarBehavior& owner, TurretBehaviour& turret);
    CarBehavior* ShotBy() const { return owner.Get(); }

    // The values a peer is sent; setting one marks its bit.
    enum Dirty : uint32_t { PositionBit = 1, RotationBit = 2, VelocityBit = 4 };
    void SetOriginalPosition(Vec3 value);
    void SetOriginalRotation(float value);
    void SetOriginalVelocity(Vec3 value);
    Vec3 OriginalPosition() const { return originalPosition; }
    float OriginalRotation() const { return originalRotation; }
    Vec3 OriginalVelocity() const { return originalVelocity; }
    /// The wire form: all three values at first; later the packed dirty mask and the values it names. Returns
    /// whether anything was written, and clears the bits.
    bool OnSerialize(std::vector<uint8_t>& writer, bool initialState);
    void OnDeserialize(const std::vector<uint8_t>& reader, bool initialState);

private:
    void OnFrame() override;
    void OnCollisionEnter(const Collision& hit) override;
    void ShowImpact();

    Vec3 originalPosition, originalVelocity;
    float originalRotation = 0;
    uint32_t _dirty = 0;
    bool destroyOnCollision = true;
    float impactForce = 250000;  // impulse scale of a hit
    Vec2 _dir{1, 0};
    float _lifeSpan = 10;  // game seconds of flight
    float _alive = 0;
    Ref<CarBehavior> owner;
    Ref<TurretBehaviour> _turret;
};

}  // namespace kelto
