/*
 * Plays alpha fades on canvas groups, UI graphics and sprites. Each routine waits out its delay,
 * finds the component, wakes the target and then samples the curve once a frame until progress
 * reaches 1. The canvas group has a loop of its own, while graphics and sprites share FadeColour.
 * The routines read the curve and length from the asset as they play, so the asset must outlive
 * them.
 */
#include "ui/tweens/fade_tweens.h"

#include "engine/animation/animation_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace kelto {

KELTO_ABSTRACT(AlphaFadeAnimationScriptable);
KELTO_DATA(CanvasGroupAlphaFadeAnimationScriptable);
KELTO_DATA(GraphicAlphaFadeAnimationScriptable);
KELTO_DATA(SpriteAlphaFadeAnimationScriptable);

void AlphaFadeAnimationScriptable::Describe(Type<AlphaFadeAnimationScriptable>& type) {
    type.Field("fadeEasing", &AlphaFadeAnimationScriptable::_fadeEasing)
        .Field("playBackward", &AlphaFadeAnimationScriptable::_playBackward);
}

void CanvasGroupAlphaFadeAnimationScriptable::Describe(Type<CanvasGroupAlphaFadeAnimationScriptable>&) {}
void GraphicAlphaFadeAnimationScriptable::Describe(Type<GraphicAlphaFadeAnimationScriptable>&) {}
void SpriteAlphaFadeAnimationScriptable::Describe(Type<SpriteAlphaFadeAnimationScriptable>&) {}

Routine CanvasGroupAlphaFadeAnimationScriptable::AnimationRoutine(Ref<SceneObject> target, float delay,
                                                                  TweenCallbacks callbacks) const {
    if (delay > 0) co_await Seconds(delay);
    if (!target) co_return;
    Ref<CanvasGroup> group = target->Get<CanvasGroup>();
    // The target is woken and onStart called before the group and curve are checked, so a target
    // without them still appears, but onComplete does not follow.
    if (!target->ActiveInHierarchy()) target->SetActive(true);
    Call(callbacks.onStart);
    if (!group || _fadeEasing.Empty()) co_return;
    float clock = 0;
    while (true) {
        clock += Time::UnscaledDelta();
        const float progress = Progress(clock);
        // The component may be destroyed between two frames, so it is checked before each write;
        // the play then ends without onComplete.
        if (!group) co_return;
        // Played backward, a progress of 0.25 reads the curve at 0.75, and the fade ends on the
        // curve's value at 0.
        group->alpha = _fadeEasing.Evaluate(_playBackward ? 1 - progress : progress);
        // Tested after the write, so the end value is set exactly. A tween without length writes
        // that one sample and completes in the same pass.
        if (progress >= 1) break;
        Call(callbacks.onStep);
        co_await NextFrame();
    }
    Call(callbacks.onComplete);
}

template <class Tinted>
Routine AlphaFadeAnimationScriptable::FadeColour(Ref<SceneObject> target, float delay, TweenCallbacks callbacks) const {
    // This delay runs on real time, so it passes in a paused game too.
    if (delay > 0) co_await RealSeconds(delay);
    if (!target) co_return;
    Ref<Tinted> tinted = target->Get<Tinted>();
    // Unlike the canvas group fade, a target without the component is neither woken nor reported
    // as started.
    if (!tinted) co_return;
    // The whole colour is written back at each sample, so a tint set by other code during the play
    // is overwritten.
    const Color colour = tinted->color;
    if (!target->ActiveInHierarchy()) target->SetActive(true);
    Call(callbacks.onStart);
    if (_fadeEasing.Empty()) co_return;
    float clock = 0;
    while (true) {
        clock += Time::UnscaledDelta();
        const float progress = Progress(clock);
        if (!tinted) co_return;
        tinted->color = colour.WithAlpha(_fadeEasing.Evaluate(_playBackward ? 1 - progress : progress));
        if (progress >= 1) break;
        Call(callbacks.onStep);
        co_await NextFrame();
    }
    Call(callbacks.onComplete);
}

Routine GraphicAlphaFadeAnimationScriptable::AnimationRoutine(Ref<SceneObject> target, float delay,
                                                              TweenCallbacks callbacks) const {
    return FadeColour<Graphic>(std::move(target), delay, std::move(callbacks));
}

Routine SpriteAlphaFadeAnimationScriptable::AnimationRoutine(Ref<SceneObject> target, float delay,
                                                             TweenCallbacks callbacks) const {
    return FadeColour<SpriteRenderer>(std::move(target), delay, std::move(callbacks));
}

}  // namespace kelto
