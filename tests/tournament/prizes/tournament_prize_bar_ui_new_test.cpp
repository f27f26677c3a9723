/*
 * Checks the prize bar, which shows points as progress within one tier's segment and not as a
 * total. One test runs a live bar from a remembered amount up to the season's points; the other
 * asks its static tier lookups directly. The profile's season points and the stored oldPrizeAmount
 * must be set before the bar is made, since it starts from them.
 */
#include "tournament/prizes/tournament_prize_bar_ui_new.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "tournament/prizes/tournament_prize_manager.h"

namespace kelto {
namespace {

// A bar as content makes one, with the live season's tiers: 150, 400, 800, 1300 and 2000, the maximum.
SceneObject& MakeBar() {
    const char* text = R"(TournamentPrizeBarUINew: {BarFill: Fill, PrizePointsText: Count, TierCurrentText: Current,
                          TierNextText: Next}
children:
  Fill: {}
  Count: {Text: {}}
  Current: {Text: {}}
  Next: {Text: {}}
)";
    SceneObject& prototype = World::CreatePrototype("Bar");
    SceneObject& built = Assets::Build(ContentNode::Parse(text, "bar"), "Bar", &prototype);
    return World::Instantiate(built);
}

std::string TextOf(SceneObject& bar, const char* child) {
    return bar.Find(child)->Get<Text>()->text;
}

TEST(TournamentPrizeBarUINew, ARememberedAmountShowsInItsOwnSegmentAndFillsOnSegmentBySegment) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    TournamentPrizeBarUINew::ForgetMaxedOut();
    // The season stands at 500 but the bar last showed 100, so the two sources give different
    // texts and the test can tell which one is used.
    game.PlayerData().seasonPrizePoints->Set("preseason8", 500);
    game.SetInt("oldPrizeAmount", 100);
    SceneObject& object = MakeBar();
    World::Frame(testing::GameBoot::Frame);
    auto* bar = object.Get<TournamentPrizeBarUINew>();
    // 100 of the first segment, 0 to 150, not of the current points' 400 to 800.
    EXPECT_EQ(TextOf(object, "Count"), "100/150");
    EXPECT_NEAR(bar->FillRatio(), 100.f / 150, 1e-4);
    EXPECT_EQ(TextOf(object, "Current"), "0");
    EXPECT_EQ(TextOf(object, "Next"), "1");

    // The next points run the bar through the tiers at 150 and 400 into the segment of 400 to 800.
    TournamentPrizeManager::Instance()->UpdatePoints(50);
    // The amount shown climbs over several frames towards 500 + 50 = 550.
    boot.RunUntil([bar] { return bar->ShownAmount() == 550; }, 10);
    for (int i = 0; i < 40; ++i) World::Frame(testing::GameBoot::Frame);
    EXPECT_EQ(bar->ShownAmount(), 550);
    // 550 lies in the segment from 400 to 800: 550 - 400 = 150 gained out of a length of 400.
    EXPECT_EQ(TextOf(object, "Count"), "150/400");
    EXPECT_EQ(TextOf(object, "Current"), "2");
    EXPECT_NEAR(bar->FillRatio(), 150.f / 400, 1e-4);
    // The remembered amount has caught up, so a bar made later starts from 550 and does not replay
    // this run.
    EXPECT_EQ(game.GetInt("oldPrizeAmount"), 550);
}

TEST(TournamentPrizeBarUINew, TheNextThresholdAndTheTierCountReadTheTierList) {
    testing::GameBoot boot;
    boot.ToMenu();
    const auto* tiers = TournamentPrizeManager::Instance()->GetPrizeTiers();
    EXPECT_EQ(TournamentPrizeBarUINew::GetNextSeasonPrizePoints(tiers, 0), 150);
    // A threshold counts as reached at exactly its points, so 400 already looks ahead to 800.
    EXPECT_EQ(TournamentPrizeBarUINew::GetNextSeasonPrizePoints(tiers, 400), 800);
    // Past the last tier the answer stays at the maximum.
    EXPECT_EQ(TournamentPrizeBarUINew::GetNextSeasonPrizePoints(tiers, 5000), 2000);
    EXPECT_EQ(TournamentPrizeBarUINew::GetNextSeasonPrizePoints(nullptr, 10), 0);
    EXPECT_EQ(TournamentPrizeBarUINew::GetCurrentTier(tiers, 399), 1);
    // All five tiers are reached, and the bar counts 5 here, whereas the prize manager's
    // GetCurrentTierNumber gives -1 at the same points.
    EXPECT_EQ(TournamentPrizeBarUINew::GetCurrentTier(tiers, 2000), 5);
}

}  // namespace
}  // namespace kelto
