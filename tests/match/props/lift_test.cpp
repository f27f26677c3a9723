#include "match/car/car_stage.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

using Lift = testing::CarStage;

TEST_F(Lift, TheRamHoldsTheDeckFromBelowUpTheShaftAndBackInAtTheFloor) {
    SceneObject* lift = Assets::Instantiate("Props/LiftWithArm", {0, 0, 0});
    ASSERT_NE(lift, nullptr);
    SceneObject& deck = *lift->Find("Deck");
    SceneObject& arm = *lift->Find("Arm");
    float highest = -1000;
    bool wrapped = false;
    // Long enough to rise the whole shaft and come in at the floor again.
    for (int i = 0; i < 12 * 50; ++i) {
        Run(0.02f);
        const float deckY = deck.Position().y, armY = arm.Position().y;
        highest = std::max(highest, deckY);
        if (highest > 90 && deckY < -90) wrapped = true;
        // The yoke's top sits 7 under the deck's top, tucked behind its underside; the arm may lag the deck by at
        // most one step's travel.
        ASSERT_LT(std::abs(armY - (deckY - 7)), 1.5f) << "at step " << i;
        ASSERT_FLOAT_EQ(arm.Position().x, deck.Position().x);
    }
    EXPECT_GT(highest, 90) << "the deck rose to the top of its shaft";
    EXPECT_TRUE(wrapped) << "and came in again at the floor, its ram with it";
}

}  // namespace
}  // namespace kelto
