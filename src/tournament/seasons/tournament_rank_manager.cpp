/*
 * Keeps the per-season counters in the profile's statistics, where a pointer to member picks which
 * of the three dictionaries a shared helper works on. Init subscribes to season changes and seeds
 * the current season's entries, and each later SeasonUpdated event seeds again. The updates go
 * through Add and the getters through Season or Lifetime. All of these reach the profile through
 * SeasonStatistics, which gives null while there is no game manager or no profile.
 */
#include "tournament/seasons/tournament_rank_manager.h"

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"
#include "tournament/seasons/tournament_season_manager.h"

namespace kelto {

KELTO_COMPONENT(TournamentRankManager);

void TournamentRankManager::Describe(Type<TournamentRankManager>&) {}

namespace {
using SeasonStore = std::optional<SerializableDictionary<std::string, int32_t>> KeltoStatistics::*;

// Creates the statistics block when the profile has none, so even a getter can change the profile
// in memory.
KeltoStatistics* SeasonStatistics() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return nullptr;
    PlayerDataObject& profile = game->PlayerData();
    if (!profile.KeltoStatistics) profile.KeltoStatistics.Emplace();
    return profile.KeltoStatistics.get();
}

// A missing store or a season without an entry reads as 0, and neither is created by the read.
int Season(SeasonStore store) {
    const KeltoStatistics* statistics = SeasonStatistics();
    if (!statistics || !(statistics->*store)) return 0;
    const int32_t* value = (statistics->*store)->Find(TournamentSeasonManager::CurrentSeasonName());
    return value ? *value : 0;
}

// With 3 under one season and 5 under another, the result is 8, whichever season is current.
int Lifetime(SeasonStore store) {
    const KeltoStatistics* statistics = SeasonStatistics();
    if (!statistics || !(statistics->*store)) return 0;
    return TournamentRankManager::SumIntData(*(statistics->*store));
}

// The event carries the amount, not the new total: a counter at 10 given 5 becomes 15 and 5 is
// told. It is raised outside the profile check, so listeners hear it even when there was no
// profile to store into.
void Add(SeasonStore store, int amount, NBKeltoTournamentEvents told) {
    if (KeltoStatistics* statistics = SeasonStatistics()) {
        auto& entries = statistics->*store;
        if (!entries) entries.emplace();
        const std::string& season = TournamentSeasonManager::CurrentSeasonName();
        if (int32_t* value = entries->Find(season))
            *value += amount;
        else
            entries->Add(season, amount);
    }
    NBKeltoEventManager::AddKeltoEvent(told, amount);
}
}  // namespace

Routine TournamentRankManager::Init() {
    // The flag keeps a second run of Init from adding the observer again, and tells OnDestroy
    // whether there is one to remove.
    if (!_subscribed) {
        NBKeltoEventManager::AddObserver(*this, NBKeltoTournamentEvents::SeasonUpdated);
        _subscribed = true;
    }
    // The season may have been switched before this observer was added, so the entries are seeded
    // here without waiting for an event.
    InitSeasonData();
    co_await NextFrame();
}

void TournamentRankManager::OnDestroy() {
    if (_subscribed) NBKeltoEventManager::RemoveObserver(*this, NBKeltoTournamentEvents::SeasonUpdated);
    _subscribed = false;
}

void TournamentRankManager::InitSeasonData() {
    KeltoStatistics* statistics = SeasonStatistics();
    if (!statistics) return;
    const std::string& season = TournamentSeasonManager::CurrentSeasonName();
    bool added = false;
    for (SeasonStore store :
         {&KeltoStatistics::seasonRank, &KeltoStatistics::seasonWins, &KeltoStatistics::seasonTrophies}) {
        auto& entries = statistics->*store;
        if (!entries) entries.emplace();
        // `|=` does not short-circuit, so every store still gets its entry after an earlier one
        // has set the flag.
        added |= entries->Add(season, 0);
    }
    // The instance needs no null check here, since SeasonStatistics has already returned null and
    // ended the method if there was none.
    if (added) GameManager::Instance()->SaveGame();
}

void TournamentRankManager::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBKeltoTournamentEvents::SeasonUpdated)) InitSeasonData();
}

void TournamentRankManager::UpdateRankPoints(int rankPoints) {
    Add(&KeltoStatistics::seasonRank, rankPoints, NBKeltoTournamentEvents::RankPointsUpdated);
}
void TournamentRankManager::UpdateWins(int wins) {
    Add(&KeltoStatistics::seasonWins, wins, NBKeltoTournamentEvents::TournamentRoundWinsUpdated);
}
void TournamentRankManager::UpdateTrophies(int trophies) {
    Add(&KeltoStatistics::seasonTrophies, trophies, NBKeltoTournamentEvents::TournamentTrophiesUpdated);
}

int TournamentRankManager::GetSeasonRankPoints() const {
    return Season(&KeltoStatistics::seasonRank);
}
int TournamentRankManager::GetSeasonWins() const {
    return Season(&KeltoStatistics::seasonWins);
}
int TournamentRankManager::GetSeasonTrophies() const {
    return Season(&KeltoStatistics::seasonTrophies);
}
int TournamentRankManager::GetLifetimeRankPoints() const {
    return Lifetime(&KeltoStatistics::seasonRank);
}
int TournamentRankManager::GetLifetimeWins() const {
    return Lifetime(&KeltoStatistics::seasonWins);
}
int TournamentRankManager::GetLifetimeTrophies() const {
    return Lifetime(&KeltoStatistics::seasonTrophies);
}

int TournamentRankManager::SumIntData(const SerializableDictionary<std::string, int32_t>& data) {
    int sum = 0;
    for (const auto& [key, value] : data) sum += value;
    return sum;
}

}  // namespace kelto
