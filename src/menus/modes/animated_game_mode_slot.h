#pragma once
#include "ui/buttons/disabling_button_content.h"

namespace kelto {

class AnimationScriptable;

/// The picture on a mode card, which pops in and fades out over and over while its card can be pressed, and
/// stands still at full size while it cannot.
class AnimatedGameModeSlot : public DisablingButtonContent {
public:
    using DescribedBase = DisablingButtonContent;
    static void Describe(Type<AnimatedGameModeSlot>& type);

    /// Back to nothing and opaque white, and the loop starts again.
    void RestartAnimation();
    void OnButtonInteractable(bool isInteractable) override;
    bool Looping() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Loop();
    void SetColor(float alpha);

    const AnimationScriptable* _inScaleAnimation = nullptr;
    const AnimationScriptable* _outFadeAnimation = nullptr;
    float _startDelay = 0;              // real seconds before the pop-in
    float _delayBetweenAnimations = 0;  // real seconds between the pop-in and the fade
    RoutineHandle _animationRoutine;
};

}  // namespace kelto
