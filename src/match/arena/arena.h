#pragma once
#include <string>
#include <vector>

#include "core/data/catalogue_entries.h"
#include "core/game/level_theme.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// The hazards of the head-hit rules.
enum class SuddenDeathType { Water = 0, Asteroids = 1, Spikes = 2, StaticWater = 3, Volcano = 4, Cows = 5 };
enum class LevelCameraPosition { Top = 0, Motordrome = 1 };
/// The liquid of the rising-water hazard.
enum class WaterType { Water = 0, Acid = 1, PumpkinJuice = 2, Lava = 3 };

/// One hazard's extra wait after the common sudden-death moment.
struct SuddenDeathDelay {
    static void Describe(Type<SuddenDeathDelay>& type);
    SuddenDeathType suddenDeathType = SuddenDeathType::Water;
    float delay = 0;  // seconds
};

/// The root of every arena: its catalogue data (id, name, theme, how it is offered) and, once loaded for a round,
/// its spawn points and the moment its sudden-death hazards start.
class Arena : public Component, public CatalogueArena {
public:
    static void Describe(Type<Arena>& type);

    int ArenaId() const override { return id; }
    std::string NameKey() const override { return nameKey; }
    UnlockedBy UnlockedByWay() const override { return unlockedBy; }

    /// Prepares a loaded arena: finds its spawn points.
    void Init();
    Vec3 SpawnPositionP1() const;
    Vec3 SpawnPositionP2() const;
    LevelTheme GetLevelType() const { return theme; }
    /// The hazards whose moment came with the sudden-death clock at `suddenDeathTimer` seconds (negative once it ran
    /// out). A hazard the arena lacks is reported again in every later call, as it never becomes active.
    std::vector<SuddenDeathType> TryActivateSuddenDeath(float suddenDeathTimer);
    void StopSuddenDeath() { _activeSuddenDeaths.clear(); }
    /// Every spawn point; no hazard of this build takes any away.
    std::vector<Vec3> GetFreeSpawnPositions() const { return _spawnPositions; }

    int id = -1;
    std::string nameKey;
    std::vector<SuddenDeathType> suddenDeathTypes{SuddenDeathType::Water};
    bool overrideSuddenDeathTime = false;
    float suddenDeathTime = 10;  // seconds
    std::vector<SuddenDeathDelay> suddenDeathDelays;
    LevelTheme theme = LevelTheme::Default;
    bool allowedInKothMode = true;
    UnlockedBy unlockedBy = UnlockedBy::None;
    LevelCameraPosition cameraPosition = LevelCameraPosition::Top;
    int aiMinDifficulty = 1;
    WaterType suddenDeathWaterType = WaterType::Water;
    float minWaterHeight = 50, maxWaterHeight = 230;  // the water hazard's range, level pixels from the bottom
    /// The part of the arena the match's camera may show; when empty, the goals and the cannon decide it.
    Rect cameraLimits;

private:
    Ref<SceneObject> _spawn1, _spawn2;
    std::vector<Vec3> _spawnPositions;
    std::vector<SuddenDeathType> _activeSuddenDeaths;
    bool _suddenDeathAlarmPlayed = false;
    Vec3 _lightSpawnPosition;
};

}  // namespace kelto
