/*
 * Answers who plays, wins and loses a bracket match by combining its stored ids with those of the
 * matches that feed it, looked up through the controller.
 */
#include "tournament/bracket/tournament_match.h"

#include "tournament/bracket/tournament_controller.h"

namespace kelto {

// Feeding matches must be decided first: match 7 takes its home player from 15 and its away player
// from 16. Winner is not reset here.
void TournamentMatch::UpdateMatchPlayers() {
    if (LeftQualifyingMatch < 0 || RightQualifyingMatch < 0 || !_tournamentController) return;
    const TournamentMatch* left = _tournamentController->GetMatch(LeftQualifyingMatch);
    const TournamentMatch* right = _tournamentController->GetMatch(RightQualifyingMatch);
    HomePlayer = left ? left->GetWinner() : -1;
    AwayPlayer = right ? right->GetWinner() : -1;
}

// A stored winner who is no longer one of the entrants counts as undecided.
int TournamentMatch::GetWinner() const {
    return Winner >= 0 && (Winner == HomePlayer || Winner == AwayPlayer) ? Winner : -1;
}

int TournamentMatch::GetLoser() const {
    const int winner = GetWinner();
    if (winner < 0) return -1;
    return winner == HomePlayer ? AwayPlayer : HomePlayer;
}

// With home 3, away 8 and winner 8 this gives 1, and GetLoser gives 3.
int TournamentMatch::GetWinningSide() const {
    const int winner = GetWinner();
    if (winner < 0) return 0;
    return winner == HomePlayer ? -1 : 1;
}

// Prints the raw Winner, not GetWinner's checked one.
std::string TournamentMatch::ToString() const {
    auto name = [this](int id) -> std::string {
        const TournamentPlayer* player = _tournamentController ? _tournamentController->GetTournamentPlayer(id) : nullptr;
        return player ? player->PlayerName : "-";
    };
    return "match " + std::to_string(MatchID) + ": round " + std::to_string(Round) + ": " + name(HomePlayer) +
           " vs " + name(AwayPlayer) + " Winner: " + name(Winner) + " next match: " +
           (NextMatch >= 0 ? std::to_string(NextMatch) : std::string("-"));
}

}  // namespace kelto
