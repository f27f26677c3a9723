#include "ui/tweens/fade_tweens.h"

#include "engine/animation/animation_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace kelto {

KELTO_DATA(CanvasGroupAlphaFadeAnimationScriptable);
KELTO_DATA(GraphicAlphaFadeAnimationScriptable);
KELTO_DATA(SpriteAlphaFadeAnimationScriptable);

void CanvasGroupAlphaFadeAnimationScriptable::Describe(Type<CanvasGroupAlphaFadeAnimationScriptable>& type) {
    type.Field("fadeEasing", &CanvasGroupAlphaFadeAnimationScriptable::_fadeEasing)
        .Field("playBackward", &CanvasGroupAlphaFadeAnimationScriptable::_playBackward);
}

void GraphicAlphaFadeAnimationScriptable::Describe(Type<GraphicAlphaFadeAnimationScriptable>& type) {
    type.Field("fadeEasing", &GraphicAlphaFadeAnimationScriptable::_fadeEasing)
        .Field("playBackward", &GraphicAlphaFadeAnimationScriptable::_playBackward);
}

void SpriteAlphaFadeAnimationScriptable::Describe(Type<SpriteAlphaFadeAnimationScriptable>& type) {
    type.Field("fadeEasing", &SpriteAlphaFadeAnimationScriptable::_fadeEasing)
        .Field("playBackward", &SpriteAlphaFadeAnimationScriptable::_playBackward);
}

Routine CanvasGroupAlphaFadeAnimationScriptable::AnimationRoutine(Ref<SceneObject> target, float delay,
                                                                  TweenCallbacks callbacks) const {
    if (delay > 0) co_await Seconds(delay);
    if (!target) co_return;
    Ref<CanvasGroup> group = target->Get<CanvasGroup>();
    if (!target->ActiveInHierarchy()) target->SetActive(true);
    Call(callbacks.onStart);
    if (!group || _fadeEasing.Empty()) co_return;
    float clock = 0;
    while (true) {
        clock += Time::UnscaledDelta();
        const float progress = Progress(clock);
        if (!group) co_return;
        group->alpha = _fadeEasing.Evaluate(_playBackward ? 1 - progress : progress);
        if (progress >= 1) break;
        Call(callbacks.onStep);
        co_await NextFrame();
    }
    Call(callbacks.onComplete);
}

Routine GraphicAlphaFadeAnimationScriptable::AnimationRoutine(Ref<SceneObject> target, float delay,
                                                              TweenCallbacks callbacks) const {
    if (delay > 0) co_await RealSeconds(delay);
    if (!target) co_return;
    Ref<Graphic> graphic = target->Get<Graphic>();
    if (!graphic) co_return;
    const Color colour = graphic->color;
    if (!target->ActiveInHierarchy()) target->SetActive(true);
    Call(callbacks.onStart);
    if (_fadeEasing.Empty()) co_return;
    float clock = 0;
    while (true) {
        clock += Time::UnscaledDelta();
        const float progress = Progress(clock);
        if (!graphic) co_return;
        graphic->color = colour.WithAlpha(_fadeEasing.Evaluate(_playBackward ? 1 - progress : progress));
        if (progress >= 1) break;
        Call(callbacks.onStep);
        co_await NextFrame();
    }
    Call(callbacks.onComplete);
}

Routine SpriteAlphaFadeAnimationScriptable::AnimationRoutine(Ref<SceneObject> target, float delay,
                                                             TweenCallbacks callbacks) const {
    if (delay > 0) co_await RealSeconds(delay);
    if (!target) co_return;
    Ref<SpriteRenderer> sprite = target->Get<SpriteRenderer>();
    if (!sprite) co_return;
    const Color colour = sprite->color;
    if (!target->ActiveInHierarchy()) target->SetActive(true);
    Call(callbacks.onStart);
    if (_fadeEasing.Empty()) co_return;
    float clock = 0;
    while (true) {
        clock += Time::UnscaledDelta();
        const float progress = Progress(clock);
        if (!sprite) co_return;
        sprite->color = colour.WithAlpha(_fadeEasing.Evaluate(_playBackward ? 1 - progress : progress));
        if (progress >= 1) break;
        Call(callbacks.onStep);
        co_await NextFrame();
    }
    Call(callbacks.onComplete);
}

}  // namespace kelto
