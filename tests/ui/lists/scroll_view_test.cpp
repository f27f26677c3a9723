/*
 * Exercises a snapping list of nine children built from one text, with looping switched on or off
 * by replacing a placeholder. The tests cover the mapping from children to items, jumps to an
 * index outside the list, and the course of a fast release: coasting, snapping, then resting with
 * one item centred and zoomed.
 */
#include "ui/lists/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

// Nine items 60 wide in a row, in a view 200 wide: the looping array with two copies at each end.
constexpr const char* Screen = R"(
Canvas: {}
children:
  List:
    RectTransform: {sizeDelta: [200, 80]}
    Image: {}
    ScrollView: {content: List/Row, vertical: false, looping: LOOPING, movementType: Unrestricted,
                 children: [List/Row/A, List/Row/B, List/Row/C, List/Row/D, List/Row/E, List/Row/F, List/Row/G,
                            List/Row/H, List/Row/I]}
    children:
      Row:
        RectTransform: {sizeDelta: [540, 80]}
        HorizontalLayoutGroup: {}
        children:
          A: {RectTransform: {sizeDelta: [60, 60]}, Image: {}}
          B: {RectTransform: {sizeDelta: [60, 60]}, Image: {}}
          C: {RectTransform: {sizeDelta: [60, 60]}, Image: {}}
          D: {RectTransform: {sizeDelta: [60, 60]}, Image: {}}
          E: {RectTransform: {sizeDelta: [60, 60]}, Image: {}}
          F: {RectTransform: {sizeDelta: [60, 60]}, Image: {}}
          G: {RectTransform: {sizeDelta: [60, 60]}, Image: {}}
          H: {RectTransform: {sizeDelta: [60, 60]}, Image: {}}
          I: {RectTransform: {sizeDelta: [60, 60]}, Image: {}}
)";

std::string ScreenLooping(bool looping) {
    std::string text = Screen;
    // The search is case-sensitive, so it passes over the looping key and finds the placeholder; 7
    // is the placeholder's length.
    text.replace(text.find("LOOPING"), 7, looping ? "true" : "false");
    return text;
}

TEST(ScrollView, MapsTheChildrenOfALoopingArrayToItems) {
    UiStage stage;
    auto& list = *stage.Build(ScreenLooping(true)).Find("List")->Get<ScrollView>();
    // Nine children less two copies at each end leave five items, so child i shows item (i - 2)
    // modulo 5: child 0 gives 3, child 2 gives 0 and child 8 gives 1.
    const std::vector<int> expected{3, 4, 0, 1, 2, 3, 4, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(list.GetLoopingIndex(i), expected[i]) << i;
}

TEST(ScrollView, GoingToAnIndexOutsideTheListCentresTheFirstChild) {
    // One index below the range, the first one past the last child, which is 8, and one far
    // beyond.
    for (int index : {-5, 9, 40}) {
        UiStage stage;
        SceneObject& screen = stage.Build(ScreenLooping(false));
        auto& list = *screen.Find("List")->Get<ScrollView>();
        list.GoToItemAtIndex(index);
        EXPECT_FLOAT_EQ(list.GetPanelPosition(), screen.Find("List/Row/A")->LocalPosition().x) << index;
    }
}

TEST(ScrollView, ReleasedFastItCoastsFirstThenSnapsTheNearestItemToTheCentre) {
    UiStage stage;
    SceneObject& screen = stage.Build(ScreenLooping(false));
    auto& list = *screen.Find("List")->Get<ScrollView>();
    list.GoToItemAtIndex(4);
    stage.Frame();
    const Vec2 centre{227, 127.5f};
    stage.Down(centre);
    for (int i = 1; i <= 5; ++i) stage.Move(centre - Vec2{8.f * static_cast<float>(i), 0});
    stage.Up(centre - Vec2{40, 0});
    stage.Frame();
    EXPECT_FALSE(list.Snapping()) << "still faster than the snap speed";
    // The cap of 300 frames makes a list that never settles fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 300 && (list.Snapping() || std::abs(list.Velocity().x) > 0); ++i) stage.Frame();
    stage.Frame();
    // Without looping there are no copies, so the current item's number is also its child index in
    // the row.
    const SceneObject& centred = *screen.Find("List/Row")->Child(list.CurrentItem());
    EXPECT_FLOAT_EQ(list.GetPanelPosition(), centred.LocalPosition().x);
    EXPECT_GT(list.CurrentItem(), 4) << "the finger moved the list on";
    // That is 29 of 30 equal steps from 0.5 towards 1.2, about 1.1767, so the zoom rests one step
    // short of the full value.
    EXPECT_NEAR(centred.LocalScale().x, 0.5f + 29 * 0.7f / 30, 1e-4f) << "the centred item is zoomed";
}

}  // namespace
}  // namespace kelto
