#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/game/daily_koth_challenge.h"
#include "engine/platform/clock.h"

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
    /// The day's challenge of the running game; none without a game manager.
    static const DailyKothChallenge* Today();
    /// Picks again when the date has changed (or the stored choice lies more than a day ahead); `force` moves to the
    /// next id and stops the automatic picks for the rest of the run.
    void UpdateDaily(bool force);
    /// Makes a challenge current and starts its day afresh: no score, no reward claimed.
    void GetNextKoth(bool forceNext);
    void CreateKothChallenges();
    /// During Halloween a challenge's first arena gives way to its twin for the rest of the program's run.
    void UseHalloweenArena();
    static int HalloweenArena(int arena);
    /// The match settings of a run; the launcher sets the mode, the arena and the player's car.
    void SetupKothParameters();
    /// The day's best as the player reads it: "45.23 s", "20.00 m" or "7".
    std::string CurrentKothScoreToText();

    const std::vector<DailyKothChallenge>& Challenges() const { return kothChallenges; }

    /// The id that the calendar gives: the weekday (Sunday 0) picks from the even or the odd week's seven.
    static int ChallengeIdForDate(DateTicks date);

    /// What a run's rewards came to. Granted when the run ends, so that leaving before the popup loses nothing.
    struct RunAward {
        int coins = 0, tickets = 0;
        int upgradePoints = 0;
        int upgradeChar = -1;  // the character that took them; -1 when none could, and the points became tickets
    };
    static constexpr int TicketsAward = 2, CoinsAward = 75, UpgradePointsAward = 3;

    /// The end of a run that scored `score` in today's challenge, with player 1 in car `carId`: remembers the day's
    /// best as it was (`GameManager::oldKothScore`), draws one unclaimed reward kind per newly earned star, grants
    /// them and marks them claimed, keeps the day's and the best-ever score, and saves.
    void EndRun(int score, int carId);
    /// The popup has shown the rewards: the pending flags go down.
    void AwardsShown();
    const RunAward& LastAward() const { return lastAward; }

    // Rewards the run that has just ended earned and the reward popup has not yet shown.
    bool AwardCoins = false, AwardTickets = false, AwardUpgradePoints = false;

private:
    GameManager& _game;
    std::optional<DailyKothChallenge> kothChallenge;
    bool isInit = false;
    std::vector<DailyKothChallenge> kothChallenges;
    bool forced = false;
    RunAward lastAward;
};

}  // namespace kelto
