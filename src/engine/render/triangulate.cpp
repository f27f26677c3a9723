#include "engine/render/triangulate.h"

#include <algorithm>
#include <cstddef>

namespace kelto {
namespace {

float SignedArea(std::span<const Vec2> outline) {
    // About the first point: far from the origin, products of raw coordinates would cancel away the area.
    float twice = 0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        twice += Cross(outline[j] - outline[0], outline[i] - outline[0]);
    }
    return twice / 2;
}

// Inside or on an edge of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

class EarClipper {
public:
    EarClipper(std::span<const Vec2> outline, bool counterClockwise) : _points(outline) {
        for (std::uint32_t i = 0; i < outline.size(); ++i)
            _ring.push_back(counterClockwise ? i : outline.size() - 1 - i);
        // The tolerance follows the polygon's size, not its distance from the origin: every test is on differences.
        Vec2 low = outline[0], high = outline[0];
        for (Vec2 p : outline) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        _epsilon = std::max((high - low).LengthSquared(), 1e-6f) * 1e-9f;
    }

    std::vector<std::uint32_t> Run() {
        DropRepeats();
        while (_ring.size() > 3) {
            if (ClipAnEar()) continue;
            if (DropFlatCorner()) continue;
            // Nothing is an ear: the outline crosses itself. Clip the most convex corner so that the rest still fills.
            ClipCorner(MostConvexCorner());
        }
        if (_ring.size() == 3 && Turn(0) > _epsilon) Emit(0);
        return std::move(_triangles);
    }

private:
    Vec2 At(std::size_t k) const { return _points[_ring[k % _ring.size()]]; }
    std::size_t Prev(std::size_t k) const { return (k + _ring.size() - 1) % _ring.size(); }
    std::size_t Next(std::size_t k) const { return (k + 1) % _ring.size(); }
    float Turn(std::size_t k) const { return Cross(At(k) - At(Prev(k)), At(Next(k)) - At(k)); }

    void DropRepeats() {
        for (std::size_t k = 0; k < _ring.size() && _ring.size() > 2;) {
            if ((At(k) - At(Next(k))).LengthSquared() <= _epsilon) {
                _ring.erase(_ring.begin() + static_cast<std::ptrdiff_t>(Next(k)));
            } else {
                ++k;
            }
        }
    }

    bool IsEar(std::size_t k) const {
        if (Turn(k) <= _epsilon) return false;
        Vec2 a = At(Prev(k)), b = At(k), c = At(Next(k));
        for (std::size_t other = 0; other < _ring.size(); ++other) {
            if (other == k || other == Prev(k) || other == Next(k)) continue;
            Vec2 p = At(other);
            // A point that repeats a corner of the ear (where a hole's seam touches) does not block it.
            if (p == a || p == b || p == c) continue;
            if (InTriangle(p, a, b, c)) return false;
        }
        return true;
    }

    bool ClipAnEar() {
        for (std::size_t k = 0; k < _ring.size(); ++k) {
            if (IsEar(k)) {
                ClipCorner(k);
                return true;
            }
        }
        return false;
    }

    bool DropFlatCorner() {
        for (std::size_t k = 0; k < _ring.size(); ++k) {
            if (std::abs(Turn(k)) <= _epsilon) {
                _ring.erase(_ring.begin() + static_cast<std::ptrdiff_t>(k));
                return true;
            }
        }
        return false;
    }

    std::size_t MostConvexCorner() const {
        std::size_t best = 0;
        for (std::size_t k = 1; k < _ring.size(); ++k) {
            if (Turn(k) > Turn(best)) best = k;
        }
        return best;
    }

    void ClipCorner(std::size_t k) {
        if (Turn(k) > _epsilon) Emit(k);
        _ring.erase(_ring.begin() + static_cast<std::ptrdiff_t>(k));
    }

    void Emit(std::size_t k) { _triangles.insert(_triangles.end(), {_ring[Prev(k)], _ring[k], _ring[Next(k)]}); }

    std::span<const Vec2> _points;
    std::vector<std::uint32_t> _ring;  // the corners not yet clipped, counter-clockwise
    std::vector<std::uint32_t> _triangles;
    float _epsilon = 0;
};

}  // namespace

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    if (outline.size() < 3) return {};
    return EarClipper(outline, SignedArea(outline) >= 0).Run();
}

}  // namespace kelto
