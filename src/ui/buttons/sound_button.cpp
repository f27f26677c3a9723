/*
 * The button's state is polled once in each late frame and compared with the last one seen; a
 * difference runs `StateChanged`, which plays sounds, moves the content and tells listeners. The
 * release sound runs as a routine, because it may have to wait for the press sound.
 */
#include "ui/buttons/sound_button.h"

#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "ui/buttons/button_sounds.h"

namespace kelto {

KELTO_COMPONENT(SoundButton);

void SoundButton::Describe(Type<SoundButton>& type) {
    type.Field("onButtonDownSound", &SoundButton::onButtonDownSound)
        .Field("onButtonUpSound", &SoundButton::onButtonUpSound)
        .Field("buttonContent", &SoundButton::buttonContent)
        .Field("contentOffset", &SoundButton::contentOffset);
}

void SoundButton::OnStart() {
    // Both offset methods work from this resting position, so repeated presses do not add up.
    if (const RectTransform* content = buttonContent.Get()) _originalContentPosition = content->anchoredPosition;
    Button::OnStart();
}

void SoundButton::OnLateFrame() {
    const SelectionState state = State();
    if (state != _previousState) {
        StateChanged(state);
        // Stored only after the call, since `StateChanged` reads the old state to tell a release
        // from a plain change.
        _previousState = state;
    }
    Button::OnLateFrame();
}

void SoundButton::Released() {
    if (!onButtonUpSound.empty()) Start(PlayButtonUpSound());
    UnOffsetContent();
}

void SoundButton::StateChanged(SelectionState state) {
    const bool wasPressed = _previousState == SelectionState::Pressed;
    const bool wasDisabled = _previousState == SelectionState::Disabled;
    switch (state) {
        case SelectionState::Normal:
            // Only a change from Pressed counts as a release; a pointer that just leaves the
            // button makes no sound, though listeners are still told.
            if (wasPressed) Released();
            NotifyButtonStateListeners();
            break;
        case SelectionState::Highlighted:
            if (wasPressed) Released();
            // Re-enabled under the pointer: what hid while disabled must show again.
            if (wasDisabled) NotifyButtonStateListeners();
            break;
        case SelectionState::Pressed:
            if (!onButtonDownSound.empty()) PlayButtonDownSound();
            OffsetContent();
            break;
        case SelectionState::Disabled: NotifyButtonStateListeners(); break;
    }
}

void SoundButton::NotifyButtonStateListeners() {
    OnButtonInteractable.Raise(IsInteractable());
}

void SoundButton::PlayButtonDownSound() {
    if (ButtonSounds::play) ButtonSounds::play(onButtonDownSound, true);
    // Noted even when no sound player is set. A button without a press sound does not get here, so
    // its release sound is not held back by its own press.
    _downPressTime = Time::RealNow();
}

Routine SoundButton::PlayButtonUpSound() {
    // Pressed at 10.00 and released at 10.05, the release sound waits another 0.10 seconds; after
    // a longer hold the result is negative and it plays at once.
    const double wait = MinimumSoundGap - (Time::RealNow() - _downPressTime);
    if (wait > 0) co_await RealSeconds(static_cast<float>(wait));
    if (ButtonSounds::play) ButtonSounds::play(onButtonUpSound, true);
}

void SoundButton::OffsetContent() {
    if (RectTransform* content = buttonContent.Get())
        content->anchoredPosition = _originalContentPosition + contentOffset;
}

void SoundButton::UnOffsetContent() {
    if (RectTransform* content = buttonContent.Get()) content->anchoredPosition = _originalContentPosition;
}

}  // namespace kelto
