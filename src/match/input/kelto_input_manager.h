#pragma once
#include "core/utilities/singleton_base.h"
#include "engine/scene/event.h"

namespace kelto {

class InputSettings;
class VirtualInput;

/// Turns each player's on-screen axis and jump button, named by the input settings, into events every frame, for
/// the practice car, the tutorial's input steps and the button pictures.
class KeltoInputManager : public SingletonBase<KeltoInputManager> {
public:
    static void Describe(Type<KeltoInputManager>& type);

    static Event<float> OnP1Horizontal, OnP1HorizontalRaw;
    static Event<> OnP1JumpButtonDown, OnP1JumpButtonUp;
    static Event<bool> OnP1JumpButtonPressed;
    static Event<float> OnP2Horizontal, OnP2HorizontalRaw;
    static Event<> OnP2JumpButtonDown, OnP2JumpButtonUp;
    static Event<bool> OnP2JumpButtonPressed;

    /// One frame's events, read from these controls (the match's virtual controls unless given).
    void Step(const VirtualInput* controls = nullptr);

private:
    void OnEnable() override;
    void OnDisable() override;

    const InputSettings* _inputSettings = nullptr;
};

}  // namespace kelto
