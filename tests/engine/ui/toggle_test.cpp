/*
 * Checks the two press-driven controls, toggles and sliders, by building a small screen from text
 * and touching it at computed points. The toggle test follows one tap through the group, both
 * switches, their checkmarks and the change listener. The slider test runs one press and drag over
 * several settings, then compares the fill's width with the value.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

TEST(Toggle, AGroupKeepsOneOnAndShowsItsCheckmark) {
    UiStage stage;
    SceneObject& screen = stage.Build(R"(
Canvas: {}
ToggleGroup: {}
children:
  Easy:
    RectTransform: {anchoredPosition: [-50, 0], sizeDelta: [40, 40]}
    Image: {}
    Toggle: {isOn: true, group: ., checkmark: Easy/Tick}
    children:
      Tick: {RectTransform: {}, Image: {}}
  Hard:
    RectTransform: {anchoredPosition: [50, 0], sizeDelta: [40, 40]}
    Image: {}
    Toggle: {group: ., checkmark: Hard/Tick}
    children:
      Tick: {RectTransform: {}, Image: {}}
)");
    Toggle& easy = *screen.Find("Easy")->Get<Toggle>();
    Toggle& hard = *screen.Find("Hard")->Get<Toggle>();
    std::vector<bool> changes;
    hard.onValueChanged.Add(&changes, [&changes](bool on) { changes.push_back(on); });
    EXPECT_FALSE(screen.Find("Hard/Tick")->ActiveSelf());

    // Hard is centred 50 right of the middle and 40 wide, so it spans 257 to 297 and this tap
    // lands at its centre, 277.
    stage.Tap({227 + 50, 127.5f});
    EXPECT_TRUE(hard.IsOn());
    EXPECT_FALSE(easy.IsOn());
    EXPECT_TRUE(screen.Find("Hard/Tick")->ActiveSelf());
    EXPECT_FALSE(screen.Find("Easy/Tick")->ActiveSelf());
    // Tapping the one that is on leaves it on: the group never has none.
    stage.Tap({227 + 50, 127.5f});
    EXPECT_TRUE(hard.IsOn());
    // One entry for two taps: the second changed nothing, so the listener was not called again.
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST(Slider, PressingAndDraggingAlongItSetTheValue) {
    struct Case {
        const char* slider;
        float atQuarter;  // pressed a quarter of the way along its rectangle
        float dragged;    // then dragged on past its right end
    };
    // A quarter of 0 to 10 is 2.5, which whole numbers turn into 3. Right to left, the same point
    // counts from the other end: 1 - 0.25 = 0.75, and the far right gives 0.
    for (const Case& c :
         {Case{"{maxValue: 1}", 0.25f, 1}, Case{"{minValue: 0, maxValue: 10, wholeNumbers: true}", 3, 10},
          Case{"{maxValue: 1, direction: RightToLeft}", 0.75f, 0}}) {
        UiStage stage;
        SceneObject& screen = stage.Build(std::string(R"(
Canvas: {}
children:
  Volume:
    RectTransform: {sizeDelta: [200, 20]}
    Image: {}
    Slider: )") + c.slider + R"(
    children:
      Fill: {RectTransform: {sizeDelta: [0, 0]}, Image: {}}
)");
        Slider& slider = *screen.Find("Volume")->Get<Slider>();
        slider.fillRect = screen.Find("Volume/Fill")->Get<RectTransform>();
        // The bar runs from 127 to 327, so 177 is 50 of its 200 units in, a quarter.
        stage.Down({227 - 50, 127.5f});
        EXPECT_NEAR(slider.Value(), c.atQuarter, 1e-4f) << c.slider;
        // The last step reaches 377, 50 beyond the right end, so the value has to stop at the
        // limit of its range.
        for (int i = 1; i <= 5; ++i) stage.Move({227 - 50 + i * 40.f, 127.5f});  // on past its end
        stage.Up({227 + 150, 127.5f});
        EXPECT_NEAR(slider.Value(), c.dragged, 1e-4f) << c.slider;
        stage.Frame();
        const Rect fill = screen.Find("Volume/Fill")->Get<RectTransform>()->WorldRect();
        // The fill takes the normalized share of the 200 units: the whole bar at 10 of 10, nothing
        // at 0.
        EXPECT_NEAR(fill.Width(), slider.NormalizedValue() * 200, 1e-3f) << c.slider;
        SceneObject::DestroyImmediately(screen);
    }
}

}  // namespace
}  // namespace kelto
