/*
 * Drags a finger across a pad and checks that a separate list scrolls with it. The distance is
 * judged as a share of the screen's width, not in the list's own units, and the list's own
 * horizontal dragging is off from the drag until the finger lifts.
 */
#include "ui/lists/scroll_rect_drag.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

TEST(ScrollRectDrag, ScrollsTheOtherListByTheShareOfTheScreenTheFingerCrossed) {
    UiStage stage({1000, 562});
    SceneObject& screen = stage.Build(R"(
Canvas: {}
children:
  List:
    RectTransform: {sizeDelta: [200, 80]}
    ScrollRect: {content: List/Row, vertical: false, inertia: false}
    children:
      Row: {RectTransform: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], pivot: [0, 0.5], anchoredPosition: [-100, 0], sizeDelta: [1200, 80]}}
  Pad:
    RectTransform: {anchoredPosition: [0, -90], sizeDelta: [300, 60]}
    Image: {}
    ScrollRectDrag: {RectToScroll: List, Sensitivity: 1}
)");
    auto& list = *screen.Find("List")->Get<ScrollRect>();
    const float before = list.NormalizedPosition().x;
    const Vec2 at{227, 127.5f - 90};
    // 100 pixels to the left of a 1000-pixel screen.
    const float pixels = 100 / (1000 / Canvas::ReferenceSize({1000, 562}).x);
    // The press must land on the pad, which sits 90 below the middle, and not on the list. A tenth
    // of the screen then moves the normalised position by 0.1, which for a 1200-wide row in a
    // 200-wide list is 100 units.
    stage.Down(at);
    for (int i = 1; i <= 5; ++i) stage.Move(at - Vec2{pixels * static_cast<float>(i) / 5, 0});
    EXPECT_NEAR(list.NormalizedPosition().x - before, 0.1f, 1e-3f);
    EXPECT_FALSE(list.horizontal) << "its own dragging is off meanwhile";
    stage.Up(at - Vec2{pixels, 0});
    EXPECT_TRUE(list.horizontal);
}

}  // namespace
}  // namespace kelto
