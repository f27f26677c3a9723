#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class CarBehavior;
class ParticleSystem;
class Rigidbody2D;
class Template;
namespace Utils {
class DynamicGameObjectPool;
}

/// A car's cannon: fires pooled bullets at a steady rhythm for as long as its car is alive, kicks the car back with
/// each shot and may swing its gun towards the ball. Player 1's car fires blue bullets, any other the red ones.
class TurretBehaviour : public Component {
public:
    static void Describe(Type<TurretBehaviour>& type);
    TurretBehaviour();
    ~TurretBehaviour() override;

    Event<>& OnTurretShoot() { return _onTurretShoot; }
    /// Bullet speed at a mass level: from the minimum, 0.02 of what is left to the maximum per level.
    float GetCurrentBulletVelocityValue(int level) const;
    /// Seconds between shots at an acceleration level.
    float GetCurrentShootFrequencyValue(int level) const;
    float TimeBetweenShots() const { return timeBetweenShots; }
    float BulletVelocity() const { return bulletVelocity; }
    /// A puff where a bullet hit, from the turret's smoke pool.
    SceneObject* TakeImpactSmoke();
    int BulletsMade() const;

private:
    void OnStart() override;
    Routine Fire();
    Routine Aim(bool blue);
    void Shoot();
    /// The way the car's nose points.
    Vec2 Forward() const;

    const Template* blueBullet = nullptr;
    const Template* blueImpactSmoke = nullptr;
    Ref<ParticleSystem> turretSmoke;
    float initialDelay = 1;  // game seconds before the first shot, plus up to one more
    float timeBetweenShots = 0.5f;
    float timeBetweenShotsMax = 2;
    float shootingSpeedGrowthFactor = 0.02f;
    float bulletVelocity = 200;
    float bulletVelocityMin = 200, bulletVelocityMax = 400;  // units/s
    std::string cannonSoundName = "laser_shot";
    float recoilForce = 0;  // impulse a shot kicks the car back by
    bool randomizeFireDir = false;
    std::vector<Ref<SceneObject>> randomFireDirections;
    bool autoAim = false;
    Ref<Rigidbody2D> gun;

    std::unique_ptr<Utils::DynamicGameObjectPool> _bulletPool, _bulletImpactSmokePool;
    Ref<CarBehavior> _carBehavior;
    Ref<Rigidbody2D> _body;
    Event<> _onTurretShoot;
};

}  // namespace kelto
