#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_curve.h"
#include "engine/assets/assets.h"
#include "engine/scene/type.h"

namespace kelto {

/// One number of one object, driven by a curve over the clip's time.
struct AnimationTrack {
    /// The object, by path from the animator's object: "Body/Lid"; empty for the animator's object itself.
    std::string target;
    AnimatedProperty property;
    AnimationCurve curve;
    static void Describe(Type<AnimationTrack>& type);
};

/// An operation of the animator's object, called when the clip's time passes `time`.
struct AnimationEvent {
    float time = 0;  // seconds from the clip's start
    std::string operation;
    std::string argument;  // as text; the operation converts it
    static void Describe(Type<AnimationEvent>& type);
};

/// Keyed curves for some numbers of an object and its children, and events along the way. In content:
///   AnimationClip:
///     loop: true
///     tracks:
///       - {property: position.y, curve: [[0, 0], [0.5, 12], [1, 0]]}
///       - {target: Flame, property: SpriteRenderer.color.a, curve: {keys: easeOut}}
///     events:
///       - {time: 0.5, operation: OnShoot, argument: "2"}
class AnimationClip : public DataAsset {
public:
    static void Describe(Type<AnimationClip>& type);
    /// Seconds: as given, or else up to the last key or event.
    float Length() const;

    std::optional<float> length;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// In time order; events at one time keep the order written.
    std::vector<AnimationEvent> events;

private:
    static void CheckTracks(AnimationClip& clip, const ContentNode& node, ReadContext& context);
    static void CheckEvents(AnimationClip& clip, const ContentNode& node, ReadContext& context);
};

}  // namespace kelto
