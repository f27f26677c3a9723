/*
 * Checks the triangles that Mesh builds for lines, polygons and trails by asking which points they
 * cover, so most expectations hold however the shape is cut up. The tests share one
 * point-in-triangle helper that looks at x and y alone. Vertex and index counts, texture
 * coordinates and colours are checked directly where coverage can't show them.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelto {
namespace {

bool Covers(const Mesh& mesh, Vec2 p) {
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        Vec2 a = mesh.vertices[mesh.indices[t]].position.XY();
        Vec2 b = mesh.vertices[mesh.indices[t + 1]].position.XY();
        Vec2 c = mesh.vertices[mesh.indices[t + 2]].position.XY();
        float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
        // Mixed signs put p outside the triangle. A zero lies on an edge and counts as inside, and
        // either winding passes.
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

TEST(Mesh, LineIsRoundAtItsJoinsAndEndsAndNoWiderThanAsked) {
    // A right-angled turn at (10, 0), 2 units wide.
    std::vector<Vec2> path{{0, 0}, {10, 0}, {10, 10}};
    for (bool leftTurn : {true, false}) {
        std::vector<Vec2> points = path;
        if (!leftTurn) {
            for (Vec2& p : points) p.y = -p.y;
        }
        Mesh line = Mesh::Line(points, 2, colors::White);
        float outside = leftTurn ? -1.f : 1.f;  // the outer side of the corner, in y
        struct Probe {
            Vec2 at;
            bool covered;
            std::string what;
        };
        const Probe probes[] = {
            {{5, 0.9f}, true, "beside the first segment"},
            {{5, 1.1f}, false, "beyond the width"},
            {Vec2{10, 0} + Vec2{0.6f, 0.6f * outside}, true, "the outer corner's round"},
            {Vec2{10, 0} + Vec2{0.75f, 0.75f * outside}, false, "past the outer corner's round"},
            {{-0.9f, 0}, true, "the round start"},
            {{-0.75f, 0.75f}, false, "past the round start"},
        };
        for (const Probe& probe : probes) EXPECT_EQ(Covers(line, probe.at), probe.covered) << probe.what << leftTurn;
    }
}

TEST(Mesh, PolygonTilesItsTextureByPosition) {
    std::vector<Vec2> outline{{0, 0}, {32, 0}, {32, 8}, {16, 4}, {0, 8}};
    Mesh ground = Mesh::Polygon(outline, {16, 8});
    ASSERT_EQ(ground.vertices.size(), outline.size());
    EXPECT_EQ(ground.indices.size(), 9u);
    // Position (32, 8) over a tile of 16 by 8 gives (2, 1).
    EXPECT_EQ(ground.vertices[2].uv, (Vec2{2, 1}));
    EXPECT_TRUE(Covers(ground, {8, 2}));
    // In the notch above the inward corner at (16, 4), which a convex fan would fill.
    EXPECT_FALSE(Covers(ground, {16, 6}));
}

TEST(Mesh, TrailNarrowsAndFadesAlongItsPoints) {
    std::vector<Vec2> points{{0, 0}, {10, 0}, {20, 0}};
    std::vector<float> widths{4, 2, 0};
    std::vector<Color> colours{colors::White, colors::White.WithAlpha(0.5f), colors::Clear};
    Mesh trail = Mesh::Trail(points, widths, colours);
    // Half the width here is 1.9, between 2 and 1; at x = 15 it is 0.5.
    EXPECT_TRUE(Covers(trail, {1, 1.7f}));
    EXPECT_FALSE(Covers(trail, {15, 1.2f}));
    // Vertices come in pairs, so index 2 belongs to the second point.
    EXPECT_EQ(trail.vertices[2].color.a, 0.5f);
    EXPECT_EQ(trail.indices.size(), 12u);
}

}  // namespace
}  // namespace kelto
