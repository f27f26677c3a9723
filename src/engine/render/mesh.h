#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace kelto {

struct Sprite;

struct MeshVertex {
    Vec3 position;  // units, in the item's own space
    Vec2 uv;
    Color color;  // straight; the renderer premultiplies
};

/// The box that holds a mesh's vertices, in its own space.
struct MeshBox {
    Vec3 low, high;
};

/// Triangles to draw, three indices each.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Append(const Mesh& other);
    /// The box of its vertices; none for a mesh without any.
    std::optional<MeshBox> Box() const;
    /// A filled polygon (concave allowed) with texture coordinates of position / `textureSize`, so a repeating
    /// texture tiles across it: how ground is drawn from the outline that collides.
    static Mesh Polygon(std::span<const Vec2> outline, Vec2 textureSize = {1, 1}, Color color = colors::White);
    /// A line `width` units wide through the points, with round joins and round ends. A closed one joins its last
    /// point to its first.
    static Mesh Line(std::span<const Vec2> points, float width, Color color, bool closed = false);
    /// A strip through the points whose width and colour change along it, as a trail fades behind what leaves it.
    /// The texture's u runs along the strip, from 0 at the first point to 1 at the last.
    static Mesh Trail(std::span<const Vec2> points, std::span<const float> widths, std::span<const Color> colors);
    /// Adds one turned quad of a sprite centred on `centre`: how particles are drawn, many to a mesh.
    void AddQuad(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color);
};

}  // namespace kelto
