/*
 * Drives the privacy controls: the consent toggle, the buttons that open the policy or the
 * data-request dialog, a region filter and a copy button. The clickable components share Listen,
 * which ties their OnClick to the Button on the same object from OnEnable until OnDisable. Consent
 * itself lives in DataCollectionSettings, so the toggle reads it again on each enable, while the
 * region checks run in OnStart and destroy the whole object where it does not belong. Answers to
 * the player go through dialogs taken from DialogManager.
 */
#include "menus/privacy/privacy_buttons.h"

#include "core/game/game_manager.h"
#include "core/localization/info_labels.h"
#include "core/localization/localization_manager.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/links.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/privacy/data_request_dialog.h"
#include "menus/settings/settings_menu.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/data_collection_settings.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

using PrivacyRegion = EnablePrivacyPolicyButton::Region;
KELTO_ENUM(PrivacyRegion, EU, Other);
KELTO_COMPONENT(AdsAgreementToggle);
KELTO_COMPONENT(PrivacyPolicyButton);
KELTO_COMPONENT(PrivacyPolicySettingsButton);
KELTO_COMPONENT(EnablePrivacyPolicyButton);
KELTO_COMPONENT(CopyToClipBoardButton);

namespace {
// Without a LocalizationManager the key itself is shown, so the player still gets an answer.
void Tell(const char* key) {
    auto* texts = LocalizationManager::Instance();
    if (auto* dialog = DialogManager::GetDialog<OkDialog>()) dialog->Show(texts ? texts->GetString(key) : key);
}

// A template because the owners share no base with an OnClick; each needs only Get and a reachable
// OnClick.
template <class Owner>
void Listen(Owner& owner, bool listen) {
    auto* button = owner.template Get<Button>();
    if (!button) return;
    // Removing first leaves one listener even if enabling happens twice; with two, a single tap
    // would flip the consent toggle on and off again.
    button->onClick.Remove(owner);
    if (listen) button->onClick.Add(owner, [&owner] { owner.OnClick(); });
}
}  // namespace

void AdsAgreementToggle::Describe(Type<AdsAgreementToggle>& type) {
    type.Field("_toggledCheck", &AdsAgreementToggle::_toggledCheck)
        .Field("_unToggledCheck", &AdsAgreementToggle::_unToggledCheck)
        .Operation("OnClick", &AdsAgreementToggle::OnClick);
}

void AdsAgreementToggle::OnEnable() {
    _isToggled = DataCollectionSettings::IsAllowedToShowTargetedAds();
    ShowChecks();
    Listen(*this, true);
}

void AdsAgreementToggle::OnDisable() {
    Listen(*this, false);
}

// While erasure is requested the toggle opens off; turning it on then changes nothing stored if consent is kept.
void AdsAgreementToggle::OnClick() {
    _isToggled = !_isToggled;
    // Compared with the stored consent, not with the state the toggle opened in. With consent
    // stored and erasure requested it opens off: the first tap gives on, equal to the stored
    // value, so nothing is written or logged; the second gives off, which differs and is both
    // stored and logged.
    if (_isToggled != DataCollectionSettings::IsConsentGivenForDataCollection()) {
        DataCollectionSettings::SetConsentGivenForDataCollection(_isToggled);
        AnalyticsManager::LogEvent("GDPR",
                                   {{"Event", std::string("ads")}, {"Result", std::string(_isToggled ? "on" : "off")}});
    }
    // Outside the condition, so the picture follows the tap even when nothing was stored.
    ShowChecks();
}

void AdsAgreementToggle::ShowChecks() {
    if (_toggledCheck) _toggledCheck->SetActive(_isToggled);
    if (_unToggledCheck) _unToggledCheck->SetActive(!_isToggled);
}

void PrivacyPolicyButton::Describe(Type<PrivacyPolicyButton>& type) {
    type.Operation("OnClick", &PrivacyPolicyButton::OnClick);
}

void PrivacyPolicyButton::OnEnable() {
    Listen(*this, true);
}

void PrivacyPolicyButton::OnDisable() {
    Listen(*this, false);
}

void PrivacyPolicyButton::OnClick() {
    OpenPolicy();
}

void PrivacyPolicyButton::OpenPolicy() {
    // A published policy, when the remote settings name one, opens in the browser. Without one the game's own
    // statement shows: it keeps everything on the machine and sends nothing off it.
    const std::string page = NobrechtRemoteSettingsManager::GetString(SettingsMenu::PrivacyPolicySetting, "");
    // A page that fails to open falls through to the statement as well.
    if (!page.empty() && Links::Open(page)) return;
    auto* texts = LocalizationManager::Instance();
    if (auto* dialog = DialogManager::GetDialog<OkWithDescDialog>())
        dialog->Show(texts ? texts->GetString("privacy_policy") : "privacy_policy",
                     texts ? texts->GetString("privacy_statement") : "privacy_statement");
}

void PrivacyPolicySettingsButton::Describe(Type<PrivacyPolicySettingsButton>& type) {
    type.Operation("OnClick", &PrivacyPolicySettingsButton::OnClick);
}

void PrivacyPolicySettingsButton::OnStart() {
    if (!GameManager::IsUserEUCitizen()) SceneObject::Destroy(Owner());
}

void PrivacyPolicySettingsButton::OnEnable() {
    Listen(*this, true);
}

void PrivacyPolicySettingsButton::OnDisable() {
    Listen(*this, false);
}

void PrivacyPolicySettingsButton::OnClick() {
    if (auto* dialog = DialogManager::GetDialog<DataRequestDialog>()) dialog->Show();
}

void EnablePrivacyPolicyButton::Describe(Type<EnablePrivacyPolicyButton>& type) {
    type.Field("_regionToShowButton", &EnablePrivacyPolicyButton::_regionToShowButton);
}

void EnablePrivacyPolicyButton::OnStart() {
    const bool eu = GameManager::IsUserEUCitizen();
    // For an EU player, Region::Other gives true == true and the object goes, while Region::EU
    // gives false == true and it stays. For other players both results turn round.
    if ((_regionToShowButton == Region::Other) == eu) SceneObject::Destroy(Owner());
}

void CopyToClipBoardButton::Describe(Type<CopyToClipBoardButton>& type) {
    type.Field("_infoLabel", &CopyToClipBoardButton::_infoLabel)
        .Field("_textToCopy", &CopyToClipBoardButton::_textToCopy)
        .Operation("OnClick", &CopyToClipBoardButton::OnClick);
}

void CopyToClipBoardButton::OnEnable() {
    Listen(*this, true);
}

void CopyToClipBoardButton::OnDisable() {
    Listen(*this, false);
}

std::string CopyToClipBoardButton::TextToCopy() const {
    // The label wins only once it has all its information and carries a Text; in every other case
    // the plain text is used, or an empty string without one.
    if (_infoLabel && _infoLabel->HasDeviceAllInfo())
        if (const auto* text = _infoLabel->Get<Text>()) return text->text;
    return _textToCopy ? _textToCopy->text : std::string();
}

// The text is not shown again in the answer: the device information holds the advertising id.
void CopyToClipBoardButton::OnClick() {
    const std::string text = TextToCopy();
    // Stops before the clipboard is touched, so what the player copied earlier is not replaced by
    // nothing.
    if (text.empty()) return Tell("nothing_to_copy");
    Tell(Clipboard::SetText(text) ? "copied" : "copy_failed");
}

}  // namespace kelto
