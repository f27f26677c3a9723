#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "tournament/koth/daily_koth_challenge.h"

namespace kelto {

class GameManager;

/// The daily king-of-the-hill challenge: the table of fourteen, which one is today's, and the rewards the last run
/// earned. The day's state lives in the profile; the game manager owns this and hands it out initialised.
class KothChallengeManager {
public:
    static constexpr int ChallengeCount = 14;

    explicit KothChallengeManager(GameManager& game) : _game(game) {}

    /// The first call checks the day, builds the table and picks the challenge; later calls do nothing.
    void Initialize();
    /// Today's challenge; a new profile (or one whose stored id is no challenge) gets the day's first.
    const DailyKothChallenge* GetKothChallenge();
    /// Picks again when the weekday has changed; `force` moves to the next id and stops the automatic picks for the
    /// rest of the run.
    void UpdateDaily(bool force);
    /// Makes a challenge current and starts its day afresh: no score, no reward claimed.
    void GetNextKoth(bool forceNext);
    void CreateKothChallenges();
    /// The match settings of a run; the launcher sets the mode, the arena and the player's car.
    void SetupKothParameters();
    /// The day's best as the player reads it: "45.23 s", "20.00 m" or "7".
    std::string CurrentKothScoreToText();

    const std::vector<DailyKothChallenge>& Challenges() const { return kothChallenges; }

    /// The id that the calendar gives: the weekday (Sunday 0) picks from the even or the odd week's seven.
    static int ChallengeIdForDate(DateTicks date);

    // Rewards the run that has just ended earned and the reward popup has not yet handed out.
    bool AwardCoins = false, AwardTickets = false, AwardUpgradePoints = false;

private:
    GameManager& _game;
    std::optional<DailyKothChallenge> kothChallenge;
    bool isInit = false;
    std::vector<DailyKothChallenge> kothChallenges;
    bool forced = false;
};

}  // namespace kelto
