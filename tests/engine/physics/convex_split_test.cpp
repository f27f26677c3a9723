/*
 * Tests the splitting of an outline into convex cells with a limited number of corners. Helper
 * functions generate outlines, and one parameterised test checks each result by its properties
 * instead of comparing it with a fixed list of cells. A cell must have 3 to 8 corners and no
 * reflex corner, and the areas of the cells must add up to the area of the outline. Separate tests
 * cover outlines with no area and the limit of eight corners.
 */
#include "engine/physics/convex_split.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelto {
namespace {

// Adds the cross products of neighbouring points, wrapping from the last to the first, and halves
// the sum. The result is signed: a unit square gives 1 counterclockwise and -1 clockwise.
float Area(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    return area / 2;
}

std::vector<Vec2> Star(int tips) {
    std::vector<Vec2> points;
    // Even points lie at radius 10 and odd ones at radius 4, so Star(7) has 14 corners, 7 of them
    // reflex.
    for (int i = 0; i < 2 * tips; ++i) points.push_back(Vec2::FromAngle(180.f * i / tips) * (i % 2 ? 4.f : 10.f));
    return points;
}

std::vector<Vec2> Disc(int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back(Vec2::FromAngle(360.f * i / count) * 50.f);
    return points;
}

/// A comb: a bar with teeth hanging down, many reflex corners.
std::vector<Vec2> Comb(int teeth) {
    std::vector<Vec2> points{{0, 10}};
    for (int i = 0; i < teeth; ++i) {
        const float x = i * 4.f;
        // A tooth is 1 wide and 8 deep, so Comb(6) covers 24 * 10 + 6 * 8 = 288.
        points.insert(points.end(), {{x, 0}, {x + 2, 0}, {x + 2, -8}, {x + 3, -8}, {x + 3, 0}});
    }
    points.push_back({teeth * 4.f, 0});
    points.push_back({teeth * 4.f, 10});
    return points;
}

struct Outline {
    const char* name;
    friend void PrintTo(const Outline& c, std::ostream* out) { *out << c.name; }
    std::vector<Vec2> points;
};

class SplitConvexTest : public ::testing::TestWithParam<Outline> {};

TEST_P(SplitConvexTest, CellsAreConvexSmallAndCoverTheOutline) {
    const auto& outline = GetParam().points;
    const auto cells = SplitConvex(outline, 8);
    ASSERT_FALSE(cells.empty());
    float covered = 0;
    for (const auto& cell : cells) {
        ASSERT_GE(cell.size(), 3u);
        ASSERT_LE(cell.size(), 8u);
        for (size_t i = 0; i < cell.size(); ++i) {
            const Vec2 a = cell[i], b = cell[(i + 1) % cell.size()], c = cell[(i + 2) % cell.size()];
            // The cells must run counterclockwise even if the outline was clockwise. The small
            // negative limit lets straight runs and rounding pass.
            EXPECT_GE(Cross(b - a, c - b), -1e-4f) << "a reflex corner in a cell";
        }
        covered += Area(cell);
    }
    // A gap would lower the sum and an overlap would raise it. The outline's own area can be
    // negative, hence the absolute value.
    EXPECT_NEAR(covered, std::abs(Area(outline)), 1e-3f * std::abs(Area(outline)));
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, SplitConvexTest,
    ::testing::Values(Outline{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                      Outline{"clockwise_l", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}},
                      Outline{"star", Star(7)}, Outline{"disc_of_40", Disc(40)}, Outline{"comb", Comb(6)},
                      Outline{"repeats_and_straight_runs", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitConvex, FewerThanThreeDistinctPointsGiveNothing) {
    EXPECT_TRUE(SplitConvex(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
    // These three points differ but lie on one line, so they enclose no area and give no cell
    // either.
    EXPECT_TRUE(SplitConvex(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}}).empty());
}

TEST(SplitConvex, AConvexOutlineOfEightOrFewerPointsStaysWhole) {
    EXPECT_EQ(SplitConvex(Disc(8)).size(), 1u);
    EXPECT_GE(SplitConvex(Disc(9)).size(), 2u);
}

}  // namespace
}  // namespace kelto
