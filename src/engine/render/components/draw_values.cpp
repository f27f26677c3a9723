/*
 * Evaluates keyed curves and gradients through one shared template, and picks random values
 * between two ends.
 */
#include "engine/render/components/draw_values.h"

#include "engine/scene/time.h"

namespace kelto {
namespace {

// Keys must ascend by fraction. With keys (0, 2) and (0.5, 4), t = 0.25 is halfway and gives 3; t
// = 0.9 holds 4.
template <class V>
V EvaluateKeys(const std::vector<std::pair<float, V>>& keys, float t, V none) {
    if (keys.empty()) return none;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (t <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            return t1 > t0 ? LerpUnclamped(v0, v1, (t - t0) / (t1 - t0)) : v1;
        }
    }
    return keys.back().second;
}

}  // namespace

float Curve::Evaluate(float t) const {
    return EvaluateKeys(keys, t, 1.f);
}

Color Gradient::Evaluate(float t) const {
    return EvaluateKeys(keys, t, colors::White);
}

float MinMax::Pick() const {
    // Equal ends use up no random number.
    return min == max ? min : Random::Range(min, max);
}

Color MinMaxColor::Pick() const {
    return min == max ? min : Lerp(min, max, Random::Value());
}

}  // namespace kelto
