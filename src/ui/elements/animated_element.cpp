#include "ui/elements/animated_element.h"

#include "engine/assets/asset_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AnimatedElement);

void AnimatedElement::Describe(Type<AnimatedElement>& type) {
    type.Field("inAnimation", &AnimatedElement::_inAnimation)
        .Field("idleAnimation", &AnimatedElement::_idleAnimation)
        .Field("outAnimation", &AnimatedElement::_outAnimation)
        .Operation("PlayIdleAnimation", &AnimatedElement::PlayIdleAnimation);
}

std::optional<Routine> AnimatedElement::GetInAnimation(float delay, TweenCallbacks callbacks) {
    return Hand(_inAnimation, delay, std::move(callbacks));
}

std::optional<Routine> AnimatedElement::GetIdleAnimation(float delay, TweenCallbacks callbacks) {
    return Hand(_idleAnimation, delay, std::move(callbacks));
}

std::optional<Routine> AnimatedElement::GetOutAnimation(float delay, TweenCallbacks callbacks) {
    return Hand(_outAnimation, delay, std::move(callbacks));
}

std::optional<Routine> AnimatedElement::Hand(const AnimationScriptable* tween, float delay, TweenCallbacks callbacks) {
    ++_handedOut;
    Stop(_animationRoutine);
    _animationRoutine = {};
    if (!tween) return std::nullopt;
    return tween->AnimationRoutine(Ref<SceneObject>(Owner()), delay, std::move(callbacks));
}

void AnimatedElement::PlayIdleAnimation() {
    Start(IdleLoop());
}

Routine AnimatedElement::IdleLoop() {
    while (true) {
        std::optional<Routine> cycle = GetIdleAnimation(0);
        if (!cycle) co_return;
        const int mine = _handedOut;
        const int64_t startFrame = Time::FrameCount();
        _animationRoutine = Start(std::move(*cycle));
        const RoutineHandle playing = _animationRoutine;
        co_await playing;
        // A tween without length ends as it starts; one cycle a frame keeps the loop from spinning in place.
        if (Time::FrameCount() == startFrame) co_await NextFrame();
        // Another animation was asked for: it took this element over, and the loop ends with the cycle it stopped.
        if (_handedOut != mine) co_return;
    }
}

}  // namespace kelto
