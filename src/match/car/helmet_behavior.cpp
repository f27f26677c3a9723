/*
 * Watches a driver's head for collisions, water and a fall below the kill height, and leads them
 * all to KillPlayer, whose guards decide whether the scene hears of it. OnCreate resolves the
 * layers, and OnStart finds the scene and sets the immunity. While that immunity holds, KillPlayer
 * returns before it changes anything, so _isHit stays false and later contacts are still looked
 * at.
 */
#include "match/car/helmet_behavior.h"

#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/scene/base_scene.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(HelmetBehavior);

void HelmetBehavior::Describe(Type<HelmetBehavior>& type) {
    type.Operation("KillPlayer", &HelmetBehavior::KillPlayer);
}

void HelmetBehavior::OnCreate() {
    // These three hold layer numbers, compared for equality with Layer(), and are not bit masks.
    _waterLayerMask = Physics2D::LayerFromName("Water");
    _asteroidLayerMask = Physics2D::LayerFromName("Asteroids");
    _ufoLayerMask = Physics2D::LayerFromName("Ufo");
    Car();
}

// Only the direct parent is asked, and it is asked again on later calls for as long as no car is
// held.
CarBehavior* HelmetBehavior::Car() {
    if (!_car)
        if (SceneObject* parent = Owner().Parent())
            if (auto* car = parent->Get<CarBehavior>()) _car = *car;
    return _car.Get();
}

void HelmetBehavior::OnStart() {
    _isServer = false;  // this build has no network play, so no device hosts one
    _killZoneHeight = KillZoneHeight;
    if (BaseScene* scene = BaseScene::Find()) _sceneScript = *scene;
    _immuneHelmet = true;
}

bool HelmetBehavior::RoundOver() const {
    return _sceneScript && _sceneScript->RoundOver();
}

// OnStart leaves _isServer false, so this holds throughout a multiplayer match.
bool HelmetBehavior::RemoteJudged() const {
    return MatchSettings::Current().gameMode == GameMode::Multiplayer && !_isServer;
}

void HelmetBehavior::OnFrame() {
    // The limit works out as 50 - 153.5 = -103.5. The call repeats on each frame spent below it,
    // and the _isHit guard in KillPlayer keeps the report to one.
    if (Owner().Position().y < _killZoneHeight) KillPlayer();
}

void HelmetBehavior::OnCollisionEnter(const Collision& collision) {
    if (!_sceneScript || _isHit || RoundOver() || RemoteJudged()) return;
    Collider* other = collision.other.Get();
    if (!other) return;
    SceneObject& what = other->Owner();
    // Its own car's parts do not count, unless they came off it.
    if (what.Parent() && what.Parent() == Owner().Parent() && !what.HasTag("Prop") && !what.HasTag("DetachedPart"))
        return;
    // The statistic is updated first and does not depend on whether KillPlayer goes through.
    if (what.Layer() == _asteroidLayerMask || what.Layer() == _ufoLayerMask) UpdateStats(what.Layer());
    KillPlayer();
}

void HelmetBehavior::OnTriggerEnter(Collider& other) {
    if (_isHit || !_sceneScript || RoundOver()) return;
    if (other.Owner().Layer() == _waterLayerMask) HitWater();
}

void HelmetBehavior::OnTriggerStay(Collider& other) {
    CarBehavior* car = Car();
    // This repeats while a water vehicle's head stays in the water; counting the entry is left to
    // OnTriggerEnter.
    if (car && car->isWaterVehicle && other.Owner().Layer() == _waterLayerMask && !_isHit) KillPlayer();
}

void HelmetBehavior::HitWater() {
    UpdateStats(_waterLayerMask);
    KillPlayer();
}

// Cars under AI control are not counted, and without a profile only the log line is written. The
// checks for 0 or more keep an unresolved layer of -1 from matching another -1. The Ufo layer has
// no statistic and passes without an error.
void HelmetBehavior::UpdateStats(int killedByLayer) {
    CarBehavior* car = Car();
    if (car && car->AIControlled()) return;
    GameManager* game = GameManager::Instance();
    Statistics* stats = game && game->HasProfile() ? game->PlayerData().statistics.get() : nullptr;
    if (killedByLayer >= 0 && killedByLayer == _asteroidLayerMask) {
        if (stats) stats->killedByMeteor += 1;
        Log::Info("updated killed by meteor stat");
    } else if (killedByLayer >= 0 && killedByLayer == _waterLayerMask) {
        if (stats) stats->killedByWater += 1;
        Log::Info("updated killed by water stat");
    } else if (killedByLayer < 0 || killedByLayer != _ufoLayerMask) {
        Log::Error("ERROR!: Couldn't update stats");
    }
}

void HelmetBehavior::KillPlayer() {
    if (_immuneHelmet || RemoteJudged() || _isHit || RoundOver()) return;
    CarBehavior* car = Car();
    if (!_sceneScript || !car) return;
    // The scene is told before alive and _isHit change, so during this call the car still reads as
    // it did before the hit.
    _sceneScript->HelmetHit(car->GetPlayer(), car->AIControlled(), Owner());
    car->alive = false;
    _isHit = true;
}

}  // namespace kelto
