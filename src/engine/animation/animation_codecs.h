#pragma once
#include "engine/animation/animated_property.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

/// A curve field in content is one of
///   a preset name:            easeOut
///   keys [time, value] with smooth tangents, or [time, value, in, out]:   [[0, 0], [0.5, 1.2], [1, 1]]
///   a map with wrap modes:    {keys: [[0, 0], [1, 1]], wrap: loop}   (or `before:` and `after:` apart)
/// A tangent is a number, or `smooth`, `linear` (towards its neighbour), `flat` or `constant` (a step).
/// Wrap modes are `clamp`, `loop` and `pingPong`.
template <>
struct FieldCodec<AnimationCurve> : PlainCodec<AnimationCurve> {
    static void Read(AnimationCurve& v, const ContentNode& n, ReadContext& context);
    static std::string Show(const AnimationCurve& v);
};

/// An animated property is its path: `position.x`, `SpriteRenderer.color.a` (see `AnimatedProperty`).
template <>
struct FieldCodec<AnimatedProperty> : PlainCodec<AnimatedProperty> {
    static void Read(AnimatedProperty& v, const ContentNode& n, ReadContext& context);
    static std::string Show(const AnimatedProperty& v) { return v.Text(); }
};

}  // namespace kelto
