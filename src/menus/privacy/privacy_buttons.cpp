#include "menus/privacy/privacy_buttons.h"

#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/platform/links.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "menus/dialogs/dialog_manager.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/privacy/data_request_dialog.h"
#include "menus/settings/settings_menu.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/data_collection_settings.h"

namespace kelto {

using PrivacyRegion = EnablePrivacyPolicyButton::Region;
KELTO_ENUM(PrivacyRegion, EU, Other);
KELTO_COMPONENT(AdsAgreementToggle);
KELTO_COMPONENT(PrivacyPolicyButton);
KELTO_COMPONENT(PrivacyPolicySettingsButton);
KELTO_COMPONENT(EnablePrivacyPolicyButton);

namespace {
template <class Owner>
void Listen(Owner& owner, bool listen) {
    auto* button = owner.template Get<Button>();
    if (!button) return;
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
    if (_isToggled != DataCollectionSettings::IsConsentGivenForDataCollection()) {
        DataCollectionSettings::SetConsentGivenForDataCollection(_isToggled);
        AnalyticsManager::LogEvent("GDPR",
                                   {{"Event", std::string("ads")}, {"Result", std::string(_isToggled ? "on" : "off")}});
    }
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
    // The address comes with the remote settings. Until one is there the player is told so; that is no error.
    const std::string page = NobrechtRemoteSettingsManager::GetString(SettingsMenu::PrivacyPolicySetting, "");
    if (!page.empty() && Links::Open(page)) return;
    auto* texts = LocalizationManager::Instance();
    if (auto* dialog = DialogManager::GetDialog<OkDialog>())
        dialog->Show(texts ? texts->GetString("link_unavailable") : "link_unavailable");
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
    if ((_regionToShowButton == Region::Other) == eu) SceneObject::Destroy(Owner());
}

}  // namespace kelto
