#pragma once
#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class UiImage;

/// The dim behind the dialogs: a full-screen image whose alpha fades on real time, so it also moves in a paused
/// match. Only the alpha changes; the colour is the image's own. Below 0.01 the image switches off.
class FadeScreen : public Component {
public:
    static void Describe(Type<FadeScreen>& type);

    struct Callbacks {
        std::function<void()> onStart, onStep, onComplete;
    };

    /// Records the image's colour; once, before the first fade.
    Routine Initialise();
    /// Starts a fade to `targetAlpha` over `animationLength` real seconds (1 when negative), after `delay`, and
    /// stops the one before it. The fade takes its whole length even when the alpha is already there.
    RoutineHandle GetFadeRoutine(float targetAlpha, float animationLength, float delay, Callbacks callbacks = {});
    void Fade(float targetAlpha, float animationLength, float delay) {
        GetFadeRoutine(targetAlpha, animationLength, delay);
    }
    float Alpha() const;

private:
    Routine FadeRoutine(float targetAlpha, float animationLength, float delay, Callbacks callbacks);
    void SetAlpha(float alpha);

    Ref<UiImage> _background;
    AnimationCurve _easing = AnimationCurve::Linear(0, 0, 1, 1);
    Color _origColor;
    bool _isInitialised = false;
    RoutineHandle _animationRoutine;
};

}  // namespace kelto
