#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace kelto {
namespace {

AnimationCurve ZeroToOne(float outAtStart, float inAtEnd) {
    return AnimationCurve({{0, 0, 0, outAtStart}, {1, 1, inAtEnd, 0}});
}

/// A back-out ease: the cubic 1 + 2.70158 (t - 1)^3 + 1.70158 (t - 1)^2, which a single cubic segment reproduces
/// exactly. It peaks near 1.1 at t = 0.58.
AnimationCurve Overshoot() {
    return AnimationCurve({{0, 0, 4.70158f, 4.70158f}, {1, 1, 0, 0}});
}

/// A ball dropped onto 1: parabolas of 7.5625 (t - apex)^2 between landings at 1/2.75, 2/2.75, 2.5/2.75 and 1.
/// A cubic segment reproduces a parabola exactly when given its end slopes, so the landings alone make the keys.
AnimationCurve Bounce() {
    constexpr float U = 1 / 2.75f;
    return AnimationCurve({{0, 0, 0, 0},
                           {U, 1, 5.5f, -2.75f},
                           {2 * U, 1, 2.75f, -1.375f},
                           {2.5f * U, 1, 1.375f, -0.6875f},
                           {1, 1, 0.6875f, 0.6875f}});
}

float Wrap(float time, float start, float length, CurveWrap mode) {
    switch (mode) {
        case CurveWrap::Clamp: return time;
        case CurveWrap::Loop: return start + Repeat(time - start, length);
        case CurveWrap::PingPong: return start + PingPong(time - start, length);
    }
    return time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys, CurveWrap before, CurveWrap after)
    : before(before), after(after), _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    // Work from the given keys, so that one smooth key does not steer its neighbour's.
    const std::vector<CurveKey> given = _keys;
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (std::isnan(_keys[i].inTangent)) _keys[i].inTangent = SmoothTangent(given, i);
        if (std::isnan(_keys[i].outTangent)) _keys[i].outTangent = SmoothTangent(given, i);
    }
}

float AnimationCurve::SmoothTangent(const std::vector<CurveKey>& keys, size_t index) {
    if (keys.size() < 2) return 0;
    auto slope = [&](size_t a, size_t b) {
        const float span = keys[b].time - keys[a].time;
        return span > 0 ? (keys[b].value - keys[a].value) / span : 0.f;
    };
    if (index == 0) return slope(0, 1);
    if (index + 1 == keys.size()) return slope(index - 1, index);
    const float rise = keys[index].value - keys[index - 1].value;
    const float fall = keys[index + 1].value - keys[index].value;
    if (rise * fall <= 0) return 0;
    return slope(index - 1, index + 1);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 > t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

const std::vector<std::string_view>& AnimationCurve::PresetNames() {
    static const std::vector<std::string_view> names{"linear",    "easeIn", "easeOut", "easeInOut",
                                                     "overshoot", "bounce", "one",     "zero"};
    return names;
}

std::optional<AnimationCurve> AnimationCurve::Preset(std::string_view name) {
    // easeIn is t^2 and easeOut is 2t - t^2: slopes of 0 and 2 at their ends.
    if (name == "linear") return Linear(0, 0, 1, 1);
    if (name == "easeIn") return ZeroToOne(0, 2);
    if (name == "easeOut") return ZeroToOne(2, 0);
    if (name == "easeInOut") return EaseInOut(0, 0, 1, 1);
    if (name == "overshoot") return Overshoot();
    if (name == "bounce") return Bounce();
    if (name == "one") return Constant(0, 1, 1);
    if (name == "zero") return Constant(0, 1, 0);
    return std::nullopt;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const float start = StartTime();
    const float length = Length();
    if (length <= 0) return _keys.front().value;
    if (time < start)
        time = Wrap(time, start, length, before);
    else if (time > EndTime())
        time = Wrap(time, start, length, after);
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The segment is the last key at or before `time` and the one after it; keys at one time make a jump.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& k1 = *next;
    const CurveKey& k0 = *(next - 1);
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite: the end values and the end slopes, scaled to the segment.
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * span * k0.outTangent + (-2 * s3 + 3 * s2) * k1.value +
           (s3 - s2) * span * k1.inTangent;
}

}  // namespace kelto
