/*
 * Switches the season name that the counters are keyed by, and judges from the profile's round
 * counts whether the player is new or has played. Both questions read only the entry under key 1
 * and create nothing that is missing.
 */
#include "tournament/seasons/tournament_season_manager.h"

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(TournamentSeasonManager);

void TournamentSeasonManager::Describe(Type<TournamentSeasonManager>&) {}

Routine TournamentSeasonManager::Init() {
    // The name has to change before the event goes out, because the rank manager reads it to seed
    // the new season's entries.
    _currentSeasonName = LiveSeasonName;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::SeasonUpdated);
    co_await NextFrame();
}

namespace {
const KeltoStatistics* SeasonStatistics() {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return nullptr;
    return game->PlayerData().KeltoStatistics.get();
}

// Null covers both an absent dictionary and one without the key.
const int32_t* FirstRound(const std::optional<SerializableDictionary<int32_t, int32_t>>& counts) {
    return counts ? counts->Find(1) : nullptr;
}
}  // namespace

bool TournamentSeasonManager::IsNewPlayer() {
    const KeltoStatistics* statistics = SeasonStatistics();
    if (!statistics) return true;
    const int32_t* current = FirstRound(statistics->CurrentTournamentRoundsStarted);
    const int32_t* total = FirstRound(statistics->TotalTournamentRoundsStarted);
    if (!current || !total) return true;
    // Counts of 2 and 2 give true; 1 in this tournament against 4 in total gives false.
    return *current == *total;
}

bool TournamentSeasonManager::HasPlayedSeason() const {
    const KeltoStatistics* statistics = SeasonStatistics();
    if (!statistics) return false;
    const int32_t* current = FirstRound(statistics->CurrentTournamentRoundsStarted);
    return current && *current > 0;
}

}  // namespace kelto
