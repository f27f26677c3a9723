/*
 * Changes the profile's coins, tickets and energy, and reports or announces the changes. The
 * refill works by polling: Init makes the first check, OnFrame repeats it, and CheckEnergy
 * compares server time with the profile's last refill stamp, grants whole intervals through
 * GiveEnergy and rewrites the countdown. Coins and tickets go through static methods that work on
 * the game manager's profile and ask for a save. The PlayerResource balances are a separate copy
 * filled by LoadPlayerResources, and spending from them leaves the profile as it was.
 */
#include "core/game/resource_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/events/analytics_reports.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/match_result.h"
#include "core/localization/localization_manager.h"
#include "core/utilities/nb_extensions.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(ResourceManager);

void ResourceManager::Describe(Type<ResourceManager>&) {}

namespace {

constexpr float PollSeconds = 0.1f;

}  // namespace

Routine ResourceManager::Init() {
    if (GameManager* game = GameManager::Instance()) isOnline = game->IsOnline();
    // Needed before the first check, which shows this text while offline. It is fetched once, so a
    // later change of language does not reach it.
    if (LocalizationManager* texts = LocalizationManager::Instance()) offlineTranslation = texts->GetString("offline");
    CheckEnergy();
    co_await NextFrame();
    _checking = true;
}

void ResourceManager::OnFrame() {
    if (!_checking) return;
    _pollTime += Time::Delta();
    if (_pollTime <= PollSeconds) return;
    // The overshoot is dropped, so one long frame leads to a single check, not to several in a
    // row.
    _pollTime = 0;
    CheckEnergy();
}

void ResourceManager::CheckEnergy() {
    GameManager* game = GameManager::Instance();
    isOnline = game && game->IsOnline();
    if (!isOnline || !GameManager::Profile()) {
        // Only the text changes here; nextEnergyAdditionInSeconds keeps its last value.
        nextEnergyAddition = offlineTranslation;
        return;
    }
    const int since = SecondsSinceLastEnergyAddition();
    // With 720 seconds gone, 720 / 300 gives 2 refills, so up to 10 energy. The stamp then moves
    // to now, and the countdown restarts near 300, not at 180.
    if (since >= TimeInSecondsForEachEnergyUpdate) GiveEnergy(since / TimeInSecondsForEachEnergyUpdate);
    // Measured again because GiveEnergy may just have moved the stamp; with the old 720 the
    // countdown would come out as -420.
    nextEnergyAdditionInSeconds = TimeInSecondsForEachEnergyUpdate - SecondsSinceLastEnergyAddition();
    nextEnergyAddition = NBExtensions::ToSimpleTimeString(nextEnergyAdditionInSeconds);
}

int ResourceManager::SecondsSinceLastEnergyAddition() const {
    const PlayerDataObject* p = GameManager::Profile();
    GameManager* game = GameManager::Instance();
    if (!p || !game) return 0;
    // In 64 bits: a profile that never had a refill counts from year 1, which no int holds; capped, it fills up.
    const int64_t seconds = (game->GetServerTime() - p->lastEnergyGiven.ticks) / TicksPerSecond;
    // 10000 / 300 gives 33 refills, up to 165 energy. GiveEnergy then stamps the current server
    // time, which ends the negative difference.
    if (seconds < 0) return SecondsForAClockThatWentBack;
    return static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
}

void ResourceManager::GiveEnergy(int numberOfTimesToGive) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p) return;
    // The part of an interval that had passed is not carried over.
    p->lastEnergyGiven = DateTime{GameManager::Instance()->GetServerTime(), DateTime::Kind::Local};
    const int before = p->energy;
    // Capped seconds ask for 2147483647 / 300 = 7158278 rounds; the break at the maximum is what
    // keeps the loop short.
    for (int i = 0; i < numberOfTimesToGive; ++i) {
        p->energy += EnergyAmount;
        if (p->energy > p->maxEnergy) {
            p->energy = p->maxEnergy;
            break;
        }
    }
    const int given = p->energy - before;
    if (IsDebugBuild()) Log::Info(fmt::format("Energy Given: {}", given));
    // A full profile gains nothing and is not reported, yet its stamp has moved and is saved
    // below.
    if (given > 0) AnalyticsReports::ResourceUsage("Energy", given, "Timer", p->energy);
    GameManager::Instance()->SaveGame();
}

bool ResourceManager::TryToUseEnergy(int energyToUse) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p || p->energy < energyToUse) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoResourceEvents::NotEnoughEnergy);
        return false;
    }
    // The refill stamp is left alone. CheckEnergy keeps moving it while the bar is full, so after
    // spending from a full bar the next refill can come sooner than 300 seconds. Unlike
    // SpendCoins, this asks for no save.
    p->energy -= energyToUse;
    AnalyticsReports::ResourceUsage("Energy", -energyToUse, "Timer", p->energy);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoResourceEvents::UsedEnergy, energyToUse);
    return true;
}

void ResourceManager::GiveRawEnergy(int energy, const std::string& location) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p) return;
    const int before = p->energy;
    p->energy += energy;
    if (p->energy > p->maxEnergy) p->energy = p->maxEnergy;
    // Reports what was really added: 10 energy given at 95 of 100 counts as 5.
    AnalyticsReports::ResourceUsage("Energy", p->energy - before, location, p->energy);
}

bool ResourceManager::SpendCoins(int coins, const std::string& what) {
    PlayerDataObject* p = GameManager::Profile();
    // A negative price is refused like one that is too high, since subtracting it would add coins.
    // A price of zero passes and still raises CoinsUsed.
    if (!p || coins < 0 || p->coins() < coins) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoResourceEvents::NotEnoughCoins);
        return false;
    }
    p->SetCoins(p->coins() - coins);
    if (!what.empty()) AnalyticsReports::ResourceUsage("Coins", -coins, what, p->coins());
    GameManager::Instance()->SaveGame();
    // Raised after the balance has changed, so a listener that reads the profile sees the new
    // amount.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoResourceEvents::CoinsUsed, coins);
    return true;
}

void ResourceManager::AddTickets(int tickets, const std::string& source) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p || tickets <= 0) return;
    p->tickets += tickets;
    AnalyticsReports::ResourceUsage("Tickets", tickets, source, p->tickets);
    GameManager::Instance()->SaveGame();
}

void ResourceManager::AddCoins(int coins, const std::string& source) {
    GameManager* game = GameManager::Instance();
    PlayerDataObject* p = GameManager::Profile();
    if (!game || !p) {
        Log::Error(fmt::format("{} coins found no profile to go to", coins));
        return;
    }
    if (coins == 0) return;
    p->SetCoins(p->coins() + coins);
    // An empty source, as PayMatchCoins leaves it, only skips the income report; the balance, save
    // and event follow all the same.
    if (!source.empty()) game->GotIncomeFromSource(coins, source);
    game->SaveGame();
    NBKeltoEventManager::AddKeltoEvent(NBKeltoResourceEvents::CoinsAdded, coins);
}

void ResourceManager::PayMatchCoins(const MatchResult& result) {
    if (result.coins > 0) AddCoins(result.coins);
}

bool ResourceManager::HasMaxEnergy() const {
    const PlayerDataObject* p = GameManager::Profile();
    return p && p->energy >= p->maxEnergy;
}

bool ResourceManager::HasLowEnergy() const {
    const PlayerDataObject* p = GameManager::Profile();
    return p && p->energy <= LowEnergy;
}

int ResourceManager::MinutesUntilEnergyIsFull() const {
    const PlayerDataObject* p = GameManager::Profile();
    if (!p || p->maxEnergy - p->energy <= 0) return 0;
    // Divided as float, so part of a refill counts as a part: 92 of 100 gives 8 / 5 * 300 = 480
    // seconds, thus 8 minutes. Time already run since the last refill is not taken off.
    const float seconds =
        static_cast<float>(p->maxEnergy - p->energy) / EnergyAmount * TimeInSecondsForEachEnergyUpdate;
    return static_cast<int>(seconds) / 60;
}

Event<PlayerResourceType, int> ResourceManager::OnPlayerResourceChange;

void ResourceManager::LoadPlayerResources() {
    // Emplace keeps an entry that is already there, so without this clear a second load would
    // leave the old balances in place.
    _playerResourcesDict.clear();
    const PlayerDataObject* p = GameManager::Profile();
    if (!p) return;
    constexpr int MaxCoins = 999999999;
    constexpr int MaxEnergy = 100;
    _playerResourcesDict.emplace(PlayerResourceType::Coins, PlayerResource(p->coins(), MaxCoins));
    // Tickets get no entry, so HasEnoughPlayerResource answers false for them even at a cost of 0.
    _playerResourcesDict.emplace(PlayerResourceType::Energy, PlayerResource(p->energy, MaxEnergy));
}

void ResourceManager::AddPlayerResource(PlayerResourceType type, int) {
    (void)_playerResourcesDict.find(type);
}

bool ResourceManager::HasEnoughPlayerResource(PlayerResourceType type, int cost) const {
    auto found = _playerResourcesDict.find(type);
    return found != _playerResourcesDict.end() && found->second.CurrentValue() >= cost;
}

void ResourceManager::SubstractPlayerResource(PlayerResourceType type, int cost) {
    if (!TryUsingPlayerResource(type, cost)) return;
    NotifyPlayerResourceChange(type);
}

// Lowers the copied balance without raising the event; SubstractPlayerResource is the way that
// also announces it.
bool ResourceManager::TryUsingPlayerResource(PlayerResourceType type, int cost) {
    if (!HasEnoughPlayerResource(type, cost)) return false;
    PlayerResource& cell = _playerResourcesDict.at(type);
    cell.SetCurrentValue(cell.CurrentValue() - cost);
    return true;
}

// The lookup throws for a type that is not loaded. SubstractPlayerResource calls this only after a
// successful spend, which proves that the entry exists.
void ResourceManager::NotifyPlayerResourceChange(PlayerResourceType type) {
    OnPlayerResourceChange.Raise(type, _playerResourcesDict.at(type).CurrentValue());
}

}  // namespace kelto
