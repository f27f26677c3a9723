/*
 * Plays a picture's pop-in and fade in a loop that follows the state of the component and its
 * button. Enabling the component and making the button pressable both lead to `RestartAnimation`,
 * which resets the picture and starts `Loop`; the opposite changes stop it. The one handle
 * `_animationRoutine` stands for the running loop.
 */
#include "menus/modes/animated_game_mode_slot.h"

#include <memory>

#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

KELTO_COMPONENT(AnimatedGameModeSlot);

void AnimatedGameModeSlot::Describe(Type<AnimatedGameModeSlot>& type) {
    type.Field("inScaleAnimation", &AnimatedGameModeSlot::_inScaleAnimation)
        .Field("outFadeAnimation", &AnimatedGameModeSlot::_outFadeAnimation)
        .Field("startDelay", &AnimatedGameModeSlot::_startDelay)
        .Field("delayBetweenAnimations", &AnimatedGameModeSlot::_delayBetweenAnimations)
        .Operation("RestartAnimation", &AnimatedGameModeSlot::RestartAnimation);
}

void AnimatedGameModeSlot::OnEnable() {
    DisablingButtonContent::OnEnable();
    RestartAnimation();
}

void AnimatedGameModeSlot::OnDisable() {
    DisablingButtonContent::OnDisable();
    Stop(_animationRoutine);
}

bool AnimatedGameModeSlot::Looping() const {
    return _animationRoutine.Running();
}

void AnimatedGameModeSlot::SetColor(float alpha) {
    if (auto* image = Get<UiImage>()) image->color = {1, 1, 1, alpha};
}

void AnimatedGameModeSlot::RestartAnimation() {
    // Scale 0 keeps the picture out of sight during the start delay, and the opaque colour undoes
    // a fade that was cut short.
    Owner().SetLocalScale({0, 0, 0});
    SetColor(1);
    // The old loop has to end first, or two loops would write the same scale and colour.
    Stop(_animationRoutine);
    _animationRoutine = Start(Loop());
}

// Replaces the base's hiding: a card that cannot be pressed still shows its picture, still.
void AnimatedGameModeSlot::OnButtonInteractable(bool isInteractable) {
    if (isInteractable) return RestartAnimation();
    Stop(_animationRoutine);
    Owner().SetLocalScale({1, 1, 1});
    SetColor(1);
}

Routine AnimatedGameModeSlot::Loop() {
    for (;;) {
        // Inside the loop, so the delay comes back each round: with 1 and 0.5 set, the order is
        // wait 1 s, pop in, wait 0.5 s, fade, wait 1 s again.
        if (_startDelay > 0) co_await RealSeconds(_startDelay);
        for (const AnimationScriptable* tween : {_inScaleAnimation, _outFadeAnimation}) {
            // With one animation unset, the other still plays by itself.
            if (!tween) continue;
            // The tween's end may come after this loop is stopped, so the flag is shared.
            auto done = std::make_shared<bool>(false);
            TweenCallbacks calls;
            calls.onComplete = [done] { *done = true; };
            Start(tween->AnimationRoutine(Ref<SceneObject>(Owner()), 0, std::move(calls)));
            while (!*done) co_await NextFrame();
            // The pause belongs to the pop-in alone; after the fade the round ends at once.
            if (tween == _inScaleAnimation && _delayBetweenAnimations > 0)
                co_await RealSeconds(_delayBetweenAnimations);
        }
        // With neither animation and no start delay the loop would hold no wait at all and would
        // spin without giving the frame back.
        if (!_inScaleAnimation && !_outFadeAnimation) co_return;
        // The fade leaves the picture transparent at its last scale, so it is made tiny and opaque
        // again for the next pop-in.
        Owner().SetLocalScale({0, 0, 0});
        SetColor(1);
    }
}

}  // namespace kelto
