/*
 * Runs a car's gun as up to two coroutines: one shoots on a timer, the other, with autoAim set,
 * turns the gun towards the ball in small steps. OnStart finds the car and its body, fills the
 * pools and works out bullet speed and interval from the upgrade levels before it starts them, so
 * both find their values ready. Each shot takes a bullet from the pool, places it, gives it its
 * velocity and then raises the shot event. Both loops end once the car is no longer alive.
 */
#include "match/car/turret_behaviour.h"

#include <cmath>
#include <string>

#include "core/game/game_manager.h"
#include "core/utilities/dynamic_game_object_pool.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/bullet_behaviour.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"
#include "match/props/prop_sound.h"

namespace kelto {
namespace {

constexpr float VelocityGrowth = 0.02f;  // of what is left to the fastest bullet, per mass level
constexpr int BlueBullets = 10, RedBullets = 5, Smokes = 5;
constexpr float AimEvery = 0.1f;  // game seconds
constexpr float ShotVolume = 0.7f;
constexpr float DegreesPerRadian = 57.29578f;

/// Degrees the gun turns in one aiming step for a miss of `error` units.
float AimStep(float error) {
    // A large miss turns the gun fast and a small one slowly, so it settles on the ball: a miss of
    // 10 units turns 8 degrees, one of 3 turns 1. The comparison is strict, so a miss of exactly 8
    // turns 4.
    for (float step : {32.f, 16.f, 8.f, 4.f})
        if (error > step) return step;
    return 1;
}

/// The red twin of a blue part, by name: "CarParts/BlueLaser" gives "CarParts/RedLaser".
const Template* RedTwin(const Template* blue) {
    if (!blue) return nullptr;
    std::string name = blue->Name();
    // Only the first "Blue" is replaced; a name without it is looked up unchanged.
    if (auto at = name.find("Blue"); at != std::string::npos) name.replace(at, 4, "Red");
    return Assets::FindTemplate(name);
}

}  // namespace

KELTO_COMPONENT(TurretBehaviour);

void TurretBehaviour::Describe(Type<TurretBehaviour>& type) {
    type.Field("blueBullet", &TurretBehaviour::blueBullet, Required)
        .Field("blueImpactSmoke", &TurretBehaviour::blueImpactSmoke)
        .Field("turretSmoke", &TurretBehaviour::turretSmoke)
        .Field("initialDelay", &TurretBehaviour::initialDelay)
        .Field("timeBetweenShotsMax", &TurretBehaviour::timeBetweenShotsMax)
        .Field("shootingSpeedGrowthFactor", &TurretBehaviour::shootingSpeedGrowthFactor)
        .Field("bulletVelocityMin", &TurretBehaviour::bulletVelocityMin)
        .Field("bulletVelocityMax", &TurretBehaviour::bulletVelocityMax)
        .Field("cannonSoundName", &TurretBehaviour::cannonSoundName)
        .Field("recoilForce", &TurretBehaviour::recoilForce)
        .Field("randomizeFireDir", &TurretBehaviour::randomizeFireDir)
        .Field("randomFireDirections", &TurretBehaviour::randomFireDirections)
        .Field("autoAim", &TurretBehaviour::autoAim)
        .Field("gun", &TurretBehaviour::gun);
}

// Constructor and destructor are defined here because the header only declares
// DynamicGameObjectPool, and unique_ptr needs the complete type to delete it.
TurretBehaviour::TurretBehaviour() = default;
TurretBehaviour::~TurretBehaviour() = default;

float TurretBehaviour::GetCurrentBulletVelocityValue(int level) const {
    float value = bulletVelocityMin;
    // With the default 200 and 400, level 1 gives 200 + 0.02 * 200 = 204 and level 2 gives 204 +
    // 0.02 * 196 = 207.92. Each level adds less than the one before, so the maximum is approached
    // but not passed.
    for (int i = 0; i < level; ++i) value += VelocityGrowth * (bulletVelocityMax - value);
    return value;
}

float TurretBehaviour::GetCurrentShootFrequencyValue(int level) const {
    // The result is a wait, so smaller means faster fire: with the default 2 s and factor 0.02,
    // level 1 gives 1.96 s and level 2 gives 1.9208 s.
    return timeBetweenShotsMax * std::pow(1 - shootingSpeedGrowthFactor, static_cast<float>(level));
}

int TurretBehaviour::BulletsMade() const {
    return _bulletPool ? _bulletPool->Count() : 0;
}

void TurretBehaviour::OnStart() {
    _carBehavior = Owner().GetInParent<CarBehavior>();
    _body = Owner().GetInParent<Rigidbody2D>();
    // Without a car the pools stay null and no coroutine starts, which is why the methods that use
    // a pool check it first.
    if (!_carBehavior) return;
    SceneObject& car = _carBehavior->Owner();
    const bool blue = _carBehavior->GetPlayer() == 1;
    const Template* bullet = blue ? blueBullet : RedTwin(blueBullet);
    const Template* smoke = blue ? blueImpactSmoke : RedTwin(blueImpactSmoke);
    // Bullets fly free of the car's bodies, so they live beside its parts rather than under the moving turret.
    auto seed = [&](const Template* from) -> SceneObject* {
        if (!from) return nullptr;
        SceneObject& made = Assets::Instantiate(*from, {}, &car);
        made.SetActive(false);
        return &made;
    };
    _bulletPool = std::make_unique<Utils::DynamicGameObjectPool>(seed(bullet), blue ? BlueBullets : RedBullets, 1, &car);
    _bulletImpactSmokePool = std::make_unique<Utils::DynamicGameObjectPool>(seed(smoke), Smokes, 1, &car);
    const UpgradeLevels levels = MatchView::Current().LevelsOf(_carBehavior->id);
    // For a turret the mass level sets the bullet speed and the acceleration level the pause
    // between shots. Both are read once, so a level gained later does not reach a turret that is
    // already running.
    bulletVelocity = GetCurrentBulletVelocityValue(levels.mass);
    timeBetweenShots = GetCurrentShootFrequencyValue(levels.acceleration);
    Start(Fire());
    // The aiming side comes from the way the turret faces, a positive world x scale being blue,
    // and not from the player number that picks the bullets.
    if (autoAim) Start(Aim(Owner().LossyScale().x > 0));
}

Vec2 TurretBehaviour::Forward() const {
    // Rotations are in degrees. At 0 the nose is (1, 0), and on a mirrored car it is turned round
    // to (-1, 0).
    const float angle = (_body ? _body->Rotation() : Owner().Angle()) / DegreesPerRadian;
    const Vec2 nose{std::cos(angle), std::sin(angle)};
    return _carBehavior && _carBehavior->IsMirrored() ? nose * -1.f : nose;
}

Routine TurretBehaviour::Fire() {
    // The random part, up to a second, keeps turrets that start together from firing in step.
    co_await Seconds(initialDelay + Random::Range(0.f, 1.f));
    while (_carBehavior && _carBehavior->alive) {
        Shoot();
        co_await Seconds(timeBetweenShots);
    }
}

void TurretBehaviour::Shoot() {
    const Vec2 forward = Forward();
    // Recoil and smoke come before the bullet is fetched, so they happen even when the pool gives
    // none.
    if (_body) _body->AddForce(forward * -recoilForce, ForceMode2D::Impulse);
    if (turretSmoke) turretSmoke->Play();
    SceneObject* bullet = _bulletPool ? _bulletPool->AcquireObject() : nullptr;
    auto* behaviour = bullet ? bullet->Get<BulletBehaviour>() : nullptr;
    if (!behaviour) return;
    behaviour->Launch(*_carBehavior, *this);
    Vec2 velocity = forward * bulletVelocity;
    Vec3 from = Owner().Position();
    if (randomizeFireDir && !randomFireDirections.empty()) {
        const Ref<SceneObject>& muzzle =
            randomFireDirections[Random::Range(0, static_cast<int>(randomFireDirections.size()))];
        // An empty entry leaves the shot as set above: from the turret, straight along the nose.
        if (muzzle) {
            from = muzzle->Position();
            const float turn = (muzzle->Angle() - Owner().Angle()) / DegreesPerRadian;
            // Rotates the nose direction by the muzzle's angle relative to the turret: forward (1,
            // 0) and a muzzle turned 90 degrees give (0, 1) times the bullet speed.
            velocity = Vec2{forward.x * std::cos(turn) - forward.y * std::sin(turn),
                            forward.x * std::sin(turn) + forward.y * std::cos(turn)} * bulletVelocity;
            if (_body) velocity = velocity + _body->Velocity();
        }
    }
    bullet->SetPosition(from);
    // The body is moved along with the object, so a reused bullet's physics also starts from the
    // muzzle.
    if (auto* body = bullet->Get<Rigidbody2D>()) body->SetPosition(from.XY());
    behaviour->SetBulletVelocity(velocity);
    behaviour->SetOriginalPosition(from);
    behaviour->SetOriginalRotation(bullet->Angle());
    behaviour->SetOriginalVelocity(velocity);
    // Demo matches shoot silently; with no game manager the sound does play.
    if (auto* manager = GameManager::Instance(); !manager || !manager->MatchDemoMode())
        PlayPropSound(cannonSoundName, ShotVolume);
    _onTurretShoot.Raise();
}

// Null when the pools were not set up, so the caller has to check.
SceneObject* TurretBehaviour::TakeImpactSmoke() {
    return _bulletImpactSmokePool ? _bulletImpactSmokePool->AcquireObject() : nullptr;
}

Routine TurretBehaviour::Aim(bool blue) {
    co_await Seconds(initialDelay);
    while (_carBehavior && _carBehavior->alive) {
        const std::optional<Vec2> ball = MatchView::Current().BallPosition();
        // With no ball in play the gun holds its angle and the loop goes on asking.
        if (ball && gun) {
            // Both the start of the sight line and the fallback for a gun that is almost upright,
            // where dividing by d.x would blow up.
            const float gy = gun->Position().y;
            const float theta = gun->Rotation() / DegreesPerRadian;
            Vec2 d{std::cos(theta), std::sin(theta)};
            if (!blue) d = d * -1.f;
            // The sight line's height at the ball's x, measured from the origin as the gunners always have.
            const float predicted = std::abs(d.x) > 1e-4f ? gy + ball->x * d.y / d.x : gy;
            float step = AimStep(std::abs(ball->y - predicted));
            if (ball->y < predicted) step = -step;
            // A ball above the sight line turns a blue gun counter-clockwise and a red one
            // clockwise by the same step.
            gun->SetRotation(gun->Rotation() + (blue ? step : -step));
        }
        co_await Seconds(AimEvery);
    }
}

}  // namespace kelto
