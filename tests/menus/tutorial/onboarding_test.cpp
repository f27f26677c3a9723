/*
 * Checks the two helpers that point the player at something on the hub: arrows beside a target,
 * and a dark layer with the target lifted above it. Both look at whether the target is active, but
 * an arrow is destroyed when its target goes, while the layer keeps an inactive object waiting.
 * The layer applies changes in its own frame, so the tests run frames between a call and its
 * result.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/menu_boot.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "menus/tutorial/onboarding_black_layer.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// Finds an object below the menu handler's own. The result is dereferenced without a check, so the
// path must exist.
SceneObject& Button(const char* path) {
    return *World::FindObjectOfType<MenuHandler>()->Owner().Find(path);
}

TEST(FirstTimeFlowHighlighter, AnArrowStandsOffItsTargetTurnedToItAndGoesWithIt) {
    MenuBoot boot;
    MenuBoot::Seconds(1);
    FirstTimeFlowHighlighter& arrows = *FirstTimeFlowHighlighter::Instance();
    SceneObject& settings = Button("Screens/GameModes/Settings");
    arrows.Highlight(nullptr);
    EXPECT_TRUE(arrows.Highlights().empty());

    // The direction (0, -1) times the distance -20 gives an offset of (0, 20): the arrow stands
    // above the target and is turned by 90 degrees to point down at it.
    arrows.Highlight(&settings, 0, -1, -20);
    ASSERT_EQ(arrows.Highlights().size(), 1u);
    SceneObject& arrow = *arrows.Highlights().front();
    EXPECT_EQ(arrow.Parent(), &Button("Arrows")) << "the menu canvas's second child holds them";
    EXPECT_FLOAT_EQ(arrow.Get<ArrowHighlight>()->Angle(), 90);
    MenuBoot::Frames(2);
    // At rest the arrow stands 20 above the target; the bounce adds at most its amplitude, downwards.
    const Vec3 offset = arrow.Find("Arrow")->Position() - settings.Position();
    EXPECT_NEAR(offset.x, 0, 0.01f);
    EXPECT_LE(offset.y, 20.01f);
    // The bounce may be at any point when it is sampled, so heights from 20 down to about 16 are
    // accepted.
    EXPECT_GE(offset.y, 15.9f);

    Ref<SceneObject> gone(arrow);
    // Switching the target off destroys its arrow for good; a new Highlight call is needed to get
    // one back.
    settings.SetActive(false);
    MenuBoot::Frames(2);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(arrows.Highlights().empty());
    settings.SetActive(true);
    MenuBoot::Frames(2);
    EXPECT_TRUE(arrows.Highlights().empty()) << "it does not come back";

    arrows.Highlight(&settings);
    arrows.Highlight(&Button("Screens/GameModes/Cards/Missions"));
    arrows.ResetHighlight();
    // The reset empties the list at once, for both targets, with no frame run in between.
    EXPECT_TRUE(arrows.Highlights().empty());
}

TEST(OnboardingBlackLayerV2, ItDimsOnlyWhileSomethingActiveIsLiftedAboveIt) {
    MenuBoot boot;
    OnboardingBlackLayerV2& layer = *OnboardingBlackLayerV2::Instance();
    const auto& dim = *layer.Get<UiImage>();
    SceneObject& missions = Button("Screens/GameModes/Cards/Missions");
    SceneObject& hidden = Button("Screens/MainMenu2/Back");
    ASSERT_FALSE(hidden.ActiveInHierarchy());

    layer.AddToHighlight(hidden);
    MenuBoot::Frames(2);
    EXPECT_FALSE(dim.Enabled()) << "an inactive object waits and dims nothing";

    layer.AddToHighlight(missions);
    EXPECT_EQ(missions.Get<Canvas>(), nullptr) << "lifting waits for the layer's frame";
    MenuBoot::Frames(1);
    ASSERT_NE(missions.Get<Canvas>(), nullptr);
    // Lifting gives the object a canvas of its own, sorted one above the layer's, so it is drawn
    // over the dimming.
    EXPECT_EQ(missions.Get<Canvas>()->sortOrder, layer.Get<Canvas>()->sortOrder + 1);
    EXPECT_TRUE(dim.Enabled());

    layer.ResetHighlight();
    MenuBoot::Frames(1);
    // The canvas that was added for lifting is taken off again, which puts the object back in its
    // usual drawing order.
    EXPECT_EQ(missions.Get<Canvas>(), nullptr);
    EXPECT_FALSE(dim.Enabled());
    // The count covers the hidden object as well, so the reset also drops what was still waiting
    // to become active.
    EXPECT_EQ(layer.Highlighted(), 0);
}

}  // namespace
}  // namespace kelto
