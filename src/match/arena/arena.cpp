/*
 * Describes an arena's data to the scene system, finds its spawn points and works out which
 * sudden-death hazards are due. Init has to run before the spawn points are asked for; until then
 * both players get the arena's own position and the list of points is empty.
 * TryActivateSuddenDeath goes by the caller's clock and can be called repeatedly, as a flag keeps
 * the alarm to one sounding.
 */
#include "match/arena/arena.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "engine/scene/enum_names.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_ENUM(SuddenDeathType, Water, Asteroids, Spikes, StaticWater, Volcano, Cows);
KELTO_ENUM(UnlockedBy, None, Achievement, SlotMachine, IAP);
KELTO_ENUM(LevelCameraPosition, Top, Motordrome);
KELTO_ENUM(WaterType, Water, Acid, PumpkinJuice, Lava);
KELTO_STRUCT(SuddenDeathDelay);
KELTO_COMPONENT(Arena);

void SuddenDeathDelay::Describe(Type<SuddenDeathDelay>& type) {
    type.Field("suddenDeathType", &SuddenDeathDelay::suddenDeathType).Field("delay", &SuddenDeathDelay::delay);
}

void Arena::Describe(Type<Arena>& type) {
    type.Field("id", &Arena::id, Required)
        .Field("nameKey", &Arena::nameKey)
        .Field("suddenDeathTypes", &Arena::suddenDeathTypes)
        .Field("overrideSuddenDeathTime", &Arena::overrideSuddenDeathTime)
        .Field("suddenDeathTime", &Arena::suddenDeathTime)
        .Field("suddenDeathDelays", &Arena::suddenDeathDelays)
        .Field("theme", &Arena::theme)
        .Field("cameraLimits", &Arena::cameraLimits)
        .Field("allowedInKothMode", &Arena::allowedInKothMode)
        .Field("unlockedBy", &Arena::unlockedBy)
        .Field("cameraPosition", &Arena::cameraPosition)
        .Field("aiMinDifficulty", &Arena::aiMinDifficulty)
        .Field("suddenDeathWaterType", &Arena::suddenDeathWaterType)
        .Field("minWaterHeight", &Arena::minWaterHeight)
        .Field("maxWaterHeight", &Arena::maxWaterHeight);
}

void Arena::Init() {
    // Emptied first so that a second call does not double the points.
    _spawnPositions.clear();
    for (SceneObject* child : Owner().Children()) {
        const std::string& name = child->Name();
        // These two tests do not end the chain: Spawn1 and Spawn2 also join the list below, so
        // children Spawn1, Spawn2 and Spawn3 give a list of three.
        if (name == "Spawn1") _spawn1 = *child;
        if (name == "Spawn2") _spawn2 = *child;
        if (name.starts_with("LightSpawn"))
            _lightSpawnPosition = child->Position();
        else if (name.starts_with("Spawn"))
            _spawnPositions.push_back(child->Position());
    }
}

Vec3 Arena::SpawnPositionP1() const {
    // The position is read at each call, so a spawn object that moves is followed, whereas the
    // list keeps the positions found by Init.
    return _spawn1 ? _spawn1->Position() : Owner().Position();
}

Vec3 Arena::SpawnPositionP2() const {
    return _spawn2 ? _spawn2->Position() : Owner().Position();
}

std::vector<SuddenDeathType> Arena::TryActivateSuddenDeath(float suddenDeathTimer) {
    std::vector<SuddenDeathType> started;
    for (SuddenDeathType hazard : suddenDeathTypes) {
        if (std::ranges::find(_activeSuddenDeaths, hazard) != _activeSuddenDeaths.end()) continue;
        float delay = 0;
        // The last matching entry wins, and a hazard without one has no delay.
        for (const SuddenDeathDelay& entry : suddenDeathDelays)
            if (entry.suddenDeathType == hazard) delay = entry.delay;
        // The timer falls below zero after the common moment: with a delay of 5 the hazard still
        // waits at -3 (sum 2) and is due from -5 (sum 0).
        if (suddenDeathTimer + delay > 0) continue;
        if (!_suddenDeathAlarmPlayed) {
            if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("alarm3", 0.5f, 1, 0, false);
            _suddenDeathAlarmPlayed = true;
        }
        // No hazard component is attached to arenas yet, so the type stays inactive and comes up again.
        started.push_back(hazard);
    }
    return started;
}

}  // namespace kelto
