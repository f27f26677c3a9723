#pragma once
#include "core/events/nb_event.h"
#include "engine/scene/component.h"

namespace kelto {

class Template;

/// What kind of chances an item spawner has.
enum class SpawnerType { Default, Epic, Rare, Mines, MinesAndSmallTyres, Penguin, RarePenguin, Ramp };

/// What a spawner may drop.
enum class LevelItem { Nothing, Mine, BigTyre, SmallTyre, Ramp, Penguin };

/// A point of the arena that, at the start of each round, may drop one random level item: a mine, a loose tyre, a
/// ramp or a penguin, with chances fixed by its type. The stored setting "RandomObjectsEnabled" turns them all off.
class ItemSpawner : public Component {
public:
    static void Describe(Type<ItemSpawner>& type);

    /// The chances of the spawner's type; a type with no row keeps what it has.
    void InitValues();
    void RunSpawner();
    void SpawnObject(const Template* from);
    /// What the two draws pick: `first` against the chance of anything, `second` along the items' shares.
    LevelItem Pick(float first, float second) const;

    SpawnerType spawnerType = SpawnerType::Default;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine HandleMultiplyerSpawning();
    const Template* TemplateOf(LevelItem item) const;

    float _chanceToSpawnSomething = 0, _chanceToSpawnMines = 0, _chanceToSpawnBigTyres = 0,
          _chanceToSpawnSmallTyres = 0, _chanceToSpawnRamp = 0, _chanceToSpawnPenguins = 0;
    const Template *minePrefab = nullptr, *bigTyrePrefab = nullptr, *smallTyrePrefab = nullptr, *rampPrefab = nullptr,
                   *penguinPrefab = nullptr;
};

/// A label that shows the opponent's name kept in the profile, and shows it again when it changes.
class OpponentName : public Component, public INBEventObserver {
public:
    static void Describe(Type<OpponentName>& type);
    void Refresh();
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "OpponentNameScript"; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> opponentNameText;
};

}  // namespace kelto
