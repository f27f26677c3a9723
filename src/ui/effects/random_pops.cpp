/*
 * Each of the two components runs one endless routine while it is enabled. The routine counts
 * `_timer` down through a pause, a rise and a fall, and leaves the current level in a field that
 * `OnFrame` writes to the image's alpha or the object's scale. The same `_timer` serves all three
 * phases, so only one routine may run at a time.
 */
#include "ui/effects/random_pops.h"

#include <algorithm>

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace kelto {

KELTO_COMPONENT(RandomGlow);
KELTO_COMPONENT(RandomScale);

void RandomGlow::Describe(Type<RandomGlow>& type) {
    type.Field("speedMultiplier", &RandomGlow::speedMultiplier)
        .Field("random", &RandomGlow::random)
        .Field("minTimeToNextGlow", &RandomGlow::minTimeToNextGlow)
        .Field("maxTimeToNextGlow", &RandomGlow::maxTimeToNextGlow)
        .Field("minGlowTime", &RandomGlow::minGlowTime)
        .Field("maxGlowTime", &RandomGlow::maxGlowTime)
        .Field("glowMaxTarget", &RandomGlow::glowMaxTarget)
        .Field("glowMinTarget", &RandomGlow::glowMinTarget);
}

void RandomGlow::OnStart() {
    _image = Get<UiImage>();
}

void RandomGlow::OnEnable() {
    Start(Glow());
}

// Stopping midway leaves `_timer` and `_glow` as they are: the next enabling waits out what was
// left, at that level, and then begins a new rise.
void RandomGlow::OnDisable() {
    StopAllRoutines();
}

void RandomGlow::OnFrame() {
    _image->color = colors::White.WithAlpha(_glow);
}

Routine RandomGlow::Glow() {
    while (true) {
        _timer -= Time::Delta() * speedMultiplier;
        while (_timer > 0) {
            co_await NextFrame();
            _timer -= Time::Delta() * speedMultiplier;
        }
        // Half of the glow rises and half falls, so a random glow lasts between the two bounds in all.
        const float length = random ? Random::Range(minGlowTime, maxGlowTime) * 0.5f : maxGlowTime;
        _timer = length;
        while (_timer > 0) {
            _timer -= Time::Delta() * speedMultiplier;
            // The last step takes `_timer` below zero, so the ratio passes 1. With length 0.25,
            // `_timer` at -0.05 and targets 0 and 1 it gives 1.2, which the cap turns into 1. A
            // length of zero skips the loop and so the division.
            _glow = std::min(glowMinTarget + (1 - _timer / length) * (glowMaxTarget - glowMinTarget), 1.f);
            co_await NextFrame();
        }
        _timer = length;
        while (_timer > 0) {
            _timer -= Time::Delta() * speedMultiplier;
            // The ratio now runs from 1 down past 0; the lower bound makes the fall end exactly on
            // `glowMinTarget`.
            _glow = std::max(glowMinTarget + (_timer / length) * (glowMaxTarget - glowMinTarget), glowMinTarget);
            co_await NextFrame();
        }
        _timer = random ? Random::Range(minTimeToNextGlow, maxTimeToNextGlow) : maxTimeToNextGlow;
        // Keeps this frame's time from being subtracted twice, and gives the endless loop one
        // suspension a round even when every length is zero.
        co_await NextFrame();
    }
}

void RandomScale::Describe(Type<RandomScale>& type) {
    type.Field("speedMultiplier", &RandomScale::speedMultiplier)
        .Field("random", &RandomScale::random)
        .Field("curve", &RandomScale::curve)
        .Field("minTimeToNextScale", &RandomScale::minTimeToNextScale)
        .Field("maxTimeToNextScale", &RandomScale::maxTimeToNextScale)
        .Field("minScaleTime", &RandomScale::minScaleTime)
        .Field("maxScaleTime", &RandomScale::maxScaleTime)
        .Field("scaleMaxTarget", &RandomScale::scaleMaxTarget)
        .Field("scaleMinTarget", &RandomScale::scaleMinTarget);
}

void RandomScale::OnEnable() {
    Start(Pop());
}

void RandomScale::OnDisable() {
    StopAllRoutines();
}

void RandomScale::OnFrame() {
    // Replaces the object's own scale every frame, z included.
    Owner().SetLocalScale({_scale, _scale, 0});
}

Routine RandomScale::Pop() {
    while (true) {
        _timer -= Time::Delta() * speedMultiplier;
        while (_timer > 0) {
            co_await NextFrame();
            _timer -= Time::Delta() * speedMultiplier;
        }
        // With `random` off each half takes all of `maxScaleTime`: by default 0.7 up and 0.7 down.
        const float length = random ? Random::Range(minScaleTime, maxScaleTime) * 0.5f : maxScaleTime;
        const float span = scaleMaxTarget - scaleMinTarget;
        _timer = length;
        while (_timer > 0) {
            _timer -= Time::Delta() * speedMultiplier;
            // A curve value of 0.5 between targets 0.2 and 1 gives 0.6. A curve that swings above
            // 1 is cut off at the upper target.
            _scale = std::min(scaleMinTarget + curve.Evaluate(1 - _timer / length) * span, scaleMaxTarget);
            co_await NextFrame();
        }
        _timer = length;
        while (_timer > 0) {
            _timer -= Time::Delta() * speedMultiplier;
            // The same curve read backward, cut off at the lower target.
            _scale = std::max(scaleMinTarget + curve.Evaluate(_timer / length) * span, scaleMinTarget);
            co_await NextFrame();
        }
        _timer = random ? Random::Range(minTimeToNextScale, maxTimeToNextScale) : maxTimeToNextScale;
        co_await NextFrame();
    }
}

}  // namespace kelto
