/*
 * Checks Triangulate by geometry rather than by expected index lists. The indices are read three
 * at a time, and the triangles must wind counter-clockwise, have their centroids inside and add up
 * to the outline's own area, which the helpers here work out separately. Outlines without area
 * must give nothing, while one that crosses itself must still give something.
 */
#include "engine/render/triangulate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelto {
namespace {

// The sum is positive for a counter-clockwise outline and negative for a clockwise one. Taking
// points relative to the first keeps the products small for an outline near 200000, where float
// would lose the digits.
float TwiceArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        twice += Cross(outline[j] - outline[0], outline[i] - outline[0]);
    }
    return twice;
}

bool Inside(Vec2 p, const std::vector<Vec2>& outline) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        Vec2 a = outline[j], b = outline[i];
        // The ends must lie on different sides of p.y, so a level edge is dropped before it could
        // divide by zero. Each crossing to the right of p flips the answer.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

// Comb(6) has 26 points: two along the base, then four per tooth from right to left, with notches
// from y = 50 down to 5.
std::vector<Vec2> Comb(int teeth) {
    std::vector<Vec2> outline{{0, 0}, {teeth * 20.f, 0}};
    for (int t = teeth - 1; t >= 0; --t) {
        outline.push_back({t * 20.f + 15, 50});
        outline.push_back({t * 20.f + 10, 5});
        outline.push_back({t * 20.f + 5, 50});
        outline.push_back({t * 20.f, 50});
    }
    outline.pop_back();
    outline.push_back({0, 50});
    return outline;
}

std::vector<Vec2> Moved(std::vector<Vec2> outline, Vec2 by) {
    for (Vec2& p : outline) p += by;
    return outline;
}

std::vector<Vec2> Reversed(std::vector<Vec2> outline) {
    return {outline.rbegin(), outline.rend()};
}

TEST(Triangulate, FillsConcaveOutlinesExactlyWithCounterClockwiseTrianglesInside) {
    // The bowl runs clockwise and its reverse counter-clockwise; triangles must come out
    // counter-clockwise from both.
    std::vector<Vec2> bowl{{-325, -100}, {-40, -100}, {-40, -400}, {40, -400},
                           {40, -100},   {325, -100}, {325, -450}, {-325, -450}};
    std::vector<Vec2> spiral{{0, 0}, {10, 0}, {10, 10}, {2, 10}, {2, 4}, {6, 4},
                             {6, 6}, {4, 6},  {4, 8},   {8, 8},  {8, 2}, {0, 2}};
    struct Case {
        std::string name;
        std::vector<Vec2> outline;
    };
    const Case cases[] = {
        {"L shape", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"ground with a pit", bowl},
        {"ground clockwise", Reversed(bowl)},
        {"comb", Comb(6)},
        {"spiral", spiral},
        {"collinear runs", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {1.5f, 1}, {0, 2}, {0, 1}}},
        {"repeated points", {{0, 0}, {0, 0}, {5, 0}, {5, 5}, {5, 5}, {2, 2}, {0, 5}, {0, 0}}},
        {"far from the origin", Moved(Comb(3), {200000, -200000})},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> triangles = Triangulate(c.outline);
        ASSERT_EQ(triangles.size() % 3, 0u) << c.name;
        float covered = 0;
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            ASSERT_LT(triangles[t + 2], c.outline.size()) << c.name;
            Vec2 a = c.outline[triangles[t]], b = c.outline[triangles[t + 1]], d = c.outline[triangles[t + 2]];
            float twice = Cross(b - a, d - a);
            EXPECT_GT(twice, 0) << c.name << ": triangle " << t / 3 << " is not counter-clockwise";
            covered += twice;
            EXPECT_TRUE(Inside((a + b + d) / 3, c.outline)) << c.name << ": triangle " << t / 3 << " lies outside";
        }
        // The sum is negative for clockwise outlines, hence the abs. The L shape gives 12, so its
        // tolerance is 0.0012.
        float area = std::abs(TwiceArea(c.outline));
        EXPECT_NEAR(covered, area, area * 1e-4f) << c.name;
    }
}

TEST(Triangulate, GivesNothingForOutlinesWithoutArea) {
    const std::vector<Vec2> cases[] = {
        {}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{1, 1}, {1, 1}, {1, 1}}};
    for (const auto& outline : cases) EXPECT_TRUE(Triangulate(outline).empty()) << outline.size() << " points";
}

TEST(Triangulate, StillCoversAnOutlineThatCrossesItself) {
    // The two lobes wind opposite ways and cancel to a signed area of 0, yet there is something to
    // fill.
    std::vector<Vec2> bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    std::vector<std::uint32_t> triangles = Triangulate(bowtie);
    EXPECT_FALSE(triangles.empty());
    EXPECT_EQ(triangles.size() % 3, 0u);
}

}  // namespace
}  // namespace kelto
