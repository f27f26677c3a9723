/*
 * Follows a daily challenge through its life: the date picks an id, a run ends with a score, new
 * stars grant awards, and another day starts afresh. The KothChallengeManager keeps its state in
 * the profile (current id, its time, score and the claimed kinds), so the tests stage a situation
 * by writing the profile and then calling the manager. UpdateDaily(false) changes the challenge
 * when the date differs, UpdateDaily(true) steps to the next id regardless. Scores of timed and
 * measured challenges are in hundredths, and -1 means no score yet.
 */
#include "core/game/koth_challenge_manager.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// Odd weeks use ids 7 to 13 and even weeks 0 to 6, counted from Monday. Although a week begins on
// Sunday, Sunday takes the last id of its seven: 31 May opens week 23 and gets 13, while the
// Monday after it gets 7.
TEST(KothChallengeManager, TheWeekdayPicksFromTheEvenOrTheOddWeeksSeven) {
    // Weeks start on Sunday; 1 January 2026 is a Thursday of week 1.
    for (auto [date, id] : {std::pair{"2026-01-01T10:00:00", 10},  // week 1, Thursday
                            {"2026-05-31T00:00:00", 13},           // week 23, Sunday
                            {"2026-06-01T12:00:00", 7},            // week 23, Monday
                            {"2026-06-07T23:59:59", 6},            // week 24, Sunday
                            {"2026-06-08T00:00:00", 0},            // week 24, Monday
                            {"2026-06-13T12:00:00", 5}})           // week 24, Saturday
        EXPECT_EQ(KothChallengeManager::ChallengeIdForDate(*ParseDateTime(date)), id) << date;
}

TEST(KothChallengeManager, StarsCountUpToTheThresholdsAndRacesCountDownWithNoScoreEarningNone) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    const auto& table = game.kothChallengeManager().Challenges();
    // The table is indexed by id below, so its size is asserted before any access.
    ASSERT_EQ(table.size(), 14u);
    struct Case {
        int id, score, stars;
    };
    // The thresholds are inclusive. Id 0 counts up: 999 earns nothing, 1000 the first star. Id 4
    // counts down: 12001 earns nothing, 12000 one star and 4000 three. There -1 needs its own
    // check, since as a number it lies below every limit and would earn all three.
    for (const Case& c : {Case{0, 999, 0},
                          {0, 1000, 1},
                          {0, 2500, 2},
                          {0, 4500, 3},
                          {4, 12001, 0},
                          {4, 12000, 1},
                          {4, 6000, 2},
                          {4, 4000, 3},
                          {4, -1, 0},
                          {9, 5, 3}})
        EXPECT_EQ(table[static_cast<size_t>(c.id)].GetStars(c.score), c.stars) << c.id << " " << c.score;
    // Against no earlier score even 12001 is better, although it earns no star; an equal score is
    // not better.
    EXPECT_TRUE(table[4].IsBetterThan(12001, -1));
    EXPECT_TRUE(table[4].IsBetterThan(11000, 12001));
    EXPECT_FALSE(table[0].IsBetterThan(1000, 1000));
    EXPECT_EQ(table[4].descriptionReplaceStrings, std::vector<std::string>{"3"});
    EXPECT_EQ(table[13].level, std::vector<int>{314});
}

// The loopback time server says Monday 1 June 2026, of week 23.
TEST(KothChallengeManager, ANewProfileGetsTheDaysChallengeWhichLastsUntilTheDateChanges) {
    testing::GameBoot boot(true);
    GameManager& game = boot.ToMenu();
    ASSERT_TRUE(game.IsOnline());
    PlayerDataObject& profile = game.PlayerData();
    // -1 marks a profile that has had no challenge yet. From here to the id check below the
    // manager picks the one for the server's date: Monday of an odd week is 7.
    ASSERT_EQ(profile.currentKoth, -1);

    KothChallengeManager& koth = game.kothChallengeManager();
    ASSERT_NE(koth.GetKothChallenge(), nullptr);
    EXPECT_EQ(koth.GetKothChallenge()->id, 7);
    EXPECT_EQ(profile.currentKothScore, -1);
    // The day is stored with the challenge, as later updates compare against it.
    EXPECT_EQ(CalendarFromTicks(profile.currentKothTime.ticks).day, 1);
    EXPECT_TRUE(game.SaveRequested());

    profile.currentKothScore = 2500;
    profile.kothCoins = true;
    profile.kothHighScores->Add(7, 2500);
    koth.UpdateDaily(false);
    EXPECT_EQ(profile.currentKothScore, 2500) << "the same date keeps the day";

    // A week away is the same weekday, yet another day: the day starts afresh (here with the same id, as the stored
    // week had the same parity), and the best ever stays.
    for (int weeks : {1, 2}) {
        // The update in the previous pass cleared the score and the claim and moved the stored
        // time to today, so each pass has to stage them again.
        profile.currentKothScore = 2500;
        profile.kothCoins = true;
        profile.currentKothTime.ticks -= 7 * weeks * TicksPerDay;
        koth.UpdateDaily(false);
        EXPECT_EQ(koth.GetKothChallenge()->id, 7) << weeks;
        EXPECT_EQ(profile.currentKothScore, -1) << weeks;
        EXPECT_FALSE(profile.kothCoins) << weeks;
        EXPECT_EQ(CalendarFromTicks(profile.currentKothTime.ticks).day, 1) << weeks;
    }
    EXPECT_EQ(profile.kothHighScores->Count(), 1u);
}

/// A run of today's challenge ending with a score, as the match ends it.
struct KothRunEnd : ::testing::Test {
    // Members are initialized in the order declared and each initializer below uses an earlier
    // one, so boot must stay first and game before profile and koth.
    testing::GameBoot boot{true};
    GameManager& game = boot.ToMenu();
    PlayerDataObject& profile = game.PlayerData();
    KothChallengeManager& koth = game.kothChallengeManager();

    // Steps one id at a time, going from 13 on to 0, so the id must be in 0 to 13 or the loop
    // never ends. From 7 it takes seven steps to reach 0. If the id is already current nothing
    // happens, and the day's score and claims stay.
    void MakeCurrent(int id) {
        while (koth.GetKothChallenge()->id != id) koth.UpdateDaily(true);
    }
    // Adds the three flags, giving the number of kinds awarded but not yet shown.
    int Pending() const { return koth.AwardCoins + koth.AwardTickets + koth.AwardUpgradePoints; }
};

TEST_F(KothRunEnd, EachNewStarGrantsOneUnclaimedKindAtOnceAndThePopupOnlyLowersTheFlags) {
    MakeCurrent(0);  // defend the goal: 10, 25 and 45 seconds
    const int coins = profile.coins(), tickets = profile.tickets;
    // 12 seconds pass the first threshold only, so one star and one award.
    koth.EndRun(1200, 5);
    // Holds the score that stood before the run, whether or not the run improves on it.
    EXPECT_EQ(game.oldKothScore, -1);
    EXPECT_EQ(profile.currentKothScore, 1200);
    EXPECT_EQ(Pending(), 1);
    // Which kind is granted is drawn, so the profile's gains are compared with what the award
    // reports. It is copied because later runs replace the last award.
    const KothChallengeManager::RunAward first = koth.LastAward();
    EXPECT_EQ(profile.coins() - coins, first.coins);
    EXPECT_EQ(profile.tickets - tickets, first.tickets);
    EXPECT_TRUE(game.SaveRequested());
    koth.AwardsShown();
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(profile.coins() - coins, first.coins) << "showing grants nothing more";

    koth.EndRun(900, 5);  // worse: nothing
    EXPECT_EQ(game.oldKothScore, 1200);
    EXPECT_EQ(profile.currentKothScore, 1200);
    EXPECT_EQ(Pending(), 0);

    koth.EndRun(5000, 5);  // two stars more: the two kinds left
    EXPECT_EQ(Pending(), 2);
    EXPECT_TRUE(profile.kothCoins && profile.kothTickets && profile.kothUpgradePoints);
    // Coins were granted in one of the two runs; whichever it was, the total is a single award.
    EXPECT_EQ(profile.coins() - coins, KothChallengeManager::CoinsAward);
    EXPECT_EQ(profile.currentKothScore, 5000);
    EXPECT_EQ(*profile.kothHighScores->Find(0), 5000);

    koth.AwardsShown();
    // MakeCurrent(0) alone would do nothing, as 0 is already current, and 5000 would not beat the
    // stored 5000. This moves on to 1, from where the walk to 0 takes 13 more steps.
    koth.UpdateDaily(true);  // another day
    MakeCurrent(0);
    koth.EndRun(5000, 5);
    EXPECT_EQ(Pending(), 3) << "a new day: three stars, three kinds";
}

TEST_F(KothRunEnd, UpgradePointsGoToTheRunsCarOrAnotherOrBecomeTickets) {
    MakeCurrent(4);  // race to three goals: lower is better
    profile.kothTickets = profile.kothCoins = true;  // only the upgrade points are left to draw
    // Points are keyed by id - 1; a missing collection or entry counts as 0.
    auto points = [&](int car) {
        const int32_t* have = profile.characterUpgradePoints ? profile.characterUpgradePoints->Find(car - 1) : nullptr;
        return have ? *have : 0;
    };
    const int before = points(5), missing = game.MissingUpgradePointsForCar(5);
    ASSERT_GT(missing, 0);
    koth.EndRun(11000, 5);
    ASSERT_TRUE(koth.AwardUpgradePoints);
    EXPECT_EQ(koth.LastAward().upgradeChar, 5);
    // Three points are the most an award gives, cut to the room the car has left.
    EXPECT_EQ(koth.LastAward().upgradePoints, std::min(missing, 3));
    EXPECT_EQ(points(5) - before, koth.LastAward().upgradePoints);
    EXPECT_TRUE(profile.kothUpgradePoints);

    // No owned character with room: two tickets instead, and both kinds are claimed.
    koth.AwardsShown();
    profile.kothUpgradePoints = false;
    profile.kothTickets = true;
    // With no owned car there is nobody to receive points. The run of 5000 goes from one star to
    // two, so exactly one award is drawn, and only the upgrade points are unclaimed.
    profile.openCarIds.emplace();
    const int tickets = profile.tickets;
    koth.EndRun(5000, 0);
    ASSERT_TRUE(koth.AwardUpgradePoints);
    EXPECT_EQ(koth.LastAward().upgradeChar, -1);
    EXPECT_EQ(koth.LastAward().upgradePoints, 0);
    // The substitute tickets are paid even though the tickets had been claimed already.
    EXPECT_EQ(profile.tickets - tickets, KothChallengeManager::TicketsAward);
    EXPECT_TRUE(profile.kothUpgradePoints && profile.kothTickets);
}

TEST(KothChallengeManager, AForcedChangeStepsOnFromThirteenToZeroAndStopsTheDailyChecks) {
    testing::GameBoot boot(true);
    GameManager& game = boot.ToMenu();
    KothChallengeManager& koth = game.kothChallengeManager();
    game.PlayerData().currentKoth = 13;
    koth.UpdateDaily(true);
    EXPECT_EQ(koth.GetKothChallenge()->id, 0);
    // The stored day is now yesterday, which would normally bring the day's id, 7. After a forced
    // change the check is off and 0 stays.
    game.PlayerData().currentKothTime.ticks -= TicksPerDay;
    koth.UpdateDaily(false);
    EXPECT_EQ(koth.GetKothChallenge()->id, 0);
}

TEST(KothChallengeManager, AStoredIdThatNamesNoChallengeGetsTheDaysInstead) {
    for (int stored : {14, 99, -7}) {
        testing::GameBoot boot(true);
        GameManager& game = boot.ToMenu();
        game.PlayerData().currentKoth = stored;
        // A new manager is built after the profile is changed, so it has to deal with the stored
        // id itself. 14 is the first id past the table, and -7 is negative without being the -1 of
        // a new profile.
        KothChallengeManager koth(game);
        const DailyKothChallenge* challenge = koth.GetKothChallenge();
        ASSERT_NE(challenge, nullptr) << stored;
        EXPECT_EQ(challenge->id, 7);
        EXPECT_EQ(game.PlayerData().currentKoth, 7);
    }
}

TEST(KothChallengeManager, ARunIsPlayerAgainstTheComputerAndTheScoreReadsInItsUnit) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    struct Case {
        int id, score;
        const char* text;
        float opponentScale;
    };
    // Hundredths become two decimals, 4523 giving 45.23, with a comma between thousands; id 2 is a
    // plain count and is shown undivided.
    for (const Case& c :
         {Case{0, 4523, "45.23 s", 1}, {5, 123456, "1,234.56 s", 2}, {7, 2005, "20.05 m", 1}, {2, 7, "7", 1}}) {
        game.PlayerData().currentKoth = c.id;
        game.PlayerData().currentKothScore = c.score;
        KothChallengeManager fresh(game);
        EXPECT_EQ(fresh.CurrentKothScoreToText(), c.text) << c.id;
        // Values that a setup must overwrite. The scale of 7 matters most: a challenge with an
        // opponent of normal size has to write 1 and not leave the last match's scale.
        game.matchSettings.p1AIOn = true;
        game.matchSettings.p2Scale = 7;
        game.footballScore1 = 3;
        fresh.SetupKothParameters();
        EXPECT_FALSE(game.matchSettings.p1AIOn);
        EXPECT_TRUE(game.matchSettings.p2AIOn);
        EXPECT_EQ(game.footballScore1, 0);
        EXPECT_EQ(game.matchSettings.p2Scale, c.opponentScale) << c.id;
    }
}

}  // namespace
}  // namespace kelto
