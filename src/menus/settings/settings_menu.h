#pragma once
#include <functional>
#include <string>
#include <vector>

#include "menus/screens/menu_screen.h"

namespace kelto {

class ScrollRect;
class Template;
class Text;

/// The settings screen: one switch row for each on/off setting of the stored settings, the language list, the
/// version and the player's id on request, and the links to the privacy policy and the data requests. A row flips
/// its setting by negating the stored value (1 on, -1 off); the stored value is the only state.
class SettingsMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<SettingsMenu>& type);

    /// One row as it was built.
    struct SettingsOption {
        std::string PLAYER_PREFS_KEY;
        std::string LOCALIZED_KEY;
        int SETTING_VALUE = 0;  // stored when the screen was built
        int id = 0;
    };
    /// The remote setting with the privacy policy's address; empty until the game has one.
    static constexpr const char* PrivacyPolicySetting = "PrivacyPolicyUrl";

    void WillEnterMenu() override;
    void DidEnterMenu() override;
    /// In the language list, back returns to the settings; elsewhere one screen back.
    void TransitionToPreviousScreen() override;

    void OnButtonClick(int buttonID);
    void ToggleSetting(const std::string& key, int buttonID);
    void SetDefaultToggleValue(const std::string& key, int defaultValue);
    void ShowLanguageMenu();
    void HideLanguageMenu();
    /// A `LocalizationManager::Languages` index; one out of range becomes English. Reloads the menus.
    void ChangeLanguage(int languageIndex);
    void OnClickInfoButton();
    void OnClickLogoutSocial();
    void OnClickDataRequests();
    void OnClickPrivacy();
    void OnClickDownArrow();
    void OnClickBack();

    const std::vector<Ref<SceneObject>>& Rows() const { return _settingsButtons; }
    const std::vector<SettingsOption>& Options() const { return _options; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    SceneObject* MakeButton(int buttonID, const std::string& description, const std::string& normalSprite,
                            const std::string& pressedSprite);
    void BindClick(const Ref<SceneObject>& object, std::function<void()> action);
    void SetButtonSprites(SceneObject& btnObj, const std::string& normalSprite, const std::string& pressedSprite);

    Ref<SceneObject> scrollView, scrollViewContent, downArrow;
    const Template* settingItemPrefab = nullptr;
    std::string _enabledUP, _enabledDown, _disabledUp, _disabledDown;
    Ref<SceneObject> languageMenu, backButton, flagButton;
    Ref<Text> titleText, languageText, versionText, playfabIDText;
    Ref<SceneObject> dataRequests, LogoutSocial;
    std::vector<Ref<SceneObject>> hiddenWithLanguages;  // more that gives way to the language list

    Ref<ScrollRect> sv;
    std::vector<Ref<SceneObject>> _settingsButtons;  // index = row id
    std::vector<SettingsOption> _options;
    bool _showingInfoTexts = false;
    bool _hasPlayerId = false;
};

/// A language of the settings screen's list: a tap asks the screen among its parents to change to it.
class SettingsLanguageButton : public Component {
public:
    static void Describe(Type<SettingsLanguageButton>& type);
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    int language = 4;  // a `LocalizationManager::Languages` index
};

}  // namespace kelto
