/*
 * Puts the mascot figure into the loaded menus and checks how it is dressed for a sport and what
 * its onboarding tickets button does to the profile. Clothes are read back as sprite names from
 * the figure's parts, so the tests depend on the node paths below BobbleHeadGraphics.
 */
#include "characters/mascot/kelto_bobble_head_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;

struct Figure : MenuBoot {
    SceneObject* figure = nullptr;
    KeltoBobbleHeadManager* mascot = nullptr;

    // The figure is hung below the menu handler, and two frames run before a test uses it.
    Figure() {
        figure = game.CreateBobbleHead();
        figure->SetParent(&handler->Owner(), false);
        mascot = figure->Get<KeltoBobbleHeadManager>();
        Frames(2);
    }
    // The path is relative to BobbleHeadGraphics. Nothing is checked for null, so the part must
    // exist and carry an image.
    std::string Part(const char* path) const {
        return figure->Find(std::string("BobbleHeadGraphics/") + path)->Get<UiImage>()->sprite;
    }
    bool HelmetOn() const { return figure->Find("BobbleHeadGraphics/Head/Helmet")->ActiveSelf(); }
};

TEST(SportMascot, EachSportDressesTheFigureAndOtherThemesLeaveItAsItIs) {
    Figure f;
    ASSERT_NE(f.mascot, nullptr);
    struct Case {
        LevelTheme theme;
        bool helmet;
        const char *hands, *top;
    };
    // One figure wears all the cases in turn, so their order matters. Volleyball has no clothes of
    // its own and is expected to keep what American football put on just before it. Football comes
    // last and shows that a helmet is taken off again.
    for (auto [theme, helmet, hands, top] :
         {Case{LevelTheme::Icehockey, true, "Bobblehead/bobblehead_hands_hockey", "Bobblehead/bobblehead_top"},
          {LevelTheme::AmericanFootball, true, "Bobblehead/bobblehead_football_hands",
           "Bobblehead/bobblehead_football_top"},
          {LevelTheme::Volleyball, true, "Bobblehead/bobblehead_football_hands", "Bobblehead/bobblehead_football_top"},
          {LevelTheme::Golf, true, "Bobblehead/bobblehead_golfer_hands", "Bobblehead/bobblehead_golfer_top"},
          {LevelTheme::Football, false, "Bobblehead/bobblehead_hands", "Bobblehead/bobblehead_top"}}) {
        f.mascot->SetClothes(theme);
        EXPECT_EQ(f.HelmetOn(), helmet) << static_cast<int>(theme);
        EXPECT_EQ(f.Part("Hands"), hands) << static_cast<int>(theme);
        EXPECT_EQ(f.Part("Top"), top) << static_cast<int>(theme);
        EXPECT_EQ(f.Part("Legs"), "Bobblehead/bobblehead_legs");
    }
}

TEST(SportMascot, TheOnboardingTicketsEndTheFlowAndTakeTheFigureAway) {
    Figure f;
    PlayerDataObject& profile = f.game.PlayerData();
    const int tickets = profile.tickets;
    f.mascot->ShowBubble(1);
    EXPECT_TRUE(f.figure->Find("Bubbles/Bubble")->ActiveSelf());
    f.mascot->OnClickAddTickets();
    // Compared with the count read before the click, so the test does not depend on how many
    // tickets a profile starts with.
    EXPECT_EQ(profile.tickets, tickets + 5);
    EXPECT_EQ(profile.gamePhase, GamePhase::CasinoSpin);
    EXPECT_FALSE(f.figure->ActiveSelf());
}

}  // namespace
}  // namespace kelto
