#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace kelto {

/// Splits a simple polygon, convex or not, wound either way, into triangles: three indices into `outline` each,
/// every triangle counter-clockwise. Repeated and collinear points are tolerated. An outline that crosses itself
/// still gives triangles, though they may overlap; fewer than three distinct points give none.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

}  // namespace kelto
