/*
 * Reads tuning assets through the game's database and an offer rotation from test content, and
 * checks that ids and values arrive as expected. The database test flips the debug flag on a
 * single booted database.
 */
#include "core/data/nb_database.h"

#include <gtest/gtest.h>

#include "economy/boosters/ad_data.h"
#include "economy/offers/offer_data.h"
#include "economy/store/iap_data.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "progression/leaderboards/tournament_leaderboard_ai_opponents.h"
#include "support/game_boot.h"
#include "tournament/seasons/tournament_data.h"

namespace kelto {
namespace {

// The boot's database names every tuning asset; a debug build reads the twins, a release build the assets.
TEST(NBDatabase, ADebugBuildReadsEachAssetsTwinAndAReleaseBuildTheAssetItself) {
    testing::GameBoot boot;
    boot.ToMenu();
    const NBDatabase& database = *NBDatabase::Instance();
    // The flag changes between reads of the same object, so the choice between an asset and its
    // twin follows the current flag and is not fixed at boot.
    for (bool debug : {true, false}) {
        SetDebugBuild(debug);
        ASSERT_TRUE(database.AdData() && database.TournamentData() && database.AILeaderboardData() &&
                    database.IAPData());
        EXPECT_EQ(database.AdData()->Id(), debug ? "debug" : "release");
        EXPECT_EQ(database.IAPData()->Id(), debug ? "debug" : "release");
        EXPECT_EQ(database.TournamentData()->Id(), debug ? "Season2Debug" : "Season2");
        EXPECT_FALSE(database.AILeaderboardData()->Opponents().empty());
    }
    // The loop ended with the flag off, so these are the release asset's values.
    const TournamentLeaderboardAIOpponents& rivals = *database.AILeaderboardData();
    EXPECT_EQ(rivals.MaxRounds(), 100);
    EXPECT_EQ(rivals.AIUpdatesEveryThisRound(), 3);
    EXPECT_GT(rivals.Opponents().front().scoreOverLifetime.Evaluate(0), 0.5f);
}

TEST(OfferData, TheRotationListsItsBannersInOrderWithTheirTemplatesAndAnchors) {
    Assets::SetContentFolder("test-content");
    const auto* offers = Assets::Load<OfferData>("Test/Offers/Rotation");
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->Id(), "TestOffers");
    EXPECT_EQ(offers->SecondsBetweenRotations(), 30);
    ASSERT_EQ(offers->ListOfOffers().size(), 2u);
    const OfferBase& banner = *offers->ListOfOffers()[1];
    EXPECT_EQ(banner.Id(), "counter");
    // The offer must refer to the same template that a lookup by path finds, not just to one of
    // the same name.
    EXPECT_EQ(banner.OfferPrefab(), Assets::FindTemplate("Test/Counter"));
    EXPECT_EQ(banner.CanvasAnchors().xMin, 0.5f);
}

}  // namespace
}  // namespace kelto
