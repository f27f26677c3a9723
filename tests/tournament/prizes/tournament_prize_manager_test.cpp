/*
 * Checks the bookkeeping of season points: which tier they reach, when its prize is paid, and how
 * rank points add up over seasons. Points are stored per season name, and the managers work on
 * whichever season is current, so switching the name changes what the same calls read and write. A
 * tier goes from Unattained to Pending once the points suffice, and to Opened when OpenTier has
 * paid it.
 */
#include "tournament/prizes/tournament_prize_manager.h"

#include <gtest/gtest.h>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "tournament/seasons/tournament_rank_manager.h"
#include "tournament/seasons/tournament_season_manager.h"

namespace kelto {
namespace {

using TierState = TournamentPrizeManager::TierState;

// The live season's table: tiers at 150, 400, 800, 1300 and 2000, the last at the maximum.
TEST(TournamentPrizeManager, TheTierQuestionsFollowTheSeasonsPoints) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    ASSERT_EQ(TournamentSeasonManager::CurrentSeasonName(), "preseason8");
    TournamentPrizeManager& prizes = *TournamentPrizeManager::Instance();
    ASSERT_EQ(prizes.GetMaxPrizePoints(), 2000);
    struct Case {
        int points, next, last, current, nextNumber;
    };
    // A tier counts as reached at exactly its points, so 400 gives tier 2 with 800 next. From 2000
    // on no tier is left to play for: both numbers become -1, while next stays at 2000 and last at
    // 1300, even for 2500.
    for (const Case& c : std::vector<Case>{{0, 150, 0, 0, 1},
                                           {300, 400, 150, 1, 2},
                                           {400, 800, 400, 2, 3},
                                           {1999, 2000, 1300, 4, 5},
                                           {2000, 2000, 1300, -1, -1},
                                           {2500, 2000, 1300, -1, -1}}) {
        game.PlayerData().seasonPrizePoints->Set("preseason8", c.points);
        EXPECT_EQ(prizes.GetNextPrizePoints(), c.next) << c.points;
        // With -1 as argument the answer follows the season's stored points, which are set afresh
        // for each case.
        EXPECT_EQ(prizes.GetLastPrizePoints(-1), c.last) << c.points;
        EXPECT_EQ(prizes.GetCurrentTierNumber(c.points), c.current) << c.points;
        EXPECT_EQ(prizes.GetNextTierNumber(c.points), c.nextNumber) << c.points;
    }
}

TEST(TournamentPrizeManager, AReachedTierOpensOnceAndGrantsItsPrizes) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    TournamentPrizeManager& prizes = *TournamentPrizeManager::Instance();
    int unopened = 0;
    auto listener =
        NBKeltoEventManager::AddObserver([] { return std::string("test"); }, [&](const NBEvent&) { ++unopened; },
                                         NBKeltoTournamentEvents::TiersUnopened);
    // 130 stays below the first tier at 150, so no event is raised and the tier cannot be opened.
    prizes.UpdatePoints(130);
    EXPECT_EQ(unopened, 0);
    EXPECT_EQ(prizes.GetTierState(150), TierState::Unattained);
    EXPECT_FALSE(prizes.OpenTier(150));
    // 130 + 300 = 430 passes the tiers at 150 and 400 in one step, and still only one event is
    // raised for the two.
    prizes.UpdatePoints(300);
    EXPECT_EQ(unopened, 1);
    EXPECT_EQ(prizes.GetPrizePoints(), 430);
    EXPECT_EQ(prizes.GetTierState(150), TierState::Pending);
    EXPECT_EQ(prizes.GetTierState(400), TierState::Pending);

    const int coins = p.coins();
    const int spins = p.freeSpins;
    EXPECT_TRUE(prizes.OpenTier(150));
    EXPECT_EQ(p.coins(), coins + 200);
    // Opening again reports success but pays nothing, so the return value says that the points
    // suffice and not that a prize was granted just now.
    EXPECT_TRUE(prizes.OpenTier(150));
    EXPECT_EQ(p.coins(), coins + 200);
    EXPECT_EQ(prizes.GetTierState(150), TierState::Opened);
    EXPECT_TRUE(prizes.OpenTier(400));
    // This tier pays a free spin, not coins.
    EXPECT_EQ(p.freeSpins, spins + 1);
    // No tier has 420 points: nothing is granted, yet the points suffice.
    EXPECT_TRUE(prizes.OpenTier(420));
    EXPECT_EQ(p.coins(), coins + 200);
    NBKeltoEventManager::RemoveObserver(*listener, NBKeltoTournamentEvents::TiersUnopened);
}

// Before the start-up switches to the live season, the key is the first season's; the live season's reached tiers
// must not be settled as an old season's then, or every start would pay their prizes again.
TEST(TournamentPrizeManager, TheLiveSeasonIsNeverSettledAsAnOldOne) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    // 900 points reach the tiers at 150, 400 and 800, and none of them has been opened, so a wrong
    // settlement would have prizes to pay.
    p.seasonPrizePoints->Set("preseason8", 900);
    const int coins = p.coins();
    // Makes the first season current, so that the live season looks like any other stored season
    // that is not the current one.
    TournamentSeasonManager::SetCurrentSeasonName(TournamentSeasonManager::FirstSeasonName);
    TournamentPrizeManager::Instance()->CheckOldPrizes();
    // The live season has to be current again before the tier is asked for, because GetTierState
    // reads the current season's points.
    TournamentSeasonManager::SetCurrentSeasonName(TournamentSeasonManager::LiveSeasonName);
    // The record of given prizes may not exist yet, and that counts as nothing given.
    EXPECT_TRUE(!p.prizesGiven || p.prizesGiven->Count() == 0);
    EXPECT_EQ(p.coins(), coins);
    // The tier is still waiting for the player to open it: it was neither paid nor marked as
    // opened.
    EXPECT_EQ(TournamentPrizeManager::Instance()->GetTierState(150), TierState::Pending);
}

TEST(TournamentRankManager, CountersArePerSeasonAndLifetimeSumsThemAll) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    TournamentRankManager& ranks = *TournamentRankManager::Instance();
    const auto& rank = *game.PlayerData().KeltoStatistics->seasonRank;
    // Both seasons have an entry before any points are earned.
    EXPECT_TRUE(rank.ContainsKey("preseason1"));
    EXPECT_TRUE(rank.ContainsKey("preseason8"));
    // Neither update below tells -1, so this value would reveal an event that never came.
    int told = -1;
    auto listener = NBKeltoEventManager::AddObserver(
        [] { return std::string("test"); }, [&](const NBEvent& e) { told = std::any_cast<int>(e.EventObject); },
        NBKeltoTournamentEvents::RankPointsUpdated);
    TournamentSeasonManager::SetCurrentSeasonName(TournamentSeasonManager::FirstSeasonName);
    ranks.UpdateRankPoints(20);
    TournamentSeasonManager::SetCurrentSeasonName(TournamentSeasonManager::LiveSeasonName);
    ranks.UpdateRankPoints(60);
    EXPECT_EQ(told, 60);
    // An update by 0 is still told, and the event carries the points just added: 0 here, although
    // the season's total stays at 60.
    ranks.UpdateRankPoints(0);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(ranks.GetSeasonRankPoints(), 60);
    // 20 from the first season and 60 from the live one; the season's own total above holds only
    // the 60.
    EXPECT_EQ(ranks.GetLifetimeRankPoints(), 80);
    NBKeltoEventManager::RemoveObserver(*listener, NBKeltoTournamentEvents::RankPointsUpdated);
}

}  // namespace
}  // namespace kelto
