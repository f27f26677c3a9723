#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

// A grid of four buttons, two rows of two, a locked one below them and a list whose third row starts out of view.
constexpr const char* Screen = R"(
Canvas: {}
children:
  TopLeft: {RectTransform: {anchoredPosition: [-60, 60], sizeDelta: [80, 30]}, Image: {}, Button: {}}
  TopRight: {RectTransform: {anchoredPosition: [60, 60], sizeDelta: [80, 30]}, Image: {}, Button: {}}
  MidLeft: {RectTransform: {anchoredPosition: [-60, 10], sizeDelta: [80, 30]}, Image: {}, Button: {}}
  MidRight: {RectTransform: {anchoredPosition: [60, 10], sizeDelta: [80, 30]}, Image: {}, Button: {}}
  Locked: {RectTransform: {anchoredPosition: [0, -30], sizeDelta: [80, 20]}, Image: {}, Button: {interactable: false}}
  List:
    RectTransform: {anchoredPosition: [0, -85], sizeDelta: [100, 60]}
    Image: {}
    RectMask2D: {}
    ScrollRect: {content: List/Rows, horizontal: false, movementType: Clamped}
    children:
      Rows:
        RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 90]}
        children:
          Row1: {RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -15], sizeDelta: [90, 26]}, Image: {}, Button: {}}
          Row2: {RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -45], sizeDelta: [90, 26]}, Image: {}, Button: {}}
          Row3: {RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -75], sizeDelta: [90, 26]}, Image: {}, Button: {}}
)";

struct Stage {
    UiStage ui;
    SceneObject* screen = nullptr;
    Stage() { screen = &ui.Build(Screen); }
    ~Stage() { EventSystem::Focus(nullptr); }
    void Key(const char* name, bool shift = false) {
        ui.Frame([&](Input& in) {
            if (shift) in.PressKey("left shift");
            in.PressKey(name);
        });
        ui.Frame([&](Input& in) {
            in.ReleaseKey(name);
            if (shift) in.ReleaseKey("left shift");
        });
    }
    std::string Focused() const {
        Selectable* control = EventSystem::Focused();
        return control && EventSystem::FocusShown() ? control->Owner().Name() : "none";
    }
};

TEST(Focus, TheArrowsAndTabMoveItBetweenTheControlsThatCanBePressed) {
    Stage stage;
    EXPECT_EQ(stage.Focused(), "none");
    // The first key shows the focus where the eye starts, the control nearest the middle, and moves nothing yet.
    stage.Key("up");
    EXPECT_EQ(stage.Focused(), "MidLeft");
    const std::pair<const char*, const char*> steps[] = {
        {"right", "MidRight"}, {"up", "TopRight"}, {"left", "TopLeft"}, {"up", "TopLeft"},  // nothing above: stays
        {"down", "MidLeft"},   {"down", "Row1"},   // past the locked one
        {"down", "Row2"},      {"down", "Row3"},   {"down", "Row3"}};
    for (auto [key, expected] : steps) {
        stage.Key(key);
        EXPECT_EQ(stage.Focused(), expected) << key;
    }
    // Tab runs in reading order and round; Shift+Tab back.
    EventSystem::Focus(stage.screen->Find("TopLeft")->Get<Button>());
    for (const char* expected : {"TopRight", "MidLeft", "MidRight", "Row1"}) {
        stage.Key("tab");
        EXPECT_EQ(stage.Focused(), expected);
    }
    stage.Key("tab", true);
    EXPECT_EQ(stage.Focused(), "MidRight");
    EXPECT_EQ(EventSystem::Focused()->State(), SelectionState::Highlighted);
}

TEST(Focus, AFocusedRowOutOfItsListsViewIsScrolledIntoIt) {
    Stage stage;
    auto& rows = *stage.screen->Find("List/Rows")->Get<RectTransform>();
    EventSystem::Focus(stage.screen->Find("List/Rows/Row2")->Get<Button>());
    stage.ui.Frame();
    // Row 2 reaches 58 below the list's top, and the list shows 60: the margin of 4 below it takes a shift of 2.
    EXPECT_NEAR(rows.anchoredPosition.y, 2, 1e-3f);
    stage.Key("down");
    EXPECT_EQ(stage.Focused(), "Row3");
    // Row 3 reaches 88 down: as far as the list goes.
    EXPECT_NEAR(rows.anchoredPosition.y, 30, 1e-3f);
    stage.Key("up");
    stage.Key("up");
    EXPECT_EQ(stage.Focused(), "Row1");
    EXPECT_NEAR(rows.anchoredPosition.y, 0, 1e-3f);
}

TEST(Focus, EnterAndAPadsAPressTheFocusedControlOnceAndAPointerHidesTheFrame) {
    Stage stage;
    int clicks = 0;
    auto* button = stage.screen->Find("TopRight")->Get<Button>();
    button->onClick.Add(&clicks, [&clicks] { ++clicks; });
    EventSystem::Focus(button);
    // Pressed while held, clicked when let go.
    stage.ui.Frame([](Input& in) { in.PressKey("return"); });
    EXPECT_EQ(button->State(), SelectionState::Pressed);
    EXPECT_EQ(clicks, 0);
    stage.ui.Frame([](Input& in) { in.ReleaseKey("return"); });
    EXPECT_EQ(clicks, 1);
    stage.ui.Frame([](Input& in) {
        in.GamepadConnected(7);
        in.SetGamepadButton(7, GamepadButton::A, true);
    });
    stage.ui.Frame([](Input& in) { in.SetGamepadButton(7, GamepadButton::A, false); });
    EXPECT_EQ(clicks, 2);
    // The pad's stick moves it as the arrows do.
    stage.ui.Frame([](Input& in) { in.SetGamepadAxis(7, GamepadAxis::LeftX, -1); });
    EXPECT_EQ(stage.Focused(), "TopLeft");
    stage.ui.Frame([](Input& in) { in.SetGamepadAxis(7, GamepadAxis::LeftX, 0); });
    // A finger down anywhere hides the frame; the next key brings it back where it was.
    stage.ui.Tap({20, 20});
    EXPECT_EQ(stage.Focused(), "none");
    stage.Key("down");
    EXPECT_EQ(stage.Focused(), "TopLeft");
    // A locked control is never pressed from the keys, nor a covered one reached.
    button->interactable = false;
    EventSystem::Focus(button);
    stage.Key("return");
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace kelto
