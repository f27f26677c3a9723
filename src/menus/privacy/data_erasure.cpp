/*
 * Switches data collection off or back on through one stored removal flag. The label reads the
 * flag when it is enabled; its tap then either brings up the confirmation dialog or clears the
 * flag, while the confirmation's button sets it. Both components share the helpers for listening
 * to their button, showing an OK dialog and closing the active one.
 */
#include "menus/privacy/data_erasure.h"

#include "core/localization/localization_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/dialogs/generic_dialogs.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/data_collection_settings.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(ConfirmDataErasureDialog);
KELTO_COMPONENT(DataErasureLabel);
KELTO_COMPONENT(DataErasureButton);

namespace {

void ShowOk(std::string_view key) {
    if (auto* dialog = DialogManager::GetDialog<OkDialog>()) dialog->Show(LocalizationManager::Text(key));
}

void CloseActiveDialog() {
    if (auto* dialogs = DialogManager::Instance()) dialogs->CloseDialog();
}

// Works for any component with a public OnClick. The old listener goes first, so repeated enabling
// leaves just one, and listen = false only removes. The listener holds the owner by reference, so
// it must be removed before the owner goes; OnDisable does that.
template <class Owner>
void Listen(Owner& owner, bool listen) {
    auto* button = owner.template Get<Button>();
    if (!button) return;
    button->onClick.Remove(owner);
    if (listen) button->onClick.Add(owner, [&owner] { owner.OnClick(); });
}
}  // namespace

void ConfirmDataErasureDialog::Describe(Type<ConfirmDataErasureDialog>&) {}

void ConfirmDataErasureDialog::Show() {
    Queue();
}

void DataErasureLabel::Describe(Type<DataErasureLabel>& type) {
    type.Operation("OnClick", &DataErasureLabel::OnClick);
}

void DataErasureLabel::OnEnable() {
    // The choice is fixed here, so a tap does what the label says even if the stored flag changes
    // while it is shown.
    _eraseData = !DataCollectionSettings::IsDataRemovalRequested();
    if (auto* text = Owner().GetInChildren<Text>(true))
        text->text = LocalizationManager::Text(_eraseData ? "erase_data" : "turn_on_analytics");
    Listen(*this, true);
}

void DataErasureLabel::OnDisable() {
    Listen(*this, false);
}

void DataErasureLabel::OnClick() {
    if (_eraseData) {
        if (auto* dialog = DialogManager::GetDialog<ConfirmDataErasureDialog>()) dialog->Show();
    } else {
        // The flag is cleared before the event is logged, since reports are dropped while removal
        // is requested.
        DataCollectionSettings::SetDataRemovalRequested(false);
        AnalyticsManager::LogEvent("GDPR",
                                   {{"Event", std::string("analytics enabled")}, {"Result", std::string("success")}});
        ShowOk("analytics_enabled");
    }
    CloseActiveDialog();
}

void DataErasureButton::Describe(Type<DataErasureButton>& type) {
    type.Operation("OnClick", &DataErasureButton::OnClick);
}

void DataErasureButton::OnEnable() {
    Listen(*this, true);
}

void DataErasureButton::OnDisable() {
    Listen(*this, false);
}

// Collection stops first, so the report of it is dropped like everything after it.
void DataErasureButton::OnClick() {
    DataCollectionSettings::SetDataRemovalRequested(true);
    AnalyticsManager::LogEvent("GDPR", {{"Event", std::string("erasure")}, {"Result", std::string("success")}});
    ShowOk("data_erasure_done");
    CloseActiveDialog();
}

}  // namespace kelto
