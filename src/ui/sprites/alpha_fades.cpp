/*
 * Fades sprites and images by rewriting the alpha of their colour and leaving the rest of it. The
 * pulses take their alpha from the game clock, so those with equal durations run in step. The
 * one-shot fade counts down timers that SetFadeMode arms, and the cross-fade waits for StartFade,
 * then ends by destroying its owner.
 */
#include "ui/sprites/alpha_fades.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace kelto {
namespace {

constexpr float ShortestFade = 0.1f;  // seconds

/// From `minAlpha` up to opaque and back, over `duration` game seconds each way.
float Pulse(float minAlpha, float duration) {
    // With minAlpha 0.2 and duration 2, both 1 s and 3 s give p = 0.5 and an alpha of 0.6, once
    // rising and once falling. A duration of 0 or less stays opaque.
    const float p = duration > 0 ? PingPong(static_cast<float>(Time::Now()), duration) / duration : 1;
    return Lerp(minAlpha, 1, p);
}

template <class Drawn>
void SetAlpha(const Ref<Drawn>& drawn, float alpha) {
    if (drawn) drawn->color = drawn->color.WithAlpha(alpha);
}

}  // namespace

KELTO_COMPONENT(MaterialAlphaFade);
KELTO_COMPONENT(SpriteRendererAlphaFade);
KELTO_COMPONENT(FadeImageDestroy);
KELTO_COMPONENT(FadeRendererDestroy);
KELTO_ENUM(SpriteFadeMode, PingPong, FadeOut);

void MaterialAlphaFade::Describe(Type<MaterialAlphaFade>& type) {
    type.Field("fadeDuration", &MaterialAlphaFade::fadeDuration).Field("minAlpha", &MaterialAlphaFade::minAlpha);
}

void MaterialAlphaFade::OnCreate() {
    _renderer = Get<SpriteRenderer>();
}

void MaterialAlphaFade::OnFrame() {
    _alpha = Pulse(minAlpha, fadeDuration);
    SetAlpha(_renderer, _alpha);
}

void SpriteRendererAlphaFade::Describe(Type<SpriteRendererAlphaFade>& type) {
    type.Field("fadeDuration", &SpriteRendererAlphaFade::fadeDuration)
        .Field("minAlpha", &SpriteRendererAlphaFade::minAlpha)
        .Field("waitTime", &SpriteRendererAlphaFade::waitTime)
        .Field("fadeTime", &SpriteRendererAlphaFade::fadeTime);
}

void SpriteRendererAlphaFade::OnCreate() {
    _renderer = Get<SpriteRenderer>();
}

// Arms the timers for a fade-out; asking for it again begins anew, wait included, from the alpha
// shown at that moment.
void SpriteRendererAlphaFade::SetFadeMode(Mode mode) {
    _mode = mode;
    if (mode != Mode::FadeOut) return;
    _fadeTimer = fadeTime;
    _waitTimer = waitTime;
    _startFadeTime = fadeTime;
    _startAlpha = _renderer ? _renderer->color.a : 1;
}

void SpriteRendererAlphaFade::OnFrame() {
    if (_mode == Mode::PingPong) {
        _alpha = Pulse(minAlpha, fadeDuration);
    } else if (_waitTimer > 0) {
        // The frame that uses up the wait does not fade yet, and what it overshoots by is not
        // carried over.
        _waitTimer -= Time::Delta();
        return;
    } else if (_fadeTimer > 0) {
        // Stopping at 0 makes the last step give an alpha of exactly 0. From 0.8 over 2 s, with
        // 0.5 s left, the alpha is 0.2.
        _fadeTimer = std::max(_fadeTimer - Time::Delta(), 0.f);
        _alpha = _startFadeTime > 0 ? _startAlpha * _fadeTimer / _startFadeTime : 0;
    } else {
        // Once faded out, the colour is no longer written, so a later change to it stays.
        return;
    }
    SetAlpha(_renderer, _alpha);
}

template <class Drawn>
void FadeDestroy<Drawn>::StartFade(float fadetime, Drawn& image, Drawn* original) {
    // Only a time of 0 or less is replaced, which keeps the division in OnFrame valid; 0.05 is
    // used as given.
    _fadeTime = _timeLeft = fadetime > 0 ? fadetime : ShortestFade;
    img = image;
    orig = original;
    SetAlpha(orig, 0);
    _started = true;
}

template <class Drawn>
void FadeDestroy<Drawn>::OnFrame() {
    if (!_started) return;
    // The time left before this step is used, so the first frame still draws the image at full
    // alpha.
    const float before = _timeLeft;
    _timeLeft -= Time::Delta();
    SetAlpha(img, before / _fadeTime);
    // The original comes in by the seconds passed, not their fraction: it is whole after one second.
    SetAlpha(orig, _fadeTime - _timeLeft);
    if (_timeLeft > 0) return;
    // A fade of 0.5 s brings the original only to about 0.5, so it is made whole before the owner
    // goes.
    SetAlpha(orig, 1);
    SceneObject::Destroy(Owner());
}

// The member templates are defined here, so each kind of drawing that uses them needs its own
// line.
template class FadeDestroy<UiImage>;
template class FadeDestroy<SpriteRenderer>;

void FadeImageDestroy::Describe(Type<FadeImageDestroy>&) {}
void FadeRendererDestroy::Describe(Type<FadeRendererDestroy>&) {}

}  // namespace kelto
