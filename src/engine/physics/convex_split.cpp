#include "engine/physics/convex_split.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace kelto {
namespace {

/// Points closer than this share of the outline's size are one point; runs straighter than it are straight.
constexpr float Tolerance = 1e-5f;

/// Twice the area of a triangle; positive when a, b, c turn counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

float SignedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    return area / 2;
}

/// Drops repeated points and points on a straight run, until none is left to drop.
std::vector<Vec2> Clean(std::span<const Vec2> outline, float tolerance) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    bool dropped = true;
    while (dropped && points.size() >= 3) {
        dropped = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const Vec2 prev = points[(i + points.size() - 1) % points.size()];
            const Vec2 next = points[(i + 1) % points.size()];
            const Vec2 here = points[i];
            const bool repeated = Distance(here, prev) <= tolerance;
            const float span = std::max(Distance(prev, next), tolerance);
            const bool straight = std::abs(Turn(prev, here, next)) <= tolerance * span;
            if (repeated || straight) {
                points.erase(points.begin() + static_cast<long>(i));
                dropped = true;
            }
        }
    }
    return points;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

/// Ear clipping on a counter-clockwise outline; triangles as indices into it.
std::vector<std::vector<int>> Triangles(const std::vector<Vec2>& points) {
    std::vector<int> left(points.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<std::vector<int>> triangles;
    bool warned = false;
    while (left.size() > 3) {
        const size_t n = left.size();
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            const int a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
            if (Turn(points[a], points[b], points[c]) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (int other : left) {
                if (other == a || other == b || other == c) continue;
                if (InTriangle(points[other], points[a], points[b], points[c])) {
                    empty = false;
                    break;
                }
            }
            if (empty) ear = i;
        }
        if (ear == n) {
            // Only an outline that crosses itself has no ear; clip the sharpest corner and go on.
            if (!warned) Log::Warning("a polygon outline crosses itself; its shape will be rough");
            warned = true;
            ear = 0;
            float best = -1e30f;
            for (size_t i = 0; i < n; ++i) {
                const float turn = Turn(points[left[(i + n - 1) % n]], points[left[i]], points[left[(i + 1) % n]]);
                if (turn > best) best = turn, ear = i;
            }
        }
        const int a = left[(ear + n - 1) % n], b = left[ear], c = left[(ear + 1) % n];
        if (Turn(points[a], points[b], points[c]) > 0) triangles.push_back({a, b, c});
        left.erase(left.begin() + static_cast<long>(ear));
    }
    if (left.size() == 3 && Turn(points[left[0]], points[left[1]], points[left[2]]) > 0) triangles.push_back(left);
    return triangles;
}

bool IsConvex(const std::vector<int>& cell, const std::vector<Vec2>& points) {
    const size_t n = cell.size();
    for (size_t i = 0; i < n; ++i)
        if (Turn(points[cell[(i + n - 1) % n]], points[cell[i]], points[cell[(i + 1) % n]]) < 0) return false;
    return true;
}

/// Joins two cells along the edge they share (a to b in `first`, b to a in `second`).
std::vector<int> Join(const std::vector<int>& first, size_t at, const std::vector<int>& second, size_t from) {
    // `first` runs ... a b ...; `second` runs ... b a ...: walk first up to a, then second from a round to b.
    std::vector<int> joined;
    const size_t n = first.size(), m = second.size();
    for (size_t k = 0; k < n; ++k) joined.push_back(first[(at + 1 + k) % n]);  // starts at b, ends at a
    for (size_t k = 2; k < m; ++k) joined.push_back(second[(from + k) % m]);   // after a, up to before b
    return joined;
}

/// Merges neighbouring cells while the result stays convex and small enough.
void Merge(std::vector<std::vector<int>>& cells, const std::vector<Vec2>& points, size_t maxPoints) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < cells.size() && !merged; ++i) {
            for (size_t e = 0; e < cells[i].size() && !merged; ++e) {
                const int a = cells[i][e], b = cells[i][(e + 1) % cells[i].size()];
                for (size_t j = 0; j < cells.size() && !merged; ++j) {
                    if (j == i) continue;
                    const auto& other = cells[j];
                    for (size_t f = 0; f < other.size(); ++f) {
                        if (other[f] != b || other[(f + 1) % other.size()] != a) continue;
                        if (cells[i].size() + other.size() - 2 > maxPoints) break;
                        std::vector<int> joined = Join(cells[i], e, other, f);
                        if (!IsConvex(joined, points)) break;
                        cells[i] = std::move(joined);
                        cells.erase(cells.begin() + static_cast<long>(j));
                        merged = true;
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace

std::vector<std::vector<Vec2>> SplitConvex(std::span<const Vec2> outline, int maxPoints) {
    float extent = 0;
    for (Vec2 p : outline) extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
    std::vector<Vec2> points = Clean(outline, std::max(extent, 1.f) * Tolerance);
    if (points.size() < 3) return {};
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    auto cells = Triangles(points);
    Merge(cells, points, static_cast<size_t>(std::max(maxPoints, 3)));
    std::vector<std::vector<Vec2>> result;
    for (const auto& cell : cells) {
        std::vector<Vec2> corners;
        for (int index : cell) corners.push_back(points[index]);
        result.push_back(Clean(corners, std::max(extent, 1.f) * Tolerance));
        if (result.back().size() < 3) result.pop_back();
    }
    return result;
}

}  // namespace kelto
