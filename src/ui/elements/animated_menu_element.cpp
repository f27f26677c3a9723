/*
 * Menu elements listen for a scene change while enabled, animate out when it is raised, and
 * announce the start and end of each animation through static events shared by all elements. A
 * subclass supplies the routine and hands it to `Play`; the routine calls `ReportStart` first and
 * `ReportComplete` last. `_pending` pairs the two, and `Settle` closes the pair when a routine is
 * cut short.
 */
#include "ui/elements/animated_menu_element.h"

#include "engine/animation/animation_codecs.h"
#include "engine/base/math.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

// Only its address matters: it is the owner key of the empty handlers, and lasts as long as the
// program.
const int keepsEventsFilled = 0;
// The event the elements animate out on; a test may put its own in its place.
Event<>* sceneLoading = &AnimatedMenuElement::OnSceneLoading;

Event<AnimatedMenuElement&> Filled() {
    Event<AnimatedMenuElement&> event;
    event.Add(&keepsEventsFilled, [](AnimatedMenuElement&) {});
    return event;
}

}  // namespace

KELTO_ABSTRACT(AnimatedMenuElement);
KELTO_COMPONENT(ScaleAnimatedMenuElement);

Event<AnimatedMenuElement&> AnimatedMenuElement::OnAnimatedMenuElementAnimatingStart = Filled();
Event<AnimatedMenuElement&> AnimatedMenuElement::OnAnimatedMenuElementAnimatingComplete = Filled();
Event<> AnimatedMenuElement::OnSceneLoading = [] {
    Event<> event;
    event.Add(&keepsEventsFilled, [] {});
    return event;
}();

void AnimatedMenuElement::Describe(Type<AnimatedMenuElement>& type) {
    type.Field("animationDelayIN", &AnimatedMenuElement::_animationDelayIN)
        .Field("animationLengthIN", &AnimatedMenuElement::_animationLengthIN)
        .Field("animationDelayOUT", &AnimatedMenuElement::_animationDelayOUT)
        .Field("animationLengthOUT", &AnimatedMenuElement::_animationLengthOUT)
        .Operation("AnimateMenuElementIN", &AnimatedMenuElement::AnimateMenuElementIN)
        .Operation("AnimateMenuElementOUT", &AnimatedMenuElement::AnimateMenuElementOUT);
}

// The pointer is kept, so the event must outlive its use here. With null, elements do not
// subscribe.
void AnimatedMenuElement::UseSceneLoadingEvent(Event<>* loadingScene) {
    sceneLoading = loadingScene;
}

void AnimatedMenuElement::RaiseAnimatedMenuElementAnimatingStartEvent(AnimatedMenuElement& element) {
    OnAnimatedMenuElementAnimatingStart.Raise(element);
}

void AnimatedMenuElement::RaiseAnimatedMenuElementAnimatingCompleteEvent(AnimatedMenuElement& element) {
    OnAnimatedMenuElementAnimatingComplete.Raise(element);
}

void AnimatedMenuElement::SubscribeToSceneLoadHelperEvents(bool subscribe) {
    if (!sceneLoading) return;
    // Removing first means that subscribing twice still leaves one handler.
    sceneLoading->Remove(*this);
    if (subscribe)
        sceneLoading->Add(*this, [self = Ref<AnimatedMenuElement>(this)] {
            if (self) self->OnLoadingScene();
        });
}

void AnimatedMenuElement::OnLoadingScene() {
    AnimateMenuElementOUT();
}

void AnimatedMenuElement::OnEnable() {
    SubscribeToSceneLoadHelperEvents(true);
}

void AnimatedMenuElement::OnDisable() {
    SubscribeToSceneLoadHelperEvents(false);
    // Stop first, then settle: the end is reported only once the routine can no longer move the
    // element.
    Stop(_animationRoutine);
    Settle();
}

// The old animation's end is reported before the new routine starts, so listeners that count
// starts and ends stay balanced.
void AnimatedMenuElement::Play(Routine routine) {
    Stop(_animationRoutine);
    Settle();
    _animationRoutine = Start(std::move(routine));
}

void AnimatedMenuElement::ReportStart() {
    _pending = true;
    RaiseAnimatedMenuElementAnimatingStartEvent(*this);
}

void AnimatedMenuElement::ReportComplete() {
    if (!_pending) return;
    // Cleared before raising, so a handler that disables or replays this element does not cause a
    // second report.
    _pending = false;
    RaiseAnimatedMenuElementAnimatingCompleteEvent(*this);
}

void AnimatedMenuElement::Settle() {
    ReportComplete();
}

void ScaleAnimatedMenuElement::Describe(Type<ScaleAnimatedMenuElement>& type) {
    type.Field("xEasingIN", &ScaleAnimatedMenuElement::_xEasingIN)
        .Field("yEasingIN", &ScaleAnimatedMenuElement::_yEasingIN)
        .Field("xEasingOUT", &ScaleAnimatedMenuElement::_xEasingOUT)
        .Field("yEasingOUT", &ScaleAnimatedMenuElement::_yEasingOUT);
}

// Runs once, so enabling the element again does not by itself play the in animation.
void ScaleAnimatedMenuElement::OnStart() {
    AnimateMenuElementIN();
}

void ScaleAnimatedMenuElement::AnimateMenuElementIN() {
    Play(ScaleRoutine(1));
}

void ScaleAnimatedMenuElement::AnimateMenuElementOUT() {
    Play(ScaleRoutine(-1));
}

Routine ScaleAnimatedMenuElement::ScaleRoutine(int animationDirection) {
    // Reported before the delay, so that a scene change also waits for elements that have yet to
    // move.
    ReportStart();
    const bool in = animationDirection > 0;
    const float delay = in ? _animationDelayIN : _animationDelayOUT;
    const float length = in ? _animationLengthIN : _animationLengthOUT;
    const AnimationCurve& x = in ? _xEasingIN : _xEasingOUT;
    const AnimationCurve& y = in ? _yEasingIN : _yEasingOUT;
    const float from = in ? 0.f : 1.f;
    // Sets the starting pose now, so the element does not show its old scale during the delay.
    Owner().SetLocalScale({x.Evaluate(from), y.Evaluate(from), 0});
    if (delay > 0) co_await Seconds(delay);
    float clock = 0;
    float progress = 0;
    while (progress < 1) {
        clock += Time::Delta();
        // A length of zero finishes in one pass, without dividing by it.
        progress = length > 0 ? Clamp01(clock / length) : 1;
        // Going out reads the curves from 1 to 0: a quarter of the way through, s is 0.75.
        const float s = in ? progress : 1 - progress;
        Owner().SetLocalScale({x.Evaluate(s), y.Evaluate(s), 0});
        co_await NextFrame();
    }
    const float to = in ? 1.f : 0.f;
    Owner().SetLocalScale({x.Evaluate(to), y.Evaluate(to), 0});
    ReportComplete();
}

}  // namespace kelto
