// Who takes a decided match's result, and in which order. A new consumer is a function of its own folder that
// takes `const MatchResult&`; it goes into this list at its turn. It reads the result and changes what it owns
// (asking for a save itself); it never changes the result, and it returns at once for the modes it ignores.
#include "startup/match_result_consumers.h"

#include "core/game/match_result.h"
#include "core/game/resource_manager.h"
#include "progression/missions/mission_result.h"
#include "progression/statistics/match_statistics.h"
#include "services/analytics/match_analytics.h"
#include "tournament/bracket/tournament_result.h"

namespace kelto {

void PlugMatchResultConsumers() {
    MatchResults::Plug({
        {"resources", &ResourceManager::PayMatchCoins},  // the profile's coins, with one save request
        {"mission", &RecordMissionResult},   // the mission played, the first-time flow's first mission
        {"tournament", &RecordTournamentResult},  // the round's result, kept for the bracket
        // to come at its turn: king of the hill
        {"statistics", &CountMatchStatistics},  // the profile's tallies
        {"analytics", &ReportMatchResult},      // the reports of the game's or the mission's result
    });
}

}  // namespace kelto
