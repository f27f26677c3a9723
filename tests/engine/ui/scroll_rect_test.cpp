#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

// A list 300 high in a view 100 high, its top at the view's top; each row is a button.
constexpr const char* Screen = R"(
Canvas: {}
children:
  List:
    RectTransform: {sizeDelta: [200, 100]}
    Image: {}
    RectMask2D: {}
    ScrollRect: {content: List/Rows, horizontal: false, movementType: MOVEMENT}
    children:
      Rows:
        RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 300]}
        VerticalLayoutGroup: {controlChildWidth: true, childForceExpandWidth: true}
        children:
          Row1: {RectTransform: {sizeDelta: [0, 100]}, Image: {}, Button: {}}
          Row2: {RectTransform: {sizeDelta: [0, 100]}, Image: {}, Button: {}}
          Row3: {RectTransform: {sizeDelta: [0, 100]}, Image: {}, Button: {}}
)";

std::string ScreenMoving(const std::string& movement) {
    std::string text = Screen;
    text.replace(text.find("MOVEMENT"), 8, movement);
    return text;
}

constexpr Vec2 Centre{227, 127.5f};

/// Drags a finger from `from` by `by` in steps, a frame each.
void Drag(UiStage& stage, Vec2 from, Vec2 by, int steps = 10) {
    stage.Down(from);
    for (int i = 1; i <= steps; ++i) stage.Move(from + by * (static_cast<float>(i) / steps));
}

TEST(ScrollRect, ADragOnARowScrollsTheListAndTapsNoRow) {
    UiStage stage;
    SceneObject& screen = stage.Build(ScreenMoving("Elastic"));
    int taps = 0;
    for (const char* row : {"Row1", "Row2", "Row3"})
        screen.Find(std::string("List/Rows/") + row)->Get<Button>()->onClick.Add(&taps, [&taps] { ++taps; });
    auto& list = *screen.Find("List")->Get<ScrollRect>();
    EXPECT_NEAR(list.NormalizedPosition().y, 1, 1e-4f);  // at the top

    Drag(stage, Centre, {0, 100});
    EXPECT_TRUE(list.Dragging());
    stage.Up(Centre + Vec2{0, 100});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(list.Dragging());
    // Moved up with the finger, then a little on by its speed.
    const float moved = screen.Find("List/Rows")->Get<RectTransform>()->anchoredPosition.y;
    EXPECT_GE(moved, 100);
    EXPECT_GT(list.Velocity().y, 0);
    for (int i = 0; i < 120; ++i) stage.Frame();
    EXPECT_EQ(list.Velocity().y, 0);  // coasted to a stop
    EXPECT_LE(screen.Find("List/Rows")->Get<RectTransform>()->anchoredPosition.y,
              200.5f);  // back inside, after any overshoot
    EXPECT_LT(list.NormalizedPosition().y, 0.5f);
    // The rows were laid out one under another, the full width of the list.
    EXPECT_FLOAT_EQ(screen.Find("List/Rows/Row2")->Get<RectTransform>()->Size().x, 200);
}

TEST(ScrollRect, PulledPastItsEndItFollowsLessAndSpringsBackOrStops) {
    struct Case {
        const char* movement;
        float heldLow, heldHigh;  // where a drag of 80 down past the top holds the content
        float after;              // where it rests once let go
    };
    // Elastic content follows the finger less the further it is pulled.
    for (const Case& c : {Case{"Elastic", -75, -5, 0}, Case{"Clamped", 0, 0, 0}, Case{"Unrestricted", -80, -80, -80}}) {
        UiStage stage;
        SceneObject& screen = stage.Build(ScreenMoving(c.movement));
        auto& rows = *screen.Find("List/Rows")->Get<RectTransform>();
        Drag(stage, Centre, {0, -80});
        EXPECT_GE(rows.anchoredPosition.y, c.heldLow - 1e-3f) << c.movement;
        EXPECT_LE(rows.anchoredPosition.y, c.heldHigh + 1e-3f) << c.movement;
        screen.Find("List")->Get<ScrollRect>()->inertia = false;
        stage.Up(Centre + Vec2{0, -80});
        for (int i = 0; i < 120; ++i) stage.Frame();
        EXPECT_NEAR(rows.anchoredPosition.y, c.after, 0.5f) << c.movement;
        SceneObject::DestroyImmediately(screen);
    }
}

TEST(ScrollRect, TheWheelOverTheListScrollsItAndStopsAtItsEnds) {
    UiStage stage;
    SceneObject& screen = stage.Build(ScreenMoving("Elastic"));
    auto& rows = *screen.Find("List/Rows")->Get<RectTransform>();
    screen.Find("List")->Get<ScrollRect>()->scrollSensitivity = 30;
    const auto turn = [&](Vec2 at, float notches) {
        stage.Frame([&](Input& in) {
            in.SetMousePosition(stage.Pixels(at));
            in.ScrollWheel({0, notches});
        });
    };
    // Towards the player shows what is below, over a row as over the list's own face.
    turn(Centre, -2);
    EXPECT_NEAR(rows.anchoredPosition.y, 60, 1e-3f);
    turn(Centre + Vec2{0, 40}, -1);
    EXPECT_NEAR(rows.anchoredPosition.y, 90, 1e-3f);
    // Never past the end, and back up all the way.
    turn(Centre, -20);
    EXPECT_NEAR(rows.anchoredPosition.y, 200, 1e-3f);
    turn(Centre, 3);
    EXPECT_NEAR(rows.anchoredPosition.y, 110, 1e-3f);
    turn(Centre, 20);
    EXPECT_NEAR(rows.anchoredPosition.y, 0, 1e-3f);
    // Away from the list, the wheel moves nothing.
    turn(Centre + Vec2{0, 100}, -2);
    for (int i = 0; i < 30; ++i) stage.Frame();
    EXPECT_NEAR(rows.anchoredPosition.y, 0, 1e-3f);
}

TEST(ScrollRect, SettingTheNormalizedPositionMovesTheContent) {
    UiStage stage;
    SceneObject& screen = stage.Build(ScreenMoving("Clamped"));
    auto& list = *screen.Find("List")->Get<ScrollRect>();
    list.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(screen.Find("List/Rows")->Get<RectTransform>()->anchoredPosition.y, 200, 1e-3f);
    list.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(screen.Find("List/Rows")->Get<RectTransform>()->anchoredPosition.y, 100, 1e-3f);
    EXPECT_NEAR(list.NormalizedPosition().y, 0.5f, 1e-4f);
}

// A list shown for the first time has rectangles of no layout yet, its view's and its content's: it must neither
// spring back nor coast on them. Its content, put in place while hidden, stays there once laid out.
TEST(ScrollRect, AListShownForTheFirstTimeStaysWhereItWasPut) {
    UiStage stage;
    SceneObject& screen = stage.Build(R"(
Canvas: {}
children:
  List:
    active: false
    RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
    ScrollRect: {content: List/Tree, horizontal: false, movementType: Elastic}
    children:
      Tree:
        at: [0, -127.5]
        RectTransform: {sizeDelta: [400, 1000]}
)");
    SceneObject& list = *screen.Find("List");
    auto& tree = *screen.Find("List/Tree")->Get<RectTransform>();
    tree.anchoredPosition = {0, 300};
    list.SetActive(true);
    for (int i = 0; i < 120; ++i) stage.Frame();
    EXPECT_NEAR(tree.anchoredPosition.y, 300, 1e-3f);
    EXPECT_EQ(list.Get<ScrollRect>()->Velocity().y, 0);
}

}  // namespace
}  // namespace kelto
