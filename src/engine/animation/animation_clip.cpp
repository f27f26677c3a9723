/*
 * Describes clips, tracks and events to the content reader, and checks both lists against the
 * nodes they were read from. Problems are reported to the read context, so one pass can gather
 * several. The event check is deferred because the allowed range comes from Length(), which itself
 * looks at the tracks and events. That same step leaves the events in time order.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/animation_codecs.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_STRUCT(AnimationTrack);
KELTO_STRUCT(AnimationEvent);
KELTO_DATA(AnimationClip);

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("target", &AnimationTrack::target)
        .Field("property", &AnimationTrack::property, Required)
        .Field("curve", &AnimationTrack::curve, Required);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time, Required)
        .Field("operation", &AnimationEvent::operation, Required)
        .Field("argument", &AnimationEvent::argument);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks, Optional, &AnimationClip::CheckTracks)
        .Field("events", &AnimationClip::events, Optional, &AnimationClip::CheckEvents);
}

// With curves ending at 1 s and 1.5 s and an event at 2 s, the result is 2. A given `length` wins
// even when keys lie beyond it, and a clip with no tracks or events gives 0.
float AnimationClip::Length() const {
    if (length) return *length;
    float end = 0;
    for (const AnimationTrack& track : tracks) end = std::max(end, track.curve.EndTime());
    for (const AnimationEvent& event : events) end = std::max(end, event.time);
    return end;
}

void AnimationClip::CheckTracks(AnimationClip& clip, const ContentNode& node, ReadContext& context) {
    // Track i belongs to written item i; the double bound covers lists of unequal size.
    for (size_t i = 0; i < clip.tracks.size() && i < node.items.size(); ++i) {
        const ContentNode& item = node.items[i];
        if (!item.IsMap()) continue;
        for (const char* needed : {"property", "curve"})
            if (!item.Find(needed))
                context.Report(ContentError(fmt::format("{}: AnimationTrack needs '{}'", item.Where(), needed)));
    }
}

void AnimationClip::CheckEvents(AnimationClip& clip, const ContentNode& node, ReadContext& context) {
    // The closure owns a copy of the node, while `clip` and `context` are held by reference and
    // must still exist when it runs.
    const ContentNode list = node;
    context.Defer([&clip, list, &context] {
        // An event outside the clip would never be passed, or (in a loop) would be passed in the wrong turn.
        for (size_t i = 0; i < clip.events.size() && i < list.items.size(); ++i) {
            const AnimationEvent& event = clip.events[i];
            if (event.time < 0 || event.time > clip.Length())
                context.Report(
                    ContentError(fmt::format("{}: the event '{}' at {} s lies outside the clip's {} s",
                                             list.items[i].Where(), event.operation, event.time, clip.Length())));
            for (const char* needed : {"time", "operation"})
                if (list.items[i].IsMap() && !list.items[i].Find(needed))
                    context.Report(
                        ContentError(fmt::format("{}: AnimationEvent needs '{}'", list.items[i].Where(), needed)));
        }
        // Sorting has to come after the loop, which pairs event i with the i-th written item to
        // say where a problem is.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    });
}

}  // namespace kelto
