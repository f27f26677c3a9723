/*
 * Makes the rival list and its entries loadable from data by binding each key to a member, and
 * draws rival names at random. The score curves are bound here but not evaluated.
 */
#include "progression/leaderboards/tournament_leaderboard_ai_opponents.h"

#include "engine/animation/animation_codecs.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

using LeaderboardOpponent = TournamentLeaderboardAIOpponents::Opponent;
KELTO_STRUCT(LeaderboardOpponent);
KELTO_DATA(TournamentLeaderboardAIOpponents);

void LeaderboardOpponent::Describe(Type<LeaderboardOpponent>& type) {
    type.Field("name", &LeaderboardOpponent::name).Field("scoreOverLifetime", &LeaderboardOpponent::scoreOverLifetime);
}

void TournamentLeaderboardAIOpponents::Describe(Type<TournamentLeaderboardAIOpponents>& type) {
    type.Field("maxRounds", &TournamentLeaderboardAIOpponents::_maxRounds)
        .Field("aiUpdatesEveryThisRound", &TournamentLeaderboardAIOpponents::_aiUpdatesEveryThisRound)
        .Field("opponents", &TournamentLeaderboardAIOpponents::_opponents);
}

std::string TournamentLeaderboardAIOpponents::GetRandomAIOpponentName() const {
    // With no rivals there is no index to draw, so the name comes back empty.
    if (_opponents.empty()) return {};
    // The draw must exclude its upper bound to stay inside the list: three rivals allow 0, 1 or 2.
    return _opponents[static_cast<size_t>(Random::Range(0, static_cast<int>(_opponents.size())))].name;
}

}  // namespace kelto
