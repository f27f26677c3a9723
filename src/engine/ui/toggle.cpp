/*
 * Flips a switch on a tap and, within a group, turns the other switches off when one comes on.
 * SetIsOn is the common path for taps, code and content; switching off never calls back into the
 * group, which ends the recursion.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/field_codecs.h"
#include "engine/scene/world.h"

namespace kelto {

KELTO_COMPONENT(ToggleGroup);
KELTO_COMPONENT(Toggle);

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::NotifyOn(Toggle& on) {
    for (Toggle* other : World::FindObjectsOfType<Toggle>(true))
        if (other != &on && other->group == this && other->IsOn()) other->SetIsOn(false);
}

bool ToggleGroup::AnyOn() const {
    for (Toggle* other : World::FindObjectsOfType<Toggle>())
        if (other->group == this && other->IsOn()) return true;
    return false;
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn)
        .Field("group", &Toggle::group)
        .Field("checkmark", &Toggle::checkmark)
        .Field("onValueChanged", &Toggle::onValueChangedCalls)
        .Operation("SetIsOn", &Toggle::SwitchTo);
}

void Toggle::OnStart() {
    Selectable::OnStart();
    // When several toggles of a group start on, the first to start turns off the others it finds.
    if (isOn && group) group->NotifyOn(*this);
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    // In a group that must keep one on, tapping the one that is on leaves it on.
    if (isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    // The others go off, and tell their listeners, before this toggle tells its own.
    if (on && group) group->NotifyOn(*this);
    ShowCheckmark();
    if (!notify) return;
    onValueChanged.Raise(on);
    // Filled in on a copy, so that "true" is not left in the stored call for the next change to
    // off.
    std::vector<UiCall> calls = onValueChangedCalls;
    for (UiCall& call : calls)
        if (call.argument.empty()) call.argument = on ? "true" : "false";
    InvokeCalls(calls, Owner().Path());
}

void Toggle::ShowCheckmark() {
    if (SceneObject* mark = checkmark.Get()) mark->SetActive(isOn);
}

}  // namespace kelto
