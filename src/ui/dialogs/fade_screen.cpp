/*
 * Moves an image's alpha with a routine that advances once a frame on unscaled time. The first
 * fade records the image's colour if Initialise has not run yet, and each alpha is written
 * together with that recorded colour, so a tint changed elsewhere is overwritten by the next fade
 * step.
 */
#include "ui/dialogs/fade_screen.h"

#include <algorithm>

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace kelto {

KELTO_COMPONENT(FadeScreen);

namespace {
constexpr float OffBelow = 0.01f;
constexpr float DefaultLength = 1;  // real seconds, for a negative length
}  // namespace

void FadeScreen::Describe(Type<FadeScreen>& type) {
    type.Field("background", &FadeScreen::_background, Required).Field("easing", &FadeScreen::_easing);
}

Routine FadeScreen::Initialise() {
    if (_background) _origColor = _background->color;
    _isInitialised = true;
    co_await NextFrame();
}

float FadeScreen::Alpha() const {
    return _background ? _background->color.a : 0;
}

void FadeScreen::SetAlpha(float alpha) {
    _background->color = _origColor.WithAlpha(alpha);
}

RoutineHandle FadeScreen::GetFadeRoutine(float targetAlpha, float animationLength, float delay, Callbacks callbacks) {
    // Two running fades would both write the alpha, so the old one is stopped first; cut off
    // midway, it never reaches its onComplete.
    _animationRoutine.Stop();
    _animationRoutine = Start(FadeRoutine(targetAlpha, animationLength, delay, std::move(callbacks)));
    return _animationRoutine;
}

Routine FadeScreen::FadeRoutine(float targetAlpha, float animationLength, float delay, Callbacks callbacks) {
    // SetAlpha builds on _origColor, so the colour has to be recorded before the first step.
    if (!_isInitialised) {
        Routine initialising = Initialise();
        co_await initialising;
    }
    if (!_background) co_return;
    if (!_background->Owner().ActiveSelf()) _background->Owner().SetActive(true);
    if (animationLength < 0) animationLength = DefaultLength;
    if (delay > 0) co_await RealSeconds(delay);
    if (callbacks.onStart) callbacks.onStart();
    // Read after the delay and onStart, so the fade starts from the alpha of that moment.
    const float from = _background->color.a;
    const float delta = targetAlpha - from;
    float elapsed = 0;
    while (true) {
        elapsed += Time::UnscaledDelta();
        // A length of 0 gives progress 1 at once: the fade ends in its first pass, without an
        // onStep.
        const float progress = animationLength > 0 ? std::clamp(elapsed / animationLength, 0.f, 1.f) : 1;
        SetAlpha(from + _easing.Evaluate(progress) * delta);
        if (progress >= 1) break;
        if (callbacks.onStep) callbacks.onStep();
        co_await NextFrame();
    }
    // The easing curve need not end at exactly 1, so the target is written outright.
    SetAlpha(targetAlpha);
    if (targetAlpha <= OffBelow) _background->Owner().SetActive(false);
    if (callbacks.onComplete) callbacks.onComplete();
}

}  // namespace kelto
