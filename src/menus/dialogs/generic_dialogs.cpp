/*
 * Fills the small message, loading, update and settings dialogs and hands them to the dialog
 * queue. A `Show` writes its texts into labels while the dialog is still inactive and then calls
 * `Queue`, so the content is in place when the dialog's turn comes. The settings, update and
 * loading dialogs end by asking the `DialogManager` to close, whether a button, the back key or
 * the store's answer set it off. What a dialog has registered with others it takes back itself:
 * the loading dialog when it is disabled, the update dialog when it is destroyed.
 */
#include "menus/dialogs/generic_dialogs.h"

#include "core/events/nb_kelto_event_manager.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/platform/links.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/themes/themed_components.h"

namespace kelto {

KELTO_COMPONENT(OkDialog);
KELTO_COMPONENT(OkWithDescDialog);
KELTO_COMPONENT(LoadingDialog);
KELTO_COMPONENT(UpdateAvailableDialog);
KELTO_COMPONENT(GeneralSettingsDialog);
KELTO_COMPONENT(LanguageSettingsDialog);
KELTO_COMPONENT(TestDialog);

namespace {

// The first text of the parts that show when the dialog does; the dialog itself still waits inactive.
Text* FirstText(const SceneObject& object) {
    // Searches depth first: the object's own label wins, then the children in order. With a hidden
    // child that has a text followed by a showing panel that has one, the panel's text is found,
    // because the hidden child's whole branch is skipped.
    if (auto* label = object.Get<Text>()) return label;
    for (const SceneObject* child : object.Children())
        if (child->ActiveSelf())
            if (Text* found = FirstText(*child)) return found;
    return nullptr;
}

void SetFirstText(SceneObject& dialog, const std::string& text) {
    // A dialog with no showing text is left as it is, and its `Show` still queues it.
    if (Text* label = FirstText(dialog)) label->SetText(text);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void OkDialog::Describe(Type<OkDialog>&) {}

void OkDialog::Show(const std::string& message) {
    SetFirstText(Owner(), message);
    Queue();
}

void OkWithDescDialog::Describe(Type<OkWithDescDialog>& type) {
    // The registered names drop the members' underscore, so a member can be renamed here without
    // changing the name it is registered under.
    type.Field("title", &OkWithDescDialog::_title)
        .Field("desc", &OkWithDescDialog::_desc)
        .Field("themedObject", &OkWithDescDialog::themedObject);
}

void OkWithDescDialog::Show(const std::string& message, const std::string& desc, OnClickOK del, bool) {
    SetText(_title, message);
    SetText(_desc, desc);
    if (del) _del = std::move(del);
    Queue();
}

void OkWithDescDialog::DestroyDialog() {
    // A call on a dialog that is already destroyed ends here, so the callback does not run again
    // for it.
    if (IsDestroyed()) return;
    // Runs before the base teardown, while the dialog still exists for the callback to look at.
    if (_del) _del();
    Dialog::DestroyDialog();
}

void LoadingDialog::Describe(Type<LoadingDialog>& type) {
    type.Field("title", &LoadingDialog::_title)
        .Field("desc", &LoadingDialog::_desc)
        .Field("smallPrint", &LoadingDialog::_smallPrint);
}

void LoadingDialog::Show(const std::string& title, const std::string& desc, const std::string& smallPrint) {
    SetText(_title, title);
    SetText(_desc, desc);
    SetText(_smallPrint, smallPrint);
    Queue();
    NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::Store_Answered);
    // Tells `OnDisable` that there is a registration to take back; a disable without a `Show`
    // before it removes nothing.
    _subscribed = true;
}

void LoadingDialog::EventHappened(const NBEvent& event) {
    // The event carries its name as text, so it is compared with the spelling of the enum value
    // observed in `Show`.
    if (event.EventName != "Store_Answered") return;
    if (DialogManager* manager = DialogManager::Instance()) manager->CloseDialog();
}

void LoadingDialog::OnDisable() {
    if (!_subscribed) return;
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::Store_Answered);
    _subscribed = false;
}

void UpdateAvailableDialog::Describe(Type<UpdateAvailableDialog>& type) {
    type.Field("description", &UpdateAvailableDialog::Description)
        .Operation("OnBooleanButtonOnClick", &UpdateAvailableDialog::OnBooleanButtonOnClick);
}

void UpdateAvailableDialog::Show(const std::string& versionChangeText) {
    SetText(Description, versionChangeText);
    SubscribeToButtons(true);
    Queue();
}

void UpdateAvailableDialog::SubscribeToButtons(bool subscribe) {
    for (auto* button : Owner().GetAllInChildren<BooleanDialogButton>(true)) {
        // Removing first makes repeated calls harmless: after two `Show` calls a button still
        // holds one handler, so one press gives one answer. With `subscribe` false the removal is
        // all that happens.
        button->OnBooleanDialogButtonOnClick.Remove(*this);
        if (subscribe)
            button->OnBooleanDialogButtonOnClick.Add(*this, [this](bool value) { OnBooleanButtonOnClick(value); });
    }
}

void UpdateAvailableDialog::OnBooleanButtonOnClick(bool buttonValue) {
    if (buttonValue) {
        // Closing does not wait for the page: a store that cannot be opened is no reason to stay.
        const std::string page = NobrechtRemoteSettingsManager::GetString(StorePageSetting, "");
        // An address that `IsOpenable` refuses is passed over, and the yes then ends just like a
        // no.
        if (Links::IsOpenable(page)) Links::Open(page);
    }
    if (DialogManager* manager = DialogManager::Instance()) manager->CloseDialog();
}

void UpdateAvailableDialog::CloseDialogWithBackButton() {
    OnBooleanButtonOnClick(false);
}

void UpdateAvailableDialog::DestroyDialog() {
    if (IsDestroyed()) return;
    // The handlers capture `this`, so they have to go before the teardown; a button pressed later
    // would otherwise call into a dialog that is gone.
    SubscribeToButtons(false);
    Dialog::DestroyDialog();
}

void GeneralSettingsDialog::Describe(Type<GeneralSettingsDialog>& type) {
    type.Operation("OnClickClose", &GeneralSettingsDialog::OnClickClose);
}

void GeneralSettingsDialog::Show() {
    Queue();
}

void GeneralSettingsDialog::OnClickClose() {
    // Leaves the closing to the manager, which runs the queue, instead of destroying the dialog
    // here. Without a manager the click does nothing.
    if (DialogManager* manager = DialogManager::Instance()) manager->CloseDialog();
}

void LanguageSettingsDialog::Describe(Type<LanguageSettingsDialog>& type) {
    type.Operation("OnClickClose", &LanguageSettingsDialog::OnClickClose);
}

void LanguageSettingsDialog::Show() {
    Queue();
}

void LanguageSettingsDialog::OnClickClose() {
    if (DialogManager* manager = DialogManager::Instance()) manager->CloseDialog();
}

void TestDialog::Describe(Type<TestDialog>&) {}

void TestDialog::Show(const std::string& message) {
    SetFirstText(Owner(), message);
    Queue();
}

void TestDialog::SetAnimations(const AnimationScriptable* inAnim, const AnimationScriptable* outAnim) {
    // Both animations are replaced together; a null argument overwrites the earlier one and does
    // not mean "keep it".
    _inAnimation = inAnim;
    _outAnimation = outAnim;
}

}  // namespace kelto
