/*
 * Drops mines near a moving car and runs bombs that blow up on contact or on a fuse. Cars entering
 * the zone are collected in a list; the first entry starts the SpawnMines routine, which calls
 * DropMine at random gaps, and DropMine asks GetTarget afresh which listed car to aim at.
 * Disabling the zone destroys the mines it recorded. A bomb's contact and its timer both end in
 * the same Explode, where a flag lets only the first through.
 */
#include "match/hazards/minefield.h"

#include "core/remote/event_dates.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/hazards/ball_force_explosion.h"
#include "match/props/car_parts.h"
#include "match/props/prop_sound.h"
#include "ui/sprites/frame_animations.h"

namespace kelto {
namespace {

constexpr float Lead = 150;  // units in front of the target that a mine lands
constexpr int DropHeightMin = 300, DropHeightMax = 450;
constexpr float DropGapMin = 0.5f, DropGapMax = 1.5f;  // game seconds
constexpr float BlastForce = 5000;
constexpr float BombFuse = 5;            // game seconds
constexpr float ThudEnergy = 1000000;    // squared speed times mass
constexpr float ThudCoolDown = 0.2f;     // game seconds

}  // namespace

KELTO_COMPONENT(Minefield);
KELTO_COMPONENT(BombLogic);

void Minefield::Describe(Type<Minefield>& type) {
    type.Field("Mine", &Minefield::Mine)
        .Field("SirenAnimation", &Minefield::SirenAnimation)
        .Field("spawnMinesForThisLong", &Minefield::spawnMinesForThisLong);
}

CarBehavior* Minefield::GetTarget() const {
    CarBehavior* target = nullptr;
    float farthest = 0;
    for (const Ref<CarBehavior>& car : cars) {
        if (!car || !car->Body()) continue;
        const float x = car->Body()->Position().x;
        // The first usable car is taken whatever its x, because farthest starts at 0 and a car at
        // -200 would never beat that. With cars at -200 and -50 the second wins.
        if (!target || x > farthest) {
            target = car.Get();
            farthest = x;
        }
    }
    return target;
}

void Minefield::OnCreate() {
    // The siren turns only once the field has been entered.
    if (SirenAnimation) SirenAnimation->SetEnabled(false);
}

void Minefield::OnTriggerEnter(Collider& other) {
    if (!CarParts::IsPickupPart(other.Owner())) return;
    CarBehavior* car = CarParts::CarOf(other.Owner());
    if (!car) return;
    // Several parts of one car can enter in turn; the car is listed once.
    for (const Ref<CarBehavior>& listed : cars)
        if (listed.Get() == car) return;
    // Listed before the routine starts, so the first drop already has this car to aim at.
    cars.emplace_back(car);
    if (!triggered) {
        triggered = true;
        Start(SpawnMines());
    }
}

void Minefield::DropMine() {
    if (!Mine) return;
    SceneObject& mine = Assets::Instantiate(*Mine, Owner().Position(), &Owner());
    CarBehavior* target = GetTarget();
    if (!target || !target->Body()) return;
    const float x = target->Body()->Position().x;
    // The velocity is added as one second's travel: a car at x 400 going right at 100 gets its
    // mine at 400 + 100 + 150 = 650.
    const float v = target->Body()->Velocity().x;
    // Ahead of a car going right; going left (or standing) the mine falls behind it by the same rule.
    const float mineX = v > 0 ? x + (v + Lead) : x - (v + Lead);
    const float y = static_cast<float>(Random::Range(DropHeightMin, DropHeightMax));
    mine.SetPosition({mineX, y, 0});
    mine.SetAngle(static_cast<float>(Random::Range(0, 180)));
    spawnedMines.emplace_back(mine);
}

Routine Minefield::SpawnMines() {
    float t = 0;
    if (SirenAnimation) SirenAnimation->SetEnabled(true);
    // The field itself is the remaining time and is not refilled here. With t at 0 the first mine
    // falls at once; 30 seconds at gaps of 0.5 to 1.5 give roughly 20 to 60 mines.
    while (spawnMinesForThisLong > 0) {
        if (t <= 0) {
            DropMine();
            t = Random::Range(DropGapMin, DropGapMax);
        }
        co_await NextFrame();
        t -= Time::Delta();
        spawnMinesForThisLong -= Time::Delta();
    }
}

void Minefield::OnDisable() {
    for (const Ref<SceneObject>& mine : spawnedMines)
        if (mine) SceneObject::Destroy(*mine);
    spawnedMines.clear();
}

void BombLogic::Describe(Type<BombLogic>& type) {
    type.Field("HalloweenBomb", &BombLogic::HalloweenBomb)
        .Field("Explosion", &BombLogic::Explosion)
        .Operation("Explode", static_cast<void (BombLogic::*)()>(&BombLogic::Explode));
}

void BombLogic::OnStart() {
    if (EventDates::IsHalloween() && !HalloweenBomb.empty())
        if (auto* sprite = Owner().Get<SpriteRenderer>())
            if (auto look = FindSprite(HalloweenBomb)) sprite->sprite = *look;
    // The timer is not cancelled when a car sets the bomb off first; Explode's flag makes the late
    // call do nothing.
    Invoke([this] { Explode(false); }, BombFuse);
}

void BombLogic::OnFrame() {
    _groundTimer -= Time::Delta();
}

void BombLogic::OnCollisionEnter(const Collision& hit) {
    if (!hit.other) return;
    const SceneObject& other = hit.other->Owner();
    if (CarParts::IsPickupPart(other)) {
        Explode(true);
    } else if (other.HasTag("Ground") && _groundTimer <= 0) {
        auto* own = Owner().Get<Rigidbody2D>();
        // A side without a body counts as mass 0. With masses totalling 10, a relative speed of
        // 316 stays silent and 317 thuds.
        const float masses = (hit.otherBody ? hit.otherBody->Mass() : 0) + (own ? own->Mass() : 0);
        if (hit.relativeVelocity.LengthSquared() * masses > ThudEnergy)
            PlayPropSound(Random::Chance(0.5f) ? "Bigball2_1" : "Bigball2_2", 0.5f);
        // A silent landing starts the cool-down too.
        _groundTimer = ThudCoolDown;
    }
}

void BombLogic::Explode() {
    Explode(false);
}

void BombLogic::Explode(bool hitPlayer) {
    if (exploded) return;
    if (hitPlayer) {
        PlayPropSound("mine_explosion3", 0.8f, 0.7f);
        if (EventDates::IsHalloween()) PlayPropSound("witch_laugh", Random::Range(0.6f, 0.8f), Random::Range(0.8f, 1.1f));
    } else {
        PlayPropSound("mine_explosion3", 0.5f, 0.8f);
    }
    if (auto* blast = Owner().Get<BallForceExplosion>()) blast->ForceExplode(BlastForce);
    if (Explosion) Assets::Instantiate(*Explosion, Owner().Position());
    SceneObject::Destroy(Owner());
    exploded = true;
}

}  // namespace kelto
