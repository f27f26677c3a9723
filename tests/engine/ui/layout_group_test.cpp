/*
 * Checks where layout groups put their children, by comparing each child's rectangle, printed as
 * text, with a worked-out string. Screen writes the YAML for one group with four children, one of
 * them inactive; the stage builds it, and Placed reads the rectangles back in the group's own
 * space, where y grows upwards. The text must match exactly, so a new case needs numbers that
 * floats hold without rounding.
 */
#include "engine/ui/layout_group.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

/// The children's rectangles in their group's space, as "x y w h".
std::vector<std::string> Placed(SceneObject& group) {
    std::vector<std::string> placed;
    const Matrix toGroup = group.WorldToLocal();
    for (SceneObject* child : group.Children()) {
        // Hidden stands between B and C, so three strings come back for four children, and a gap
        // before C would show that it had been given a slot.
        if (!child->ActiveInHierarchy()) continue;
        const Rect r = child->Get<RectTransform>()->WorldRect();
        const Vec2 at = toGroup.Point(Vec3(r.min)).XY();
        // Only the corner is converted; width and height stay in world units, which agree with the
        // group's as long as nothing is scaled.
        placed.push_back(fmt::format("{} {} {} {}", at.x, at.y, r.Width(), r.Height()));
    }
    return placed;
}

// A group 200 x 100 (its space from -100, -50 to 100, 50), with three children of 40 x 20 unless a case says.
std::string Screen(const std::string& group, const std::string& second = "") {
    // The second text is spliced inside B's braces, so it must start with a comma.
    return "Canvas: {}\nchildren:\n  Group:\n    RectTransform: {sizeDelta: [200, 100]}\n    " + group +
           "\n    children:\n"
           "      A: {RectTransform: {sizeDelta: [40, 20]}}\n"
           "      B: {RectTransform: {sizeDelta: [40, 20]}" +
           second +
           "}\n"
           "      Hidden: {active: false, RectTransform: {sizeDelta: [40, 20]}}\n"
           "      C: {RectTransform: {sizeDelta: [40, 20]}}\n";
}

TEST(LayoutGroup, GroupsPlaceTheirActiveChildren) {
    struct Case {
        const char* what;
        std::string screen;
        std::vector<std::string> placed;
    };
    // In the first case x starts at -100 + 10 = -90 and steps by 40 + 5, and y is 50 - 4 - 20 =
    // 26. In the flexible row A and C have no preferred width, so they shrink to 0 and B gets the
    // whole 200. In the last grid three cells and two gaps take 170, a fourth cell would need 230,
    // and half of the 30 left over moves the start to -85.
    const Case cases[] = {
        {"a row from the top left, padded and spaced",
         Screen("HorizontalLayoutGroup: {spacing: 5, padding: {left: 10, top: 4}}"),
         {"-90 26 40 20", "-45 26 40 20", "0 26 40 20"}},
        {"a row centred as a block",
         Screen("HorizontalLayoutGroup: {spacing: 10, childAlignment: MiddleCenter}"),
         {"-70 -10 40 20", "-20 -10 40 20", "30 -10 40 20"}},
        {"a column from the bottom right",
         Screen("VerticalLayoutGroup: {childAlignment: LowerRight}"),
         {"60 -10 40 20", "60 -30 40 20", "60 -50 40 20"}},
        {"a column that sizes its children to its width",
         Screen("VerticalLayoutGroup: {controlChildWidth: true, childForceExpandWidth: true, padding: {left: 5, "
                "right: 5}}"),
         {"-95 30 190 20", "-95 10 190 20", "-95 -10 190 20"}},
        {"a row whose flexible child takes the room left over",
         Screen("HorizontalLayoutGroup: {controlChildWidth: true, controlChildHeight: true, childForceExpandHeight: "
                "true}",
                ", LayoutElement: {flexibleWidth: 1}"),
         {"-100 -50 0 100", "-100 -50 200 100", "100 -50 0 100"}},
        {"a grid of two columns",
         Screen("GridLayoutGroup: {cellSize: [30, 30], spacing: [10, 5], constraint: FixedColumnCount, "
                "constraintCount: 2}"),
         {"-100 20 30 30", "-60 20 30 30", "-100 -15 30 30"}},
        {"a grid that fits as many columns as it can, centred",
         Screen("GridLayoutGroup: {cellSize: [50, 30], spacing: [10, 0], childAlignment: UpperCenter}"),
         {"-85 20 50 30", "-25 20 50 30", "35 20 50 30"}},
    };
    for (const Case& c : cases) {
        UiStage stage;
        SceneObject& screen = stage.Build(c.screen);
        EXPECT_EQ(Placed(*screen.Find("Group")), c.placed) << c.what;
        SceneObject::DestroyImmediately(screen);
    }
}

TEST(LayoutGroup, AChildThatIgnoresLayoutKeepsItsOwnPlace) {
    UiStage stage;
    SceneObject& screen = stage.Build(Screen("HorizontalLayoutGroup: {}", ", LayoutElement: {ignoreLayout: true}"));
    // B stays centred by its own anchors, and C follows A directly at -100 + 40 = -60, as if B
    // were not there.
    EXPECT_EQ(Placed(*screen.Find("Group")),
              (std::vector<std::string>{"-100 30 40 20", "-20 -10 40 20", "-60 30 40 20"}));
}

}  // namespace
}  // namespace kelto
