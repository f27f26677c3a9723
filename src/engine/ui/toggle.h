#pragma once
#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_call.h"

namespace kelto {

template <class T>
class Type;

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);
    /// Turns the others off when one turns on.
    void NotifyOn(Toggle& on);
    bool AnyOn() const;

    bool allowSwitchOff = false;  // the one that is on may be turned off, leaving none
};

/// A switch that a tap flips, showing its check mark while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    using DescribedBase = Selectable;
    static void Describe(Type<Toggle>& type);

    void OnPointerClick(const PointerEvent& event) override;
    bool IsOn() const { return isOn; }
    /// Raises onValueChanged when the value changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<SceneObject> checkmark;  // active while on
    Event<bool> onValueChanged;
    std::vector<UiCall> onValueChangedCalls;  // content's "onValueChanged", given "true" or "false"

protected:
    void OnStart() override;

private:
    void SwitchTo(bool on) { SetIsOn(on); }  // content's operation "SetIsOn"
    void ShowCheckmark();
};

}  // namespace kelto
