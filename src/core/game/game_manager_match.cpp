// The game manager's catalogues, purchases with coins, upgrade bookkeeping, slow motion and the coin meter.
#include <fmt/format.h>

#include "core/data/static_data_objects.h"
#include "core/events/analytics_reports.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/coin_gain_counter.h"
#include "core/game/game_hooks.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "save/save_life_cycle.h"

namespace kelto {

// Both loads come first, because the two lookups are built from the lists they fill. The lookups
// are cleared before refilling, so a repeated call leaves no entry from an earlier load. They hold
// plain pointers into the catalogue and own nothing, so the entries must stay alive as long as the
// lookups are used.
void GameManager::LoadData() {
    StaticDataObjects::LoadCarData();
    StaticDataObjects::LoadLevelData();
    _carDictionary.clear();
    _levelDictionary.clear();
    // When two entries share an id, emplace keeps the first and the later one is only logged. With
    // cars A and B both numbered 7, GetCar(7) answers A.
    for (const CatalogueCar* car : StaticDataObjects::Cars)
        if (!_carDictionary.emplace(car->CarId(), car).second)
            Log::Fault(fmt::format("Two cars have the id {}", car->CarId()));
    for (const CatalogueArena* arena : StaticDataObjects::Levels)
        if (!_levelDictionary.emplace(arena->ArenaId(), arena).second)
            Log::Fault(fmt::format("Two arenas have the id {}", arena->ArenaId()));
}

const CatalogueCar* GameManager::GetCar(int carId) const {
    auto found = _carDictionary.find(carId);
    return found == _carDictionary.end() ? nullptr : found->second;
}

const CatalogueArena* GameManager::GetLevel(int levelId) const {
    auto found = _levelDictionary.find(levelId);
    return found == _levelDictionary.end() ? nullptr : found->second;
}

// Goes by the catalogue alone, whatever the player owns. A kind other than car or level gives an
// empty set, which callers can't tell from a kind with no matching entry.
std::set<int> GameManager::GetAllUnlockableItems(ItemType type, UnlockedBy way) const {
    std::set<int> ids;
    if (type == ItemType::Car) {
        for (const auto& [id, car] : _carDictionary)
            if (car->UnlockedByWay() == way) ids.insert(id);
    } else if (type == ItemType::Level) {
        for (const auto& [id, arena] : _levelDictionary)
            if (arena->UnlockedByWay() == way) ids.insert(id);
    }
    return ids;
}

namespace {
// Two levels of absence: a null pointer means the kind has no ownership record at all, while a
// pointer to an empty optional means the player owns nothing of it yet. The two queries below
// treat these differently.
const std::optional<SerializableSet<int32_t>>* OwnedOf(const PlayerDataObject& p, ItemType type) {
    if (type == ItemType::Car) return &p.openCarIds;
    if (type == ItemType::Level) return &p.openLevelIds;
    return nullptr;
}
}  // namespace

// Starts from the catalogue's ids, so an owned id that the catalogue lacks is left out. A profile
// without a set owns nothing and gives an empty result.
std::set<int> GameManager::GetUnlockedItems(ItemType type, UnlockedBy way) const {
    std::set<int> ids;
    const auto* owned = OwnedOf(PlayerData(), type);
    if (!owned || !*owned) return ids;
    for (int id : GetAllUnlockableItems(type, way))
        if ((*owned)->Contains(id)) ids.insert(id);
    return ids;
}

// The complement of GetUnlockedItems within one way of unlocking. If the catalogue offers 2, 3 and
// 5 and the player owns 3, this gives 2 and 5. Without an owned set it gives all three, but for a
// kind with no ownership record it gives none.
std::set<int> GameManager::GetLockedItems(ItemType type, UnlockedBy way) const {
    std::set<int> ids;
    const auto* owned = OwnedOf(PlayerData(), type);
    if (!owned) return ids;
    for (int id : GetAllUnlockableItems(type, way))
        if (!*owned || !(*owned)->Contains(id)) ids.insert(id);
    return ids;
}

void GameManager::AddItemToPlayersCollection(ItemType type, int itemID) {
    PlayerDataObject& p = PlayerData();
    auto& owned = type == ItemType::Car ? p.openCarIds : p.openLevelIds;
    if (type != ItemType::Car && type != ItemType::Level) return;
    // The set is created on the first item, since a profile may come without one. A save is
    // requested even when the id was already in it.
    if (!owned) owned.emplace();
    owned->Add(itemID);
    SaveGame();
}

// The coins are taken first, and a refused payment returns before anything in the profile has
// changed. The save is requested after the set and the statistics are updated, so one request
// covers both.
bool GameManager::BuyCharacter(int id) {
    PlayerDataObject& p = PlayerData();
    if (!ResourceManager::SpendCoins(CharacterPrice)) return false;
    if (!p.openCarIds) p.openCarIds.emplace();
    p.openCarIds->Add(id);
    if (!p.statistics) p.statistics = Statistics();
    ++p.statistics->charactersUnlocked;
    // The hook is optional and gets the count with this purchase already included: the first
    // character bought passes 1 if the counter stood at 0.
    if (GameHooks::characterBought) GameHooks::characterBought(p.statistics->charactersUnlocked);
    SaveGame();
    const CatalogueCar* car = GetCar(id);
    // The id isn't checked against the catalogue before paying, so the entry may be null here and
    // the report then carries an empty name.
    AnalyticsReports::CoinsSpent("BoughtCharacter", car ? car->LocalizationKey() : std::string(), CharacterPrice);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Unlocked_Directly);
    return true;
}

// Follows the same order as BuyCharacter, payment before ownership, but keeps no purchase count
// and calls no hook.
bool GameManager::BuyLevel(int id) {
    PlayerDataObject& p = PlayerData();
    if (!ResourceManager::SpendCoins(LevelPrice)) return false;
    if (!p.openLevelIds) p.openLevelIds.emplace();
    p.openLevelIds->Add(id);
    SaveGame();
    const CatalogueArena* arena = GetLevel(id);
    AnalyticsReports::CoinsSpent("BoughtLevel", arena ? arena->NameKey() : std::string(), LevelPrice);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Level_Unlocked_Directly);
    return true;
}

// The levels a car may still gain: its maxima less its unspent points and its bought levels. `index` is id - 1.
int GameManager::UpgradeRoom(int index) const {
    const PlayerDataObject& p = PlayerData();
    const CarCatalogueView::MaxLevels max = _carView->MaxLevelsOf(index);
    auto level = [index](const std::optional<SerializableDictionary<int32_t, int32_t>>& levels) {
        // A missing dictionary and a missing entry both count as level 0, so a car that was never
        // upgraded has its full room.
        const int32_t* found = levels ? levels->Find(index) : nullptr;
        return found ? *found : 0;
    };
    // Unspent points take up room as well, because each will become a level later. With maxima of
    // 5, 5 and 5, 2 unspent points and bought levels of 3, 1 and 0, the room is 15 - 2 - 4 = 9.
    return max.density + max.handling + max.velocity - level(p.characterUpgradePoints) - level(p.accelerationLevels) -
           level(p.massLevels) - level(p.handlingLevels);
}

int GameManager::MissingUpgradePointsForCar(int id) const {
    // An id the catalogue lacks has no room; with every car present that is any id past the last.
    if (!GetCar(id)) return 0;
    return UpgradeRoom(id - 1);
}

// Picks at random among the owned cars with room, then caps the gift to that car's room. Asked for
// 5 with a room of 3, it sets upgradesCanGive to 3. A return of -1 goes with upgradesCanGive at 0
// when no car qualifies or when 0 upgrades were asked for.
int GameManager::GetCharIdForUpgrades(int upgradesToGive, int& upgradesCanGive) const {
    upgradesCanGive = upgradesToGive;
    std::vector<std::pair<int, int>> candidates;  // car id and room
    const auto& owned = PlayerData().openCarIds;
    for (const auto& [id, car] : _carDictionary) {
        // Upgrade levels are keyed by id - 1 while ownership is keyed by the id itself, so the two
        // must not be swapped.
        const int room = UpgradeRoom(id - 1);
        if (room > 0 && owned && owned->Contains(id)) candidates.emplace_back(id, room);
    }
    if (candidates.empty()) {
        upgradesCanGive = 0;
        return -1;
    }
    const auto [id, room] = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    if (room < upgradesToGive) upgradesCanGive = room;
    return upgradesCanGive == 0 ? -1 : id;
}

// The item argument is unnamed because no condition here depends on it. Conditions without a case,
// such as Nemesis or Free, are never met, and neither is any condition while the profile has no
// statistics.
bool GameManager::CheckAchievementCondition(AchievementConditionType type, int, int valueToAchieve) const {
    const auto& s = PlayerData().statistics;
    if (!s) return false;
    switch (type) {
        case AchievementConditionType::GamesPlayed1PScore: return s->gamesPlayed1PScore >= valueToAchieve;
        case AchievementConditionType::GamesPlayed2PScore: return s->gamesPlayed2PScore >= valueToAchieve;
        case AchievementConditionType::FlawlessVictories: return s->flawlessVictories >= valueToAchieve;
        case AchievementConditionType::MissionsCompleted: return s->missionCompleted >= valueToAchieve;
        default: return false;
    }
}

// Only reports the income; the balance isn't touched here.
void GameManager::GotIncomeFromSource(int income, const std::string& source) {
    AnalyticsReports::Event("Income from " + source, {"Income"}, {{"value", std::to_string(income)}});
}

void GameManager::StartSloMo(float newSloMoTime) {
    // The cooldown is counted in game time from the last start, not from its end. After a start at
    // 10.0 s, a call at 10.1 s or earlier is ignored. The running check also keeps a second
    // routine from taking the slowed scale for the normal one.
    if (_isSloMoing || Time::Now() - _lastSloMo <= _sloMoCooldown) return;
    _lastSloMo = Time::Now();
    Start(SloMo(newSloMoTime > 0 ? newSloMoTime : _sloMoTime));
}

Routine GameManager::SloMo(float duration) {
    _isSloMoing = true;
    // Both values are remembered to be restored at the end. The duration must be above 0 since it
    // divides below; StartSloMo sees to that.
    const float scale = Time::Scale();
    const float step = Time::FixedDelta();
    float elapsed = 0;
    while (true) {
        // A pause during the slow motion ends it where it stands.
        if (Time::Scale() == 0) {
            _isSloMoing = false;
            co_return;
        }
        elapsed += Time::UnscaledDelta();
        const float progress = std::min(elapsed / duration, 1.f);
        if (progress >= 1) break;
        // The curve's 0 to 1 maps to a time scale of 0.1 to 1. Halfway through a linear curve the
        // scale is 0.1 + 0.9 * 0.5 = 0.55.
        const float slowed = 0.1f + 0.9f * SlowmoEasing1.Evaluate(progress);
        Time::SetScale(slowed);
        // The physics step shrinks with the time scale, so physics runs as many steps per real
        // second as before and motion stays smooth.
        Time::SetFixedDelta(step * slowed);
        co_await NextFrame();
    }
    Time::SetScale(scale);
    Time::SetFixedDelta(step);
    _isSloMoing = false;
}

void GameManager::PlayCoinMeter(int coins) {
    if (!activeCoinMeter) return;
    if (delayCoins > 0) {
        Start(AddCoinsDelayed(coins, delayCoins));
        // Cleared as soon as it is handed over, so the next gain counts up at once.
        delayCoins = 0;
        return;
    }
    PlayCoins(coins);
}

void GameManager::PlayCoins(int coins) {
    // Looked up again here because a delayed call may arrive after the meter was destroyed or
    // hidden.
    SceneObject* meter = activeCoinMeter.Get();
    if (!meter || !meter->ActiveInHierarchy()) return;
    SceneObject* count = meter->Find("CoinsContainer/CoinCount");
    auto* counter = count ? count->Get<CoinGainCounter>() : nullptr;
    if (!counter) {
        Log::Fault("The coin meter has no CoinsContainer/CoinCount counter");
        return;
    }
    counter->CountUpGain(coins);
}

// The delay lets the coins of a rewarded video land while the video's cover is still lifting; the meter may have
// gone or been hidden meanwhile, and then nothing counts.
Routine GameManager::AddCoinsDelayed(int coins, float time) {
    constexpr float Step = 0.2f;  // game seconds
    // Waits in whole steps, so the delay is rounded up: 0.5 s takes three steps, 0.6 s in all.
    while (time > 0) {
        co_await Seconds(Step);
        time -= Step;
    }
    PlayCoins(coins);
}

}  // namespace kelto
