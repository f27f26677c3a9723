/*
 * Drops at most one random item per run at a spawner's place, and separately keeps a label in step
 * with a stored name. The spawner finds its templates on creation; on start it passes the setting,
 * debug and game mode checks, copies its type's table row into its chance fields and draws. One
 * draw decides whether anything drops, a second decides what. The label refreshes on start and on
 * the name event, which it observes while enabled.
 */
#include "match/props/item_spawner.h"

#include <array>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "match/car/match_view.h"

namespace kelto {
namespace {

// `something` gates the drop, and the other five divide the second draw. In each row of the table
// those five add up to 1, so passing the gate yields an item. A Default spawner drops a mine with
// a chance of 0.5 * 0.6 = 0.3.
struct Chances {
    float something, mines, bigTyres, smallTyres, ramp, penguins;
};

// By spawner type, in the order of `SpawnerType`.
constexpr std::array<Chances, 8> ChanceTable{{
    {0.5f, 0.6f, 0.2f, 0.2f, 0, 0},    // Default
    {0.075f, 0.6f, 0.2f, 0.2f, 0, 0},  // Epic
    {0.2f, 0.6f, 0.2f, 0.2f, 0, 0},    // Rare
    {0.5f, 1, 0, 0, 0, 0},             // Mines
    {0.3f, 0.6f, 0, 0.4f, 0, 0},       // MinesAndSmallTyres
    {0.5f, 0.25f, 0, 0, 0, 0.75f},     // Penguin
    {0.2f, 0.25f, 0, 0, 0, 0.75f},     // RarePenguin
    {0.5f, 0.3f, 0, 0, 0.7f, 0},       // Ramp
}};

constexpr const char* OpponentNameChanged = "OpponentNameChanged";

}  // namespace

KELTO_ENUM(SpawnerType, Default, Epic, Rare, Mines, MinesAndSmallTyres, Penguin, RarePenguin, Ramp);
KELTO_COMPONENT(ItemSpawner);
KELTO_COMPONENT(OpponentName);

void ItemSpawner::Describe(Type<ItemSpawner>& type) {
    type.Field("spawnerType", &ItemSpawner::spawnerType).Operation("RunSpawner", &ItemSpawner::RunSpawner);
}

void ItemSpawner::OnCreate() {
    minePrefab = Assets::FindTemplate("Items/Mine");
    bigTyrePrefab = Assets::FindTemplate("Items/LooseTyreBig");
    smallTyrePrefab = Assets::FindTemplate("Items/LooseTyreSmall");
    rampPrefab = Assets::FindTemplate("Items/Ramp");
    penguinPrefab = Assets::FindTemplate("Items/Penguin");
}

void ItemSpawner::OnStart() {
    if (PlayerSettings().GetInt("RandomObjectsEnabled", 1) != 1) return;
    if (IsDebugBuild())
        if (auto* manager = GameManager::Instance(); manager && manager->randomItemsDisabledInDebug) return;
    if (MatchView::Current().GameMode() == GameMode::Multiplayer) {
        Start(HandleMultiplyerSpawning());
        return;
    }
    // Must come before RunSpawner: the chances are zero until the row is copied, and the gate
    // would then turn away any draw above zero.
    InitValues();
    RunSpawner();
}

Routine ItemSpawner::HandleMultiplyerSpawning() {
    // A networked match would hand the spawning to the server; none runs, so nothing is dropped.
    co_return;
}

void ItemSpawner::InitValues() {
    const auto row = static_cast<size_t>(spawnerType);
    // The unsigned cast turns a negative value into a huge one, so this single test covers both
    // ends of the table.
    if (row >= ChanceTable.size()) return;
    const Chances& c = ChanceTable[row];
    _chanceToSpawnSomething = c.something;
    _chanceToSpawnMines = c.mines;
    _chanceToSpawnBigTyres = c.bigTyres;
    _chanceToSpawnSmallTyres = c.smallTyres;
    _chanceToSpawnRamp = c.ramp;
    _chanceToSpawnPenguins = c.penguins;
}

// Lays the shares end to end and returns the first item whose end reaches `second`. For Default
// the ends are 0.6, 0.8 and 1, so draws of 0.4 and 0.7 give a BigTyre. A zero share after the
// first leaves the bound where it was, so its item cannot be picked.
LevelItem ItemSpawner::Pick(float first, float second) const {
    if (first > _chanceToSpawnSomething) return LevelItem::Nothing;
    float bound = _chanceToSpawnMines;
    if (second <= bound) return LevelItem::Mine;
    if (second <= (bound += _chanceToSpawnBigTyres)) return LevelItem::BigTyre;
    if (second <= (bound += _chanceToSpawnSmallTyres)) return LevelItem::SmallTyre;
    if (second <= (bound += _chanceToSpawnRamp)) return LevelItem::Ramp;
    if (second <= (bound += _chanceToSpawnPenguins)) return LevelItem::Penguin;
    return LevelItem::Nothing;
}

const Template* ItemSpawner::TemplateOf(LevelItem item) const {
    switch (item) {
        case LevelItem::Mine: return minePrefab;
        case LevelItem::BigTyre: return bigTyrePrefab;
        case LevelItem::SmallTyre: return smallTyrePrefab;
        case LevelItem::Ramp: return rampPrefab;
        case LevelItem::Penguin: return penguinPrefab;
        case LevelItem::Nothing: break;
    }
    return nullptr;
}

void ItemSpawner::RunSpawner() {
    const float first = Random::Value();
    // Pick makes the same test, but leaving here skips the second draw, so a run without a drop
    // takes one random number instead of two.
    if (first > _chanceToSpawnSomething) return;
    const LevelItem item = Pick(first, Random::Value());
    if (item != LevelItem::Nothing) SpawnObject(TemplateOf(item));
}

void ItemSpawner::SpawnObject(const Template* from) {
    // A null template makes this a quiet no-op.
    if (from) Assets::Instantiate(*from, Owner().Position(), &Owner());
}

void OpponentName::Describe(Type<OpponentName>& type) {
    type.Field("opponentNameText", &OpponentName::opponentNameText);
}

void OpponentName::Refresh() {
    if (!opponentNameText) return;
    auto* text = opponentNameText->Get<Text>();
    if (!text) return;
    auto* manager = GameManager::Instance();
    const std::optional<std::string> name =
        manager ? manager->GetString(DatabaseVariables::VariableString::OpponentName) : std::nullopt;
    // With no manager or no stored name the label is blanked instead of keeping its old text.
    text->SetText(name.value_or(""));
}

void OpponentName::OnStart() {
    Refresh();
}

void OpponentName::OnEnable() {
    NBKeltoEventManager::AddObserver(*this, OpponentNameChanged);
}

void OpponentName::OnDisable() {
    NBKeltoEventManager::RemoveObserver(*this, OpponentNameChanged);
}

void OpponentName::EventHappened(const NBEvent& event) {
    if (event.EventName == OpponentNameChanged) Refresh();
}

}  // namespace kelto
