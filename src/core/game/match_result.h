#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/game_mode.h"

namespace kelto {

/// How a match ended: built once by the match scene when the match is decided, then handed to every consumer in
/// one fixed order (`MatchResults`). Nothing of it changes after that; the match UI only shows it.
struct MatchResult {
    GameMode mode = GameMode::Football;
    int arena = 0;
    int score1 = 0, score2 = 0;
    int winner = 0;  // 1 or 2; 0 when nobody won (a challenge run has no winner)
    bool player1Won = false;
    bool p1Computer = false, p2Computer = false;
    float playSeconds = 0;  // game seconds of play from the match's start (or retry)
    int missionId = -1;        // FootballMission: the mission played
    int kothChallengeId = -1;  // FootballKoth: the day's challenge played
    int tournamentRound = -1;  // Tournament: the round played
    // What a mission or a challenge measures.
    int items = 0;
    float distance = 0;  // world units
    float time = 0;      // seconds of the last round, the clock a timed mission or challenge reads
    /// The coins the match pays at once: the base reward of a quick match or a mission, none in the others.
    int coins = 0;

    bool VersusComputer() const { return p2Computer || mode == GameMode::Tournament; }
    /// One line for logs and the driver.
    std::string Describe() const;
};

/// The one place where a decided match hands its result on. The start-up plugs the consumers in, in their order
/// (src/startup/match_result_consumers.cpp); `Hand` gives each of them the result, one after the other.
class MatchResults {
public:
    using Take = std::function<void(const MatchResult&)>;
    struct Consumer {
        std::string name;
        Take take;
    };

    /// Replaces the consumers by these, in this order.
    static void Plug(std::vector<Consumer> consumers);
    static const std::vector<Consumer>& Consumers();
    /// Every consumer takes the result, in order; the last result handed is kept for the overlay and the tools.
    static void Hand(const MatchResult& result);
    /// The last result handed in this run; none before the first.
    static const MatchResult* Last();
    /// Forgets the last result (a new match starts).
    static void ClearLast();
};

}  // namespace kelto
