/*
 * Checks how canvas groups, canvas sorting and rectangle masks decide what is drawn, how strongly,
 * and what the pointer can hit. The tests build a screen from YAML text on a UiStage, then read
 * the result from the canvas passes, flattened to name and alpha pairs, or from a pointer hit
 * test. The last test follows a button's tint instead, and depends on drawing being switched off
 * and on again around the frames it runs.
 */
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/canvas_frame.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

/// Each shown graphic's object name and its alpha, in drawing order.
std::vector<std::pair<std::string, float>> Shown() {
    std::vector<std::pair<std::string, float>> shown;
    // Passes come in the order they are drawn, so walking them in turn gives one back-to-front
    // list across several canvases.
    for (const CanvasPass& pass : canvas_frame::Passes())
        for (const ShownGraphic& graphic : pass.graphics) shown.emplace_back(graphic.graphic->Name(), graphic.alpha);
    return shown;
}

TEST(CanvasGroup, AlphasMultiplyDownTheTreeUnlessAGroupIgnoresItsParents) {
    UiStage stage;
    stage.Build(R"(
Canvas: {}
children:
  Dim:
    RectTransform: {}
    CanvasGroup: {alpha: 0.5}
    Image: {}
    children:
      Dimmer:
        RectTransform: {}
        CanvasGroup: {alpha: 0.4}
        Image: {}
        children:
          Inside: {RectTransform: {}, Image: {}}
      Bright:
        RectTransform: {}
        CanvasGroup: {alpha: 0.8, ignoreParentGroups: true}
        Image: {}
      Off: {active: false, RectTransform: {}, Image: {}}
  Plain: {RectTransform: {}, Image: {}}
)");
    const auto shown = Shown();
    // Dimmer gets 0.5 * 0.4 = 0.2, and Inside, with no group of its own, inherits that. Bright
    // keeps 0.8 instead of 0.4 because it leaves Dim out. Off is inactive, so it must be missing
    // altogether.
    const std::vector<std::pair<std::string, float>> expected{
        {"Dim", 0.5f}, {"Dimmer", 0.2f}, {"Inside", 0.2f}, {"Bright", 0.8f}, {"Plain", 1}};
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, expected[i].first);
        EXPECT_FLOAT_EQ(shown[i].second, expected[i].second) << expected[i].first;
    }
}

TEST(CanvasGroup, ACanvasThatSortsApartDrawsByItsOrderAndOverTheOthers) {
    UiStage stage;
    stage.Build(R"(
Canvas: {sortOrder: 5}
children:
  Popup:
    RectTransform: {}
    Canvas: {overrideSorting: true, sortOrder: 10}
    children:
      Dialog: {RectTransform: {}, Image: {}}
  Below: {RectTransform: {}, Image: {}}
)");
    auto& other = Assets::Build(ContentNode::Parse("Canvas: {sortOrder: 7}\nImage: {}\n", "hud.yaml"), "Hud");
    (void)other;
    stage.Frame();
    std::vector<std::string> order;
    for (const auto& [name, alpha] : Shown()) order.push_back(name);
    // The orders 5, 7 and 10 decide, not the tree: Dialog is listed before Below, yet its canvas
    // sorts apart at 10 and so also passes over Hud at 7.
    EXPECT_EQ(order, (std::vector<std::string>{"Below", "Hud", "Dialog"}));
    // What draws on top takes the pointer.
    EXPECT_EQ(EventSystem::HitTest(stage.Pixels({227, 127}))->Name(), "Dialog");
}

TEST(CanvasGroup, MasksClipWhatTheyHoldForPointersAndLook) {
    UiStage stage;
    SceneObject& screen = stage.Build(R"(
Canvas: {}
children:
  Window:
    RectTransform: {sizeDelta: [100, 100]}
    Image: {}
    RectMask2D: {}
    children:
      Wide: {RectTransform: {sizeDelta: [300, 20]}, Image: {}, Text: {text: long}}
)");
    // The wide child sticks out of its window on both sides; outside, the pointer finds nothing.
    EXPECT_EQ(EventSystem::HitTest(stage.Pixels({227 + 40, 127.5f})), screen.Find("Window/Wide"));
    // Window spans 177 to 277 and Wide 77 to 377, so x = 307 lies on Wide but outside the mask.
    EXPECT_EQ(EventSystem::HitTest(stage.Pixels({227 + 80, 127.5f})), nullptr);
}

// Frames that are not drawn leave a button's look behind; the next picture must still show its state.
TEST(CanvasGroup, AButtonLockedWhileFramesGoUndrawnShowsLockedInTheNextPicture) {
    UiStage stage;
    SceneObject& screen = stage.Build(R"(
Canvas: {}
children:
  Panel:
    RectTransform: {}
    CanvasGroup: {}
    children:
      Go: {RectTransform: {}, Image: {color: "#ffffff"}, Button: {colors: {disabled: "#808080"}}}
)");
    auto* group = screen.Find("Panel")->Get<CanvasGroup>();
    auto* image = screen.Find("Panel/Go")->Get<Graphic>();
    ASSERT_TRUE(group && image);
    EXPECT_FLOAT_EQ(image->DrawnColor(1).r, 1);
    World::SetDrawing(false);
    group->interactable = false;
    stage.Frame();
    stage.Frame();
    World::SetDrawing(true);
    // Asked for outside a frame, as a picture of an undrawn frame is.
    (void)canvas_frame::Passes();
    // The image is white, so the red drawn is the tint itself: 0x80 is 128 / 255, about 0.502.
    EXPECT_NEAR(image->DrawnColor(1).r, 0.5f, 0.01f);
    group->interactable = true;
    stage.Frame();
    EXPECT_FLOAT_EQ(image->DrawnColor(1).r, 1);
}

}  // namespace
}  // namespace kelto
