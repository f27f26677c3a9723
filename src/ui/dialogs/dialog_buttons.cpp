/*
 * Connects three kinds of dialog button to the `Button` on the same object. Each adds its handler
 * when enabled and takes it off when disabled, so it hears taps only in between. Two of them pass
 * the tap on as an event; the third asks the manager to close the active dialog.
 */
#include "ui/dialogs/dialog_buttons.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(BooleanDialogButton);
KELTO_COMPONENT(ValueDialogButton);
KELTO_COMPONENT(CloseDialogButton);

namespace {

// Each button listens to its own control while enabled, and never twice.
template <class Self>
void ListenToButton(Self& self, void (Self::*call)()) {
    if (auto* button = self.template Get<Button>()) {
        // Entries are removed by their owner, so this clears one left from an earlier enabling; a
        // doubled entry would answer one tap twice.
        button->onClick.Remove(self);
        // A call through a member pointer is still virtual, so an override of the handler gets the
        // tap.
        button->onClick.Add(self, [&self, call] { (self.*call)(); });
    }
}

void StopListening(const Component& self) {
    if (auto* button = self.Get<Button>()) button->onClick.Remove(self);
}

}  // namespace

void BooleanDialogButton::Describe(Type<BooleanDialogButton>& type) {
    // A button for which this is not set raises false.
    type.Field("buttonValue", &BooleanDialogButton::_buttonValue)
        .Operation("NotifyOnClick", &BooleanDialogButton::NotifyOnClick);
}

void BooleanDialogButton::OnEnable() {
    ListenToButton(*this, &BooleanDialogButton::NotifyOnClick);
}

void BooleanDialogButton::OnDisable() {
    StopListening(*this);
}

void BooleanDialogButton::NotifyOnClick() {
    OnBooleanDialogButtonOnClick.Raise(_buttonValue);
}

void ValueDialogButton::Describe(Type<ValueDialogButton>& type) {
    type.Operation("NotifyOnClick", &ValueDialogButton::NotifyOnClick);
}

void ValueDialogButton::OnEnable() {
    ListenToButton<ValueDialogButton>(*this, &ValueDialogButton::NotifyOnClick);
}

void ValueDialogButton::OnDisable() {
    StopListening(*this);
}

void ValueDialogButton::NotifyOnClick() {
    OnValueDialogButtonOnClick.Raise();
}

void CloseDialogButton::Describe(Type<CloseDialogButton>& type) {
    type.Operation("OnCloseDialogButtonOnClick", &CloseDialogButton::OnCloseDialogButtonOnClick);
}

void CloseDialogButton::OnEnable() {
    ListenToButton<CloseDialogButton>(*this, &CloseDialogButton::OnCloseDialogButtonOnClick);
}

void CloseDialogButton::OnDisable() {
    StopListening(*this);
}

void CloseDialogButton::OnCloseDialogButtonOnClick() {
    // A repeated tap does no harm: the manager ignores it while the same dialog is on its way out.
    if (DialogManager* manager = DialogManager::Instance()) manager->CloseDialog();
}

}  // namespace kelto
