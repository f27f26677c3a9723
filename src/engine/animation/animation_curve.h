#pragma once
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace kelto {

/// What a curve does before its first key or after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

/// One key of a curve. Tangents are in value per second.
struct CurveKey {
    float time = 0;
    float value = 0;
    /// The slope arriving at this key; `AnimationCurve::Step` holds the previous key's value up to this one.
    float inTangent = 0;
    /// The slope leaving this key; `AnimationCurve::Step` holds this value up to the next key.
    float outTangent = 0;
    bool operator==(const CurveKey&) const = default;
};

/// A number over time through keys, cubic between them. A value type: copy it freely.
class AnimationCurve {
public:
    /// A tangent that makes its segment hold a constant value.
    static constexpr float Step = std::numeric_limits<float>::infinity();
    /// A tangent to be computed smooth from the neighbouring keys (see `SmoothTangent`).
    static constexpr float Smooth = std::numeric_limits<float>::quiet_NaN();

    AnimationCurve() = default;
    /// Keys in time order; `Smooth` tangents are worked out here.
    explicit AnimationCurve(std::vector<CurveKey> keys, CurveWrap before = CurveWrap::Clamp,
                            CurveWrap after = CurveWrap::Clamp);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Leaves and arrives with a slope of 0.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    /// From 0 to 1 over one second: "linear", "easeIn", "easeOut", "easeInOut", "overshoot" (rises to about 1.1
    /// and settles), "bounce" (lands on 1 three times), and "one" and "zero", which stay put. None for another name.
    static std::optional<AnimationCurve> Preset(std::string_view name);
    static const std::vector<std::string_view>& PresetNames();

    /// The value at `time`, with the wrap modes outside the keys; 0 without keys.
    float Evaluate(float time) const;
    /// From the first key to the last, in seconds.
    float Length() const { return _keys.empty() ? 0 : _keys.back().time - _keys.front().time; }
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

    CurveWrap before = CurveWrap::Clamp;
    CurveWrap after = CurveWrap::Clamp;

    /// The slope that passes smoothly through key `index`: towards the neighbours, level at a peak or a dip so
    /// that the curve never overshoots its keys, and aimed at the only neighbour at either end.
    static float SmoothTangent(const std::vector<CurveKey>& keys, size_t index);

    bool operator==(const AnimationCurve&) const = default;

private:
    float EvaluateInside(float time) const;
    std::vector<CurveKey> _keys;
};

}  // namespace kelto
