#pragma once
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace kelto {

template <class T>
class Type;

/// A button with a spinning core that slows while a finger holds it and speeds up again once the finger leaves,
/// through the animator's triggers "Begin", "SlowDown" and "SpeedUp".
class EffectButton : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    static void Describe(Type<EffectButton>& type);

    void StartSpin();
    void OnPointerDown(const PointerEvent& event) override;
    /// The core stays slow until the pointer leaves.
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Ref<SceneObject> spinningCore;

private:
    void SlowDown();
    void SpeedUp();
    void Trigger(const char* name);

    bool speedUp = true;
    bool heldDown = false;
};

}  // namespace kelto
