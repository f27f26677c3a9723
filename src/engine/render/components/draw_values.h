#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace kelto {

/// The layers a camera sees, one bit a layer; content lists them by name.
struct LayerMask {
    std::uint32_t bits = ~0u;
    bool Has(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// A sorting layer by its place in the content's list; "Default" is 0, those listed before it are negative.
struct SortingLayer {
    int value = 0;
    bool operator==(const SortingLayer&) const = default;
};

/// Values at fractions of a span from 0 to 1, linearly between keys and held beyond the ends. With no keys it is
/// 1 throughout, so an unset curve leaves what it scales alone.
struct Curve {
    std::vector<std::pair<float, float>> keys;  // (fraction, value), by fraction
    float Evaluate(float t) const;
};

/// Colours at fractions of a span, like `Curve`; white throughout when empty.
struct Gradient {
    std::vector<std::pair<float, Color>> keys;
    Color Evaluate(float t) const;
};

/// A constant, or a value picked at random between two. Content writes `3` or `[2, 5]`.
struct MinMax {
    float min = 0, max = 0;
    float Pick() const;
    bool operator==(const MinMax&) const = default;
};

/// A colour, or one picked at random between two. Content writes `"#ff0000"` or `["#ff0000", "#ffff00"]`.
struct MinMaxColor {
    Color min, max;
    Color Pick() const;
    bool operator==(const MinMaxColor&) const = default;
};

}  // namespace kelto
