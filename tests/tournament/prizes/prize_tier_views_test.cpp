/*
 * Checks that a row of prize slots shows each tier as reached, played for or still ahead, first as
 * set up and then after the points rise.
 */
#include "tournament/prizes/prize_tier_views.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

TournamentPrizeTier Tier(int points, PrizeIcon icon) {
    TournamentPrizeTier tier;
    tier._requiredPoints = points;
    tier._icon = icon;
    return tier;
}

// A row of three tiers at 100, 200 and 400 points, played from 150 and then 250 points.
TEST(PrizeUIManagerNew, TheFirstTierNotReachedIsPlayedForAndATierReachedIsTicked) {
    testing::GameBoot boot;
    boot.ToMenu();
    SceneObject& row =
        Assets::Build(ContentNode::Parse("PrizeUIManagerNew: {SlotTemplate: Menus/PrizeSlot}", "row.yaml"), "Row",
                      World::Find("Canvas"));
    auto* ui = row.Get<PrizeUIManagerNew>();
    const std::vector<TournamentPrizeTier> tiers{Tier(100, PrizeIcon::Coins), Tier(200, PrizeIcon::Spin),
                                                 Tier(400, PrizeIcon::Skin)};
    ui->InitializeState(150, &tiers);
    ASSERT_EQ(ui->Slots().size(), 3u);
    // Looks a part up by name under the slot, so the names must match the children of the slot
    // template.
    auto shows = [&](int slot, const char* part) { return ui->Slots()[slot]->Owner().Find(part)->ActiveSelf(); };
    EXPECT_TRUE(ui->Slots()[0]->IsUnlocked());
    EXPECT_TRUE(shows(0, "Tick"));
    // With 150 points the tier at 200 is next: neither ticked nor faded, while the one at 400
    // stays faded.
    EXPECT_FALSE(shows(1, "Fade"));
    EXPECT_FALSE(shows(1, "Tick"));
    EXPECT_TRUE(shows(2, "Fade"));
    EXPECT_EQ(ui->Slots()[1]->GetIcon(), "tiers/Spin");

    ui->UpdateState(250);
    // The tick of a newly reached tier is animated, so frames pass before its scale is expected to
    // rest at exactly 1.
    for (int i = 0; i < 30; ++i) World::Frame(testing::GameBoot::Frame);
    EXPECT_TRUE(ui->Slots()[1]->IsUnlocked());
    EXPECT_TRUE(shows(1, "Tick"));
    EXPECT_EQ(ui->Slots()[1]->Owner().Find("Tick")->LocalScale().x, 1);
    EXPECT_FALSE(shows(2, "Fade"));  // now the one played for
}

}  // namespace
}  // namespace kelto
