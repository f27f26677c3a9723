#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// The made-up rivals of the season leaderboard, whose scores grow with the player's own rounds.
class TournamentLeaderboardAIOpponents : public DataAsset {
public:
    /// A rival: its name and how strong it plays over the rounds (0 to 1 of `MaxRounds`), as 0 to 1.
    struct Opponent {
        std::string name;
        AnimationCurve scoreOverLifetime;
        static void Describe(Type<Opponent>& type);
    };

    static void Describe(Type<TournamentLeaderboardAIOpponents>& type);

    int MaxRounds() const { return _maxRounds; }
    int AIUpdatesEveryThisRound() const { return _aiUpdatesEveryThisRound; }
    const std::vector<Opponent>& Opponents() const { return _opponents; }
    /// A rival's name drawn at random; empty when there is none.
    std::string GetRandomAIOpponentName() const;

private:
    int _maxRounds = 100;
    int _aiUpdatesEveryThisRound = 3;  // the rivals move on once in this many rounds the player starts
    std::vector<Opponent> _opponents;
};

}  // namespace kelto
