/*
 * Turns tournament events into counters in the profile and into analytics reports. Init registers
 * the observer, EventHappened picks the pair of season and lifetime tallies for the event, and
 * UpdateValue raises both and reports the new values. The tallies live in the profile's record,
 * which is made by the first event that needs it, while the public sums only read it.
 */
#include "progression/statistics/statistics_manager.h"

#include <any>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "tournament/seasons/tournament_season_manager.h"

namespace kelto {

KELTO_COMPONENT(StatisticsManager);

void StatisticsManager::Describe(Type<StatisticsManager>&) {}

namespace {

// These bounds hold for the sums alone. An event with round 6 would still be counted and reported,
// but left out of both sums.
constexpr int FirstRound = 1, LastRound = 5;
constexpr NBKeltoTournamentEvents Heard[] = {NBKeltoTournamentEvents::RoundWon, NBKeltoTournamentEvents::RoundLost,
                                             NBKeltoTournamentEvents::RoundStarted,
                                             NBKeltoTournamentEvents::TournamentWon};
using Analytics = AnalyticsManager::TournamentAnalytics;

// Gives the profile's record, making an empty one at first use, or null without a profile. The
// pointer leads into the profile's own data, so changes through it need no copying back.
KeltoStatistics* Record() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return nullptr;
    auto& record = game->PlayerData().KeltoStatistics;
    if (!record) record.Emplace();
    return &*record;
}

// A tally missing a round counts it 0; keys outside the rounds are ignored.
int SumOfRounds(const std::optional<SerializableDictionary<int32_t, int32_t>> KeltoStatistics::*tally) {
    GameManager* game = GameManager::Instance();
    // A missing record reads as 0 here and is not created, so asking for a sum leaves the profile
    // unchanged.
    if (!game || !game->HasProfile() || !game->PlayerData().KeltoStatistics) return 0;
    const auto& counts = (*game->PlayerData().KeltoStatistics).*tally;
    if (!counts) return 0;
    int sum = 0;
    for (int round = FirstRound; round <= LastRound; ++round)
        if (const int32_t* count = counts->Find(round)) sum += *count;
    return sum;
}

// Adds to an entry, making it; true when it was made.
bool Add(std::optional<SerializableDictionary<int32_t, int32_t>>& counts, int key, int data) {
    if (!counts) counts.emplace();
    if (int32_t* had = counts->Find(key)) {
        *had += data;
        return false;
    }
    counts->Add(key, data);
    return true;
}

}  // namespace

int StatisticsManager::GetCurrentSeasonRoundsWon() {
    return SumOfRounds(&KeltoStatistics::CurrentTournamentRoundsWon);
}

int StatisticsManager::GetCurrentSeasonRoundsStarted() {
    return SumOfRounds(&KeltoStatistics::CurrentTournamentRoundsStarted);
}

StatisticsManager::~StatisticsManager() {
    // The event manager was given this object as an observer, so it has to be taken off the list
    // before it is gone.
    Listen(false);
}

void StatisticsManager::Listen(bool listen) {
    // Makes repeated calls harmless: a second Init adds no second registration, which could count
    // a round twice.
    if (listen == _listening) return;
    _listening = listen;
    for (NBKeltoTournamentEvents event : Heard) {
        if (listen) NBKeltoEventManager::AddObserver(*this, event);
        else NBKeltoEventManager::RemoveObserver(*this, event);
    }
}

Routine StatisticsManager::Init() {
    if (GameManager* game = GameManager::Instance()) game->SaveGame();
    Listen(true);
    co_await NextFrame();
}

void StatisticsManager::UpdateValue(int eventType, std::optional<SerializableDictionary<int32_t, int32_t>>& current,
                                    std::optional<SerializableDictionary<int32_t, int32_t>>& total, int key, int data) {
    // `first` looks at the season's tally only. If round 3 is won for the first time this season
    // after 4 lifetime wins, the tallies become 1 and 5, both are reported, and the first-time
    // report follows. Both adds must precede the At calls, which need the key to be there.
    const bool first = Add(current, key, data);
    Add(total, key, data);
    const std::string& season = TournamentSeasonManager::CurrentSeasonName();
    const auto type = static_cast<Analytics>(eventType);
    AnalyticsManager::LogEventTournament(type, season, current->At(key), total->At(key), key);
    if (first) AnalyticsManager::LogEventTournamentFirstTime(type, season, key, TournamentSeasonManager::IsNewPlayer());
}

void StatisticsManager::EventHappened(const NBEvent& se) {
    KeltoStatistics* s = Record();
    if (!s) return;
    // The pointer form of any_cast gives null when the event carries something other than an int,
    // so such a round event is dropped instead of throwing.
    const int* round = std::any_cast<int>(&se.EventObject);
    if (se.EventName == EnumName(NBKeltoTournamentEvents::RoundWon)) {
        if (round) UpdateValue(static_cast<int>(Analytics::WinRound), s->CurrentTournamentRoundsWon, s->TotalTournamentRoundsWon, *round, 1);
    } else if (se.EventName == EnumName(NBKeltoTournamentEvents::RoundLost)) {
        if (round) UpdateValue(static_cast<int>(Analytics::LostRound), s->CurrentTournamentRoundsLost, s->TotalTournamentRoundsLost, *round, 1);
    } else if (se.EventName == EnumName(NBKeltoTournamentEvents::RoundStarted)) {
        if (round)
            UpdateValue(static_cast<int>(Analytics::StartedRound), s->CurrentTournamentRoundsStarted, s->TotalTournamentRoundsStarted,
                        *round, 1);
    } else if (se.EventName == EnumName(NBKeltoTournamentEvents::TournamentWon)) {
        s->TotalTournamentsWon += 1;
        s->CurrentTournamentsWon += 1;
        const std::string& season = TournamentSeasonManager::CurrentSeasonName();
        // The tests for 1 rely on the counters having been raised just above. The last argument is
        // true only if this is also the first lifetime win; -1 stands where round events pass
        // their round.
        if (s->CurrentTournamentsWon == 1)
            AnalyticsManager::LogEventTournamentFirstTime(Analytics::TournamentWon, season, -1,
                                                          s->TotalTournamentsWon == 1);
        AnalyticsManager::LogEventTournament(Analytics::TournamentWon, season, s->CurrentTournamentsWon,
                                             s->TotalTournamentsWon, -1);
    }
}

}  // namespace kelto
