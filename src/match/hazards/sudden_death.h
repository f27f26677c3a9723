#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "match/arena/arena.h"

namespace kelto {

class Rigidbody2D;
class SpriteRenderer;
class Template;

/// Where a water or spike hazard is in its run.
enum class SuddenDeathState { Inactive, Descending, Ascending, FastRetracting, Stationary };

/// A hazard of the head-hit rules that the arena starts when a round's sudden-death clock runs out, and that makes
/// the arena deadly until a head is hit.
class ISuddenDeath {
public:
    virtual ~ISuddenDeath() = default;
    virtual void Invoke() = 0;
    virtual void Retract(bool fastRetract) = 0;
    virtual void Stop() = 0;
    virtual void Reset() = 0;
    /// The positions of `positions` where a car may still be put while the hazard runs.
    virtual std::vector<Vec3> GetFreeSpawnPositions(std::vector<Vec3> positions) = 0;
    virtual SuddenDeathType GetSuddenDeathType() const = 0;
};

/// The view's edges in the world, from the first camera of the scene.
struct ScreenEdges {
    float left = -330, right = 330, top = 190, bottom = -190;
    static ScreenEdges Find();
};

/// Water, acid, pumpkin juice or lava rising from the bottom of the arena at 7 units a second, or standing still.
class SuddenDeathWater : public Component, public ISuddenDeath {
public:
    static void Describe(Type<SuddenDeathWater>& type);
    void Invoke() override;
    void Retract(bool fastRetract) override;
    void Stop() override;
    void Reset() override;
    std::vector<Vec3> GetFreeSpawnPositions(std::vector<Vec3> positions) override;
    SuddenDeathType GetSuddenDeathType() const override;

    SuddenDeathState State() const { return state; }
    /// The liquid's height now, units.
    float Level() const;
    float Highest() const { return _highestPosition.y; }
    float Lowest() const { return _lowestPosition.y; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    Routine Animate();

    WaterType waterType = WaterType::Water;
    bool isStatic = false;
    SuddenDeathState state = SuddenDeathState::Inactive;
    Ref<SceneObject> _water;
    std::vector<Ref<SpriteRenderer>> _front, _back;
    int _currentFrame = 1;
    float _descentSpeed = -2, _ascentSpeed = 7, _fastRetractSpeed = -25;  // units per second
    Vec3 _highestPosition, _lowestPosition;
    bool _animated = false;
    std::string _prefix;
};

/// A ceiling of spikes lowering from above the view at 10 units a second.
class SuddenDeathSpikes : public Component, public ISuddenDeath {
public:
    static void Describe(Type<SuddenDeathSpikes>& type);
    void Invoke() override;
    void Retract(bool fastRetract) override;
    void Stop() override;
    void Reset() override;
    std::vector<Vec3> GetFreeSpawnPositions(std::vector<Vec3> positions) override;
    SuddenDeathType GetSuddenDeathType() const override { return SuddenDeathType::Spikes; }

    SuddenDeathState State() const { return _state; }
    float Height() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    SuddenDeathState _state = SuddenDeathState::Inactive;
    Ref<SceneObject> _spikes;
    float _descentSpeed = -10, _ascentSpeed = 2, _fastRetractSpeed = 25;  // units per second
    Vec3 _highestPosition, _lowestPosition;
};

enum class ShowerType { Asteroids, Cows, Volcano };

/// What falls or is thrown in a shower, kept so that the oldest go when there are too many.
class Shower : public Component, public ISuddenDeath {
public:
    void Retract(bool) override { active = false; }
    void Stop() override { active = false; }
    void Reset() override;
    std::vector<Vec3> GetFreeSpawnPositions(std::vector<Vec3> positions) override { return positions; }

    bool Active() const { return active; }
    int Count() const { return static_cast<int>(spawned.size()); }
    const std::vector<Ref<SceneObject>>& Spawned() const { return spawned; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    /// Makes the next object; returns the seconds until the one after.
    virtual float SpawnNext() = 0;
    SceneObject* Make(const Template* from, Vec3 at);
    /// At the limit, five of the oldest go: every second one of the first ten.
    void Prune();

    bool active = false;
    float spawnTimer = 0;
    int maxOnScreen = 30;
    ScreenEdges edges;
    std::vector<Ref<SceneObject>> spawned;
};

/// Asteroids falling from above the view, and once in a hundred showers a herd of cows instead.
class SuddenDeathAsteroids : public Shower {
public:
    static void Describe(Type<SuddenDeathAsteroids>& type);
    void Invoke() override;
    SuddenDeathType GetSuddenDeathType() const override { return SuddenDeathType::Asteroids; }
    ShowerType CurrentShower() const { return showerType; }
    /// Starts the shower of cows without the draw.
    void InvokeCows();

protected:
    float SpawnNext() override;
    float SpawnCow(float interval);

    ShowerType showerType = ShowerType::Asteroids;
    const Template* asteroidPrefab = nullptr;
    const Template* cowAsteroidprefab = nullptr;
    float spawnIntervalAsteroids = 0.5f, spawnIntervalCows = 0.1f;  // seconds
    int cowsSpawned = 0;
};

/// Cows falling from above the view, in herds of 15 with a 5 s pause between.
class SuddenDeathCows : public SuddenDeathAsteroids {
public:
    using DescribedBase = SuddenDeathAsteroids;
    static void Describe(Type<SuddenDeathCows>& type);
    SuddenDeathCows();
    void Invoke() override;
    SuddenDeathType GetSuddenDeathType() const override { return SuddenDeathType::Cows; }

protected:
    float SpawnNext() override;
};

/// Rocks thrown up from the middle of the arena.
class SuddenDeathVolcano : public Shower {
public:
    static void Describe(Type<SuddenDeathVolcano>& type);
    void Invoke() override;
    SuddenDeathType GetSuddenDeathType() const override { return SuddenDeathType::Volcano; }

protected:
    float SpawnNext() override;

    const Template* asteroidPrefab = nullptr;
    float spawnIntervalAsteroids = 0.5f;
};

}  // namespace kelto
