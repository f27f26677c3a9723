/*
 * Takes an email address and a kind of data request, and ends by telling the player that it was
 * not sent. SendRequest checks the address, then the kind, and starts the lookup of the
 * advertising id. OnFrame polls that lookup, stores the id and starts Upload, which shows the
 * message and closes the active dialog. The pending lookup also serves as the lock against a
 * second send.
 */
#include "menus/privacy/data_request_dialog.h"

#include <fmt/format.h>

#include <regex>

#include "core/localization/localization_manager.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "menus/dialogs/generic_dialogs.h"
#include "services/analytics/data_collection_settings.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(DataRequestDialog);

namespace {
// Both are the same red; only the alpha differs, so hiding the error leaves its text and its place
// in the layout alone.
const Color ErrorShown{1, 0, 0, 1}, ErrorHidden{1, 0, 0, 0};

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void DataRequestDialog::Describe(Type<DataRequestDialog>& type) {
    type.Field("emailText", &DataRequestDialog::emailText, Required)
        .Field("errorMessage", &DataRequestDialog::errorMessage, Required)
        .Field("checkmarkDataRetrieve", &DataRequestDialog::checkmarkDataRetrieve)
        .Field("checkmarkDataErasure", &DataRequestDialog::checkmarkDataErasure)
        .Field("erasureText", &DataRequestDialog::erasureText)
        .Field("erasureTextInfo", &DataRequestDialog::erasureTextInfo)
        .Field("retrieveButton", &DataRequestDialog::retrieveButton)
        .Field("erasureButton", &DataRequestDialog::erasureButton)
        .Field("sendButton", &DataRequestDialog::sendButton)
        .Operation("OnClickDataRetrieve", &DataRequestDialog::OnClickDataRetrieve)
        .Operation("OnClickDataErasure", &DataRequestDialog::OnClickDataErasure)
        .Operation("SendRequest", &DataRequestDialog::SendRequest);
}

void DataRequestDialog::OnCreate() {
    if (retrieveButton) retrieveButton->onClick.Add(*this, [this] { OnClickDataRetrieve(); });
    if (erasureButton) erasureButton->onClick.Add(*this, [this] { OnClickDataErasure(); });
    if (sendButton) sendButton->onClick.Add(*this, [this] { SendRequest(); });
}

void DataRequestDialog::Show() {
    // The prompt is the field's real value, so sending it untouched puts it through IsEmail like
    // typed text.
    if (emailText) emailText->SetValue(LocalizationManager::Text("enter_email"));
    Queue();
}

void DataRequestDialog::OnClickDataRetrieve() {
    SetShown(checkmarkDataRetrieve, true);
    SetShown(checkmarkDataErasure, false);
    // This string is the selection itself, and the checkmarks only mirror it; it stays empty until
    // one of the two buttons is tapped.
    requestType = "retrieve";
}

void DataRequestDialog::OnClickDataErasure() {
    SetShown(checkmarkDataRetrieve, false);
    SetShown(checkmarkDataErasure, true);
    // The stored flag is read at the tap: once removal has been requested, the same button asks to
    // cancel it.
    requestType = DataCollectionSettings::IsDataRemovalRequested() ? "cancelErasure" : "erasure";
}

bool DataRequestDialog::IsEmail(const std::string& address) {
    // The pattern is built once, on the first call, because compiling a regex is costly. The whole
    // text must match, so a space at either end fails. The last part is two to four letters or one
    // to three digits: an ending of .com passes, .museum does not.
    static const std::regex pattern(
        R"(^([a-zA-Z0-9_\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([a-zA-Z0-9\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
    return std::regex_match(address, pattern);
}

void DataRequestDialog::ShowError(const std::string& key) {
    if (!errorMessage) return;
    errorMessage->color = ErrorShown;
    errorMessage->text = LocalizationManager::Text(key);
}

void DataRequestDialog::SendRequest() {
    if (_adIdRequest) return;  // one request at a time
    // A missing field counts as an empty address, which the pattern refuses because it needs at
    // least one character before the @.
    if (!IsEmail(emailText ? emailText->Value() : std::string())) return ShowError("invalid_email");
    // The address is good by now, so an earlier complaint about it disappears; the next check may
    // show its own.
    if (errorMessage) errorMessage->color = ErrorHidden;
    if (requestType.empty()) return ShowError("select_request_type");
    _adIdRequest = RequestAdvertisingId();
}

// The advertising id answers on a worker; it names the player to advertisers, so it is never logged.
void DataRequestDialog::OnFrame() {
    // This runs each frame and does nothing until a lookup exists and has finished.
    if (!_adIdRequest || !_adIdRequest->IsDone()) return;
    const auto answer = _adIdRequest->Result();
    const std::optional<std::string> failure = _adIdRequest->Failure();
    // The result and the failure are read before this drops the request. From here on SendRequest
    // accepts a tap again.
    _adIdRequest.reset();
    // A missing answer and a blank id both become the word "empty", so adId is not left blank.
    adId = answer && !answer->id.empty() ? answer->id : "empty";
    // The log tells only whether an id is known; with no answer at all, tracking is reported as
    // limited.
    Log::Info(fmt::format("Advertising id {}, tracking limited: {}, error: {}",
                          answer && !answer->id.empty() ? "known" : "none", answer ? answer->trackingLimited : true,
                          failure.value_or("none")));
    Start(Upload());
}

// Without a data service nothing can reach anyone who would act on the request, so the player hears exactly that;
// the stored choices stay as they were.
Routine DataRequestDialog::Upload() {
    co_await NextFrame();
    // The setting only chooses the reason written to the log; the player reads the same message
    // either way.
    const bool serviceSet = !NobrechtRemoteSettingsManager::GetString(ServiceSetting, "").empty();
    Log::Info(fmt::format("The {} request was not sent: {}", requestType,
                          serviceSet ? "this version cannot speak to the data service" : "no data service is set"));
    if (auto* dialog = DialogManager::GetDialog<OkWithDescDialog>())
        dialog->Show(LocalizationManager::Text("request_not_sent"),
                     LocalizationManager::Text("data_request_no_service"));
    if (auto* dialogs = DialogManager::Instance()) dialogs->CloseDialog();
}

}  // namespace kelto
