/*
 * Plays scale, rotation and position tweens as routines that advance once a frame on unscaled
 * time. Each waits out its delay, reports the start, then samples its curves at the progress of
 * its own clock until that reaches 1, reporting a step after every sample but the last and
 * completion at the end. The clock and the start position live in the routine and the settings are
 * only read, so plays do not disturb each other's state. A target may be destroyed while a routine
 * is suspended, which is why it is tested again after each wait.
 */
#include "ui/tweens/transform_tweens.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/animation_codecs.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(ScaleAnimationScriptable);
KELTO_DATA(RotateAnimationScriptable);
KELTO_DATA(MoveAnimationScriptable);

void ScaleAnimationScriptable::Describe(Type<ScaleAnimationScriptable>& type) {
    type.Field("xEasing", &ScaleAnimationScriptable::_xEasing)
        .Field("yEasing", &ScaleAnimationScriptable::_yEasing)
        .Field("zEasing", &ScaleAnimationScriptable::_zEasing)
        .Field("playBackward", &ScaleAnimationScriptable::_playBackward);
}

void RotateAnimationScriptable::Describe(Type<RotateAnimationScriptable>& type) {
    type.Field("minRotation", &RotateAnimationScriptable::minRotation)
        .Field("maxRotation", &RotateAnimationScriptable::maxRotation)
        .Field("easing", &RotateAnimationScriptable::_easing);
}

void MoveAnimationScriptable::Describe(Type<MoveAnimationScriptable>& type) {
    type.Field("endPoint", &MoveAnimationScriptable::_endPoint)
        .Field("easing", &MoveAnimationScriptable::_easing)
        .Field("playBackward", &MoveAnimationScriptable::_playBackward);
}

Routine ScaleAnimationScriptable::AnimationRoutine(Ref<SceneObject> target, float delay,
                                                   TweenCallbacks callbacks) const {
    if (delay > 0) co_await RealSeconds(delay);
    if (!target) co_return;
    if (!target->ActiveInHierarchy()) target->SetActive(true);
    Call(callbacks.onStart);
    // One empty curve is enough to end the play: the target is already shown and onStart has run,
    // but neither onStep nor onComplete follows.
    if (_xEasing.Empty() || _yEasing.Empty() || _zEasing.Empty()) co_return;
    float clock = 0;
    while (true) {
        // The frame's delta is added before the first sample, so the play opens one frame in and
        // not at a clock of 0.
        clock += Time::UnscaledDelta();
        const float progress = Progress(clock);
        // Playing backward only mirrors where the curves are read: at progress 0.25 they are
        // sampled at 0.75, while `progress` itself still rises and decides the end.
        const float p = _playBackward ? 1 - progress : progress;
        target->SetLocalScale({_xEasing.Evaluate(p), _yEasing.Evaluate(p), _zEasing.Evaluate(p)});
        // Tested after the scale is set, so the value for the end of the play is applied before
        // the loop is left.
        if (progress >= 1) break;
        Call(callbacks.onStep);
        co_await NextFrame();
        if (!target) co_return;
    }
    Call(callbacks.onComplete);
}

Routine RotateAnimationScriptable::AnimationRoutine(Ref<SceneObject> target, float delay,
                                                    TweenCallbacks callbacks) const {
    if (delay > 0) co_await RealSeconds(delay);
    if (!target) co_return;
    if (!target->ActiveInHierarchy()) target->SetActive(true);
    Call(callbacks.onStart);
    // Turning from the lower bound whichever way round they were given: a reversed pair overshoots below it.
    const float span = std::abs(minRotation - maxRotation);
    const bool logging = IsDebugBuild();
    if (logging) Log::Info(fmt::format("delta {}", span));
    // Set ahead of the curve check, so even with an empty curve the target is left at
    // `minRotation`.
    target->SetAngle(minRotation);
    if (_easing.Empty()) co_return;
    float clock = 0;
    while (true) {
        clock += Time::UnscaledDelta();
        const float progress = Progress(clock);
        const float step = _easing.Evaluate(progress);
        // Bounds of 30 and 90 give a span of 60, so a step of 0.5 sets 60 degrees; a curve value
        // above 1 turns past the span.
        const float angle = minRotation + step * span;
        if (logging) Log::Info(fmt::format("step: {}", step));
        if (logging) Log::Info(fmt::format("angle: {}", angle));
        target->SetAngle(angle);
        if (progress >= 1) break;
        Call(callbacks.onStep);
        co_await NextFrame();
        if (!target) co_return;
    }
    Call(callbacks.onComplete);
}

Routine MoveAnimationScriptable::AnimationRoutine(Ref<SceneObject> target, float delay,
                                                  TweenCallbacks callbacks) const {
    if (delay > 0) co_await RealSeconds(delay);
    if (!target) co_return;
    Call(callbacks.onStart);
    // The onStart callback may itself have destroyed the target, so it is tested again before its
    // position is read.
    if (!target) co_return;
    const Vec3 start = target->Position();
    // Points from `_endPoint` to the start: with the target at x = 10 and the end point at 4 the
    // offset is 6, so a curve value of 1 puts the target at 16 and a value of 0 leaves it at 10.
    const Vec3 offset = start - _endPoint;
    if (_easing.Empty()) co_return;
    float clock = 0;
    while (true) {
        clock += Time::UnscaledDelta();
        const float progress = Progress(clock);
        const float p = _playBackward ? 1 - progress : progress;
        target->SetPosition(start + offset * _easing.Evaluate(p));
        if (progress >= 1) break;
        Call(callbacks.onStep);
        co_await NextFrame();
        if (!target) co_return;
    }
    // The last offset is never shown: the target ends where it stood.
    target->SetPosition(start);
    Call(callbacks.onComplete);
}

}  // namespace kelto
