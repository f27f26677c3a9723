#pragma once
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace kelto {

/// Cuts a simple outline (either winding, concave or not) into convex cells of at most `maxPoints` points each,
/// counter-clockwise. Repeated and collinear points are dropped; an outline that crosses itself is cut as well as
/// it goes, with a warning.
std::vector<std::vector<Vec2>> SplitConvex(std::span<const Vec2> outline, int maxPoints = 8);

}  // namespace kelto
