/*
 * Sets a canvas group's alpha at once or fades it over time, and switches the whole object on and
 * off. The fades in and out take their duration, end value and easing from two assets and go
 * through Animate to AnimateElement. One routine handle serves both directions, so a fade out
 * replaces a fade in that is still running.
 */
#include "ui/elements/hidable_element.h"

#include "engine/animation/animation_curve.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"
#include "ui/tweens/animation_variables.h"

namespace kelto {

KELTO_COMPONENT(HidableElement);

void HidableElement::Describe(Type<HidableElement>& type) {
    type.Field("inAnimationVariables", &HidableElement::_inAnimationVariables)
        .Field("outAnimationVariables", &HidableElement::_outAnimationVariables)
        .Operation("EnableElement", &HidableElement::EnableElement)
        .Operation("DisableElement", &HidableElement::DisableElement)
        .Operation("ShowElement", &HidableElement::ShowElement)
        .Operation("HideElement", &HidableElement::HideElement)
        .Operation("AnimateElementIN", &HidableElement::AnimateElementIN)
        .Operation("AnimateElementOUT", &HidableElement::AnimateElementOUT);
}

void HidableElement::EnableElement() {
    Owner().SetActive(true);
}

void HidableElement::DisableElement() {
    Owner().SetActive(false);
}

void HidableElement::ShowElement() {
    GetCanvasGroupComonent().alpha = 1;
}

void HidableElement::HideElement() {
    GetCanvasGroupComonent().alpha = 0;
}

CanvasGroup& HidableElement::GetCanvasGroupComonent() {
    if (auto* own = Owner().Get<CanvasGroup>()) return *own;
    if (auto* below = Owner().GetInChildren<CanvasGroup>()) return *below;
    // The new group stays on the object, so the next call finds it in the first test.
    return Owner().Add<CanvasGroup>();
}

void HidableElement::AnimateElementIN() {
    Animate(_inAnimationVariables);
}

void HidableElement::AnimateElementOUT() {
    Animate(_outAnimationVariables);
}

void HidableElement::Animate(const AnimationVariablesScriptableObject* variables) {
    // A missing asset is reported with the object's path, and any running fade goes on untouched.
    if (!variables) {
        Log::Fault(Owner().Path() + ": HidableElement has no fade to play");
        return;
    }
    AnimateElement(variables->AnimationDuration(), variables->EndValue(), variables->AnimationEasing());
}

void HidableElement::AnimateElement(float animationDuration, float endValue, const AnimationCurve& easing) {
    // Stopped before the new one starts, or two routines would write the same alpha every frame.
    Stop(_animationRoutine);
    _animationRoutine = Start(AnimationRoutine(animationDuration, endValue, easing));
}

// The curve is taken by value because the routine outlives the call that starts it, and a
// reference could dangle after the first wait.
Routine HidableElement::AnimationRoutine(float animationDuration, float endValue, AnimationCurve easing) {
    Ref<CanvasGroup> group = GetCanvasGroupComonent();
    const float start = group->alpha;
    // Signed, so one formula serves both directions. From 1 to 0 delta is 1, and an eased 0.25
    // gives 1 - 0.25 = 0.75; from 0 to 1 delta is -1, and the same sample gives 0.25.
    const float delta = start - endValue;
    float clock = 0;
    float progress = 0;
    // The sample at 1 shows the curve's end; the snap to the exact value comes a frame later.
    while (progress < 1) {
        clock += Time::Delta();
        // A duration of 0 or less counts as finished, which avoids the division and ends the loop
        // after one pass.
        progress = animationDuration > 0 ? Clamp01(clock / animationDuration) : 1;
        group->alpha = start - easing.Evaluate(progress) * delta;
        co_await NextFrame();
    }
    group->alpha = endValue;
}

}  // namespace kelto
