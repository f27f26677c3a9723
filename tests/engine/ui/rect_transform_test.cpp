/*
 * Checks that anchors, pivots and offsets resolve to the right rectangles in windows of several
 * shapes. One YAML screen is rebuilt for each window size; its canvas size is compared first, and
 * the expected rectangles are then derived from that size. A second test covers the scale of a
 * canvas that weighs width and height equally.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

// The sides come out of float arithmetic, so they are compared within 0.001.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << what;
}

constexpr const char* Screen = R"(
Canvas: {}
children:
  Stretched:
    RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -10]}
    children:
      Half:
        RectTransform: {anchorMin: [0, 0], anchorMax: [0.5, 1], pivot: [0, 0], sizeDelta: [0, 0], anchoredPosition: [2, 3]}
  Corner:
    RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-5, -5], sizeDelta: [50, 30]}
)";

TEST(RectTransform, AnchorsAndPivotsFollowTheWindowsShape) {
    struct Case {
        Vec2 window;
        Vec2 canvas;
    };
    // The wide design keeps its height on wider screens; squarer screens get the squarer design.
    for (const Case& c : {Case{{908, 510}, {454, 255}}, Case{{1280, 720}, {1280.f * 255 / 720, 255}},
                          Case{{1024, 768}, {408, 306}}, Case{{2400, 1080}, {2400.f * 255 / 1080, 255}}}) {
        UiStage stage(c.window);
        SceneObject& screen = stage.Build(Screen);
        // The four window widths differ, so the width alone tells the cases apart in a message.
        const std::string what = std::to_string(c.window.x);
        EXPECT_NEAR(screen.Get<Canvas>()->Size().x, c.canvas.x, 1e-3f) << what;
        EXPECT_NEAR(screen.Get<Canvas>()->Size().y, c.canvas.y, 1e-3f) << what;
        const Vec2 size = c.canvas;

        // Full anchors with a sizeDelta of -20 by -10 leave 10 free at the left and right and 5 at
        // the top and bottom.
        ExpectRect(screen.Find("Stretched")->Get<RectTransform>()->WorldRect(), {{10, 5}, {size.x - 10, size.y - 5}},
                   "stretched " + what);
        // On the 454 x 255 canvas the parent is 434 wide, so the half is 217 and, moved by 2, runs
        // from 12 to 229. Moved up by 3, its top is at 253, above the parent's 250.
        ExpectRect(screen.Find("Stretched/Half")->Get<RectTransform>()->WorldRect(),
                   {{12, 8}, {10 + (size.x - 20) / 2 + 2, size.y - 5 + 3}}, "half " + what);
        ExpectRect(screen.Find("Corner")->Get<RectTransform>()->WorldRect(),
                   {{size.x - 55, size.y - 35}, {size.x - 5, size.y - 5}}, "corner " + what);
        // The rectangle is kept about the pivot, in the object's own space.
        ExpectRect(screen.Find("Corner")->Get<RectTransform>()->GetRect(), {{-50, -30}, {0, 0}}, "own " + what);
        SceneObject::DestroyImmediately(screen);
    }
}

TEST(RectTransform, AHalfwayMatchBlendsWidthAndHeight) {
    UiStage stage({908, 1020});  // a tall screen: neither side of the design is kept whole
    SceneObject& screen = stage.Build("Canvas: {match: 0.5}\n");
    const Vec2 reference = Canvas::ReferenceSize({908, 1020});
    // A match of 0.5 gives the geometric mean of the two ratios, not their average: ratios of 2
    // and 4 would make about 2.83 rather than 3.
    const float scale = std::sqrt(908 / reference.x * 1020 / reference.y);
    EXPECT_NEAR(screen.Get<Canvas>()->Scale(), scale, 1e-4f);
    EXPECT_NEAR(screen.Get<Canvas>()->Size().y, 1020 / scale, 1e-3f);
}

}  // namespace
}  // namespace kelto
