#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

class DeviceInfoLabel;
class Text;

/// Consent to targeted advertising: on while consent is stored and no erasure is requested.
class AdsAgreementToggle : public Component {
public:
    static void Describe(Type<AdsAgreementToggle>& type);
    void OnClick();
    bool IsToggled() const { return _isToggled; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowChecks();

    bool _isToggled = true;
    Ref<SceneObject> _toggledCheck, _unToggledCheck;
};

/// Opens the privacy policy; an address that cannot open is said to be unavailable.
class PrivacyPolicyButton : public Component {
public:
    static void Describe(Type<PrivacyPolicyButton>& type);
    void OnClick();
    /// What the settings screen's privacy button does too.
    static void OpenPolicy();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Opens the data-request dialog; it exists only for players in the region that has those rights.
class PrivacyPolicySettingsButton : public Component {
public:
    static void Describe(Type<PrivacyPolicySettingsButton>& type);
    void OnClick();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps its object only in its own region.
class EnablePrivacyPolicyButton : public Component {
public:
    enum class Region { EU = 0, Other = 1 };
    static void Describe(Type<EnablePrivacyPolicyButton>& type);

private:
    void OnStart() override;
    Region _regionToShowButton = Region::EU;
};

/// Puts what a player quotes to support on the clipboard: the whole device information once the label has it,
/// else its own text; then says whether it worked.
class CopyToClipBoardButton : public Component {
public:
    static void Describe(Type<CopyToClipBoardButton>& type);
    void OnClick();
    /// What a tap copies now; empty when there is nothing to copy.
    std::string TextToCopy() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<DeviceInfoLabel> _infoLabel;
    Ref<Text> _textToCopy;
};

}  // namespace kelto
