/*
 * Turns outlines, polylines and sprites into vertex and index lists to draw as triangles. Line,
 * Trail and AddQuad add corners through AddVertex, which hands back the index their triangles then
 * name. Line lays a separate quad along each segment and fills corners and open ends with fans,
 * while Trail shares vertices between neighbouring stretches, so width and colour blend along the
 * strip. Indices count from the start of the mesh that holds them, so joining two meshes has to
 * shift them.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/triangulate.h"

namespace kelto {
namespace {

// Round joins and ends are fans of this many triangles to a half turn, smooth at the widths lines are drawn at.
constexpr int FanStepsPerHalfTurn = 8;

std::uint32_t AddVertex(Mesh& mesh, Vec2 position, Vec2 uv, Color color) {
    mesh.vertices.push_back({position, uv, color});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// A fan around `centre` sweeping counter-clockwise from `from` through `degrees`.
void AddFan(Mesh& mesh, Vec2 centre, Vec2 from, float degrees, Color color) {
    // At least one step, so a slight turn still gets its triangle: 90 degrees takes 4, 100 takes 5
    // (4.44 rounded up), a full turn 16.
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / 180 * FanStepsPerHalfTurn)));
    std::uint32_t middle = AddVertex(mesh, centre, {0.5f, 0.5f}, color);
    std::uint32_t previous = AddVertex(mesh, centre + from, {0.5f, 0.5f}, color);
    for (int step = 1; step <= steps; ++step) {
        std::uint32_t next = AddVertex(mesh, centre + from.Rotated(degrees * step / steps), {0.5f, 0.5f}, color);
        // A negative sweep runs clockwise, so the last two corners swap and the winding stays the
        // same.
        if (degrees >= 0) {
            mesh.indices.insert(mesh.indices.end(), {middle, previous, next});
        } else {
            mesh.indices.insert(mesh.indices.end(), {middle, next, previous});
        }
        previous = next;
    }
}

// A quarter turn counter-clockwise, at length one: (3, 0) gives (0, 1).
Vec2 LeftNormal(Vec2 direction) {
    return Vec2{-direction.y, direction.x}.Normalized();
}

}  // namespace

std::optional<MeshBox> Mesh::Box() const {
    if (vertices.empty()) return std::nullopt;
    // Starts from a real vertex rather than zero, which would stretch the box of a distant mesh to
    // the origin.
    MeshBox box{vertices.front().position, vertices.front().position};
    for (const MeshVertex& v : vertices) {
        box.low = {std::min(box.low.x, v.position.x), std::min(box.low.y, v.position.y), std::min(box.low.z, v.position.z)};
        box.high = {std::max(box.high.x, v.position.x), std::max(box.high.y, v.position.y),
                    std::max(box.high.z, v.position.z)};
    }
    return box;
}

void Mesh::Append(const Mesh& other) {
    // Taken before the insert: with 4 vertices already here, the other mesh's index 2 becomes 6.
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
}

Mesh Mesh::Polygon(std::span<const Vec2> outline, Vec2 textureSize, Color color) {
    Mesh mesh;
    // One vertex per outline point, in the same order, so the triangulation's indices fit
    // unchanged. With a texture 4 units wide, x = 6 gets u = 1.5; neither side of `textureSize`
    // may be zero.
    for (Vec2 p : outline) mesh.vertices.push_back({p, {p.x / textureSize.x, p.y / textureSize.y}, color});
    mesh.indices = Triangulate(outline);
    return mesh;
}

Mesh Mesh::Line(std::span<const Vec2> points, float width, Color color, bool closed) {
    Mesh mesh;
    if (points.empty()) return mesh;
    float half = width / 2;
    std::vector<Vec2> path(points.begin(), points.end());
    // A repeated point would make a segment with no direction, and so no normal to widen it by.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (closed && path.size() > 2 && path.front() == path.back()) path.pop_back();
    // Points that all coincide leave a dot: a disc as wide as the line.
    if (path.size() == 1) {
        AddFan(mesh, path[0], {half, 0}, 360, color);
        return mesh;
    }
    std::size_t segments = closed ? path.size() : path.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        Vec2 a = path[i], b = path[(i + 1) % path.size()];
        Vec2 side = LeftNormal(b - a) * half;
        std::uint32_t first = AddVertex(mesh, a - side, {0, 0}, color);
        AddVertex(mesh, b - side, {1, 0}, color);
        AddVertex(mesh, b + side, {1, 1}, color);
        AddVertex(mesh, a + side, {0, 1}, color);
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Each corner gets a fan on the outside of its turn; the inside is already covered by both segments.
    std::size_t firstCorner = closed ? 0 : 1, lastCorner = closed ? path.size() : path.size() - 1;
    for (std::size_t i = firstCorner; i < lastCorner; ++i) {
        Vec2 before = path[(i + path.size() - 1) % path.size()], corner = path[i], after = path[(i + 1) % path.size()];
        Vec2 in = corner - before, out = after - corner;
        float turn = DeltaAngle(in.Angle(), out.Angle());
        if (turn > 0) {  // turning left: the outside is on the right
            // The fan starts on the incoming segment's outer edge and ends on the outgoing one's.
            AddFan(mesh, corner, -LeftNormal(in) * half, turn, color);
        } else if (turn < 0) {
            AddFan(mesh, corner, LeftNormal(in) * half, turn, color);
        }
    }
    if (!closed) {
        Vec2 startDirection = path[1] - path[0];
        // Counter-clockwise from the left edge, half a turn passes behind the first point; the far
        // end starts from the right edge to pass ahead of the last.
        AddFan(mesh, path.front(), LeftNormal(startDirection) * half, 180, color);
        Vec2 endDirection = path.back() - path[path.size() - 2];
        AddFan(mesh, path.back(), -LeftNormal(endDirection) * half, 180, color);
    }
    return mesh;
}

Mesh Mesh::Trail(std::span<const Vec2> points, std::span<const float> widths, std::span<const Color> colors) {
    Mesh mesh;
    std::size_t count = std::min({points.size(), widths.size(), colors.size()});
    if (count < 2) return mesh;
    for (std::size_t i = 0; i < count; ++i) {
        // Spans both neighbours, or the only one at an end, so adjoining stretches share one
        // slanted edge.
        Vec2 direction = points[std::min(i + 1, count - 1)] - points[i == 0 ? 0 : i - 1];
        Vec2 side = LeftNormal(direction) * (widths[i] / 2);
        float u = static_cast<float>(i) / static_cast<float>(count - 1);
        AddVertex(mesh, points[i] - side, {u, 0}, colors[i]);
        AddVertex(mesh, points[i] + side, {u, 1}, colors[i]);
        if (i > 0) {
            // Point i owns vertices 2i (right) and 2i + 1 (left): for i = 1 the triangles are 0,
            // 2, 3 and 0, 3, 1.
            auto right = static_cast<std::uint32_t>(2 * i), left = right + 1;
            mesh.indices.insert(mesh.indices.end(), {right - 2, right, left, right - 2, left, left - 2});
        }
    }
    return mesh;
}

void Mesh::AddQuad(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color) {
    Vec2 across = Vec2{size.x / 2, 0}.Rotated(degrees), up = Vec2{0, size.y / 2}.Rotated(degrees);
    std::uint32_t first = AddVertex(*this, centre - across - up, sprite.UvAt({0, 0}), color);
    AddVertex(*this, centre + across - up, sprite.UvAt({1, 0}), color);
    AddVertex(*this, centre + across + up, sprite.UvAt({1, 1}), color);
    AddVertex(*this, centre - across + up, sprite.UvAt({0, 1}), color);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace kelto
