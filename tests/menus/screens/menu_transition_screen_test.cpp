/*
 * Runs the cover and reveal routines of the transition screen by hand and samples the overlay at
 * chosen times. The cover switches the overlay on and leaves it on, and the reveal fades it and
 * then switches it off. Both work on the same overlay, so a later routine has to stop an earlier
 * one from finishing its work.
 */
#include "menus/screens/menu_transition_screen.h"

#include <gtest/gtest.h>

#include "core/localization/localization_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// An empty component that owns the routines. It sits on an object of its own, apart from the
// overlay that they switch on and off.
struct Host : Component {};

TEST(MenuTransitionScreen, ItCoversWithATipAndStaysUntilTheRevealSwitchesItOff) {
    MenuBoot boot;
    auto* screen = World::FindObjectOfType<MenuTransitionScreen>(true);
    ASSERT_NE(screen, nullptr);
    MenuBoot::Seconds(1);
    EXPECT_FALSE(screen->Owner().ActiveSelf()) << "the start's cover went away";
    SceneObject& overlay = screen->Owner();
    auto& host = SceneObject::Create("Host").Add<Host>();

    RoutineHandle cover = host.Start(screen->GetTransitionOutRoutine());
    // The overlay is on before any frame has run, so the first part of the routine runs inside
    // Start.
    EXPECT_TRUE(overlay.ActiveSelf());
    MenuBoot::Seconds(1);
    EXPECT_FALSE(cover.Running());
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_FLOAT_EQ(overlay.Find("Curtain")->Get<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(overlay.Find("Curtain")->Get<CanvasGroup>()->blocksRaycasts) << "the cover takes the touches";
    const std::string tip = overlay.Find("Tip/Label")->Get<Text>()->text;
    const LocalizationManager& texts = *LocalizationManager::Instance();
    // Any of the four tips will do, compared in the language now loaded.
    bool known = false;
    for (const char* key : {"tip_jump", "tip_flip", "tip_sudden_death", "tip_upgrade"})
        known |= tip == texts.GetString(key);
    EXPECT_TRUE(known) << tip;

    RoutineHandle reveal = host.Start(screen->GetTransitionInRoutine());
    // It stands a quarter second before it opens.
    MenuBoot::Seconds(0.2f);
    // At 0.2 seconds the quarter second is not over, so the curtain is still opaque and takes
    // touches; the next step reaches 0.3.
    EXPECT_FLOAT_EQ(overlay.Find("Curtain")->Get<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(overlay.Find("Curtain")->Get<CanvasGroup>()->blocksRaycasts);
    // Once it opens it only fades, and a tap reaches the screen behind it.
    MenuBoot::Seconds(0.1f);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_FALSE(overlay.Find("Curtain")->Get<CanvasGroup>()->blocksRaycasts);
    MenuBoot::Seconds(1);
    EXPECT_FALSE(reveal.Running());
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST(MenuTransitionScreen, ANewerTransitionTakesOverFromTheOneBefore) {
    MenuBoot boot;
    auto* screen = World::FindObjectOfType<MenuTransitionScreen>(true);
    auto& host = SceneObject::Create("Host").Add<Host>();
    RoutineHandle reveal = host.Start(screen->GetTransitionInRoutine());
    RoutineHandle cover = host.Start(screen->GetTransitionOutRoutine());
    // Long enough for a reveal to run to its end, so an older one still at work would have
    // switched the overlay off by now.
    MenuBoot::Seconds(1.5f);
    EXPECT_FALSE(reveal.Running());
    EXPECT_FALSE(cover.Running());
    EXPECT_TRUE(screen->Owner().ActiveSelf()) << "the older reveal must not switch the newer cover off";
}

}  // namespace
}  // namespace kelto
