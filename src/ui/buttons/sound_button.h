#pragma once
#include <string>

#include "engine/scene/event.h"
#include "engine/ui/button.h"

namespace kelto {

class RectTransform;

/// The standard button of the menus and dialogs: a press sound and a release sound, content that sinks while the
/// button is held, and an event that tells whether the button can be pressed. A drag that starts on it goes to the
/// list behind it, which takes the press away, so a list of buttons scrolls wherever the finger starts.
class SoundButton : public Button {
public:
    using DescribedBase = Button;
    static void Describe(Type<SoundButton>& type);

    /// The release sound never starts sooner than this many real seconds after the press sound.
    static constexpr float MinimumSoundGap = 0.15f;

    void PlayButtonDownSound();
    Routine PlayButtonUpSound();
    void OffsetContent();
    void UnOffsetContent();

    /// True when the button comes back to normal (also after every press) or leaves the disabled state, false when
    /// it becomes disabled.
    Event<bool> OnButtonInteractable;

    std::string onButtonDownSound;  // empty: none
    std::string onButtonUpSound;
    Ref<RectTransform> buttonContent;  // sinks by `contentOffset` while pressed
    Vec2 contentOffset;

protected:
    void OnStart() override;
    void OnLateFrame() override;
    /// The look of a new state, before the engine's tint.
    virtual void StateChanged(SelectionState state);
    void NotifyButtonStateListeners();

private:
    void Released();

    Vec2 _originalContentPosition;
    SelectionState _previousState = SelectionState::Normal;
    double _downPressTime = 0;  // real seconds
};

}  // namespace kelto
