/*
 * Builds one switch row for each stored on/off setting, flips and redraws a row when it is tapped,
 * and swaps the same screen between the settings and the language list. OnCreate makes the rows
 * from SettingRows; a tap carries the row id to OnButtonClick, which flips the stored value
 * through ToggleSetting and, for music and sounds, then tells the audio manager. The row id ties
 * these together: it is the index into SettingRows and _settingsButtons and the case in the
 * switch. A language tap climbs from SettingsLanguageButton to ChangeLanguage, which saves the
 * choice and reloads the menu scene.
 */
#include "menus/settings/settings_menu.h"

#include "core/audio/audio_manager.h"
#include "core/current_bundle_version.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/privacy/data_request_dialog.h"
#include "menus/privacy/privacy_buttons.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"
#include "ui/buttons/multi_image_button.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(SettingsMenu);
KELTO_COMPONENT(SettingsLanguageButton);

namespace {
// Both strings are lookup keys, the first into the stored settings and the second into the
// localized texts. A row added to the table also needs a case in OnButtonClick, whose default
// ignores the tap.
struct Row {
    const char* key;
    const char* label;
};
// In row-id order; the defaults are written at start-up by the game manager.
constexpr Row SettingRows[] = {{"MusicEnabled", "music"},
                               {"SoundFXEnabled", "sounds"},
                               {"ContinousMatchesEnabled", "continous_matches_free_play"},
                               {"SpecialBallsEnabled", "special_balls_in_free_play"},
                               {"UseNotifications", "use_notifications"}};
constexpr int RowCount = static_cast<int>(std::size(SettingRows));
constexpr float DownArrowUntil = 0.1f;  // normalized vertical position of the list
constexpr float DownArrowStep = 0.4f;

// Object references may be left empty in the template, so an empty one is skipped here and callers
// need no test of their own.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 127 can have.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// Only the three fields marked Required must be filled in. The other references can be empty,
// which is why their uses go through SetShown, SetText, BindClick or a null test.
void SettingsMenu::Describe(Type<SettingsMenu>& type) {
    type.Field("scrollView", &SettingsMenu::scrollView, Required)
        .Field("scrollViewContent", &SettingsMenu::scrollViewContent, Required)
        .Field("settingItemPrefab", &SettingsMenu::settingItemPrefab, Required)
        .Field("downArrow", &SettingsMenu::downArrow)
        .Field("_enabledUP", &SettingsMenu::_enabledUP)
        .Field("_enabledDown", &SettingsMenu::_enabledDown)
        .Field("_disabledUp", &SettingsMenu::_disabledUp)
        .Field("_disabledDown", &SettingsMenu::_disabledDown)
        .Field("languageMenu", &SettingsMenu::languageMenu)
        .Field("backButton", &SettingsMenu::backButton)
        .Field("flagButton", &SettingsMenu::flagButton)
        .Field("titleText", &SettingsMenu::titleText)
        .Field("languageText", &SettingsMenu::languageText)
        .Field("versionText", &SettingsMenu::versionText)
        .Field("playfabIDText", &SettingsMenu::playfabIDText)
        .Field("dataRequests", &SettingsMenu::dataRequests)
        .Field("LogoutSocial", &SettingsMenu::LogoutSocial)
        .Field("hiddenWithLanguages", &SettingsMenu::hiddenWithLanguages)
        .Operation("OnButtonClick", &SettingsMenu::OnButtonClick)
        .Operation("ShowLanguageMenu", &SettingsMenu::ShowLanguageMenu)
        .Operation("HideLanguageMenu", &SettingsMenu::HideLanguageMenu)
        .Operation("ChangeLanguage", &SettingsMenu::ChangeLanguage)
        .Operation("OnClickInfoButton", &SettingsMenu::OnClickInfoButton)
        .Operation("OnClickLogoutSocial", &SettingsMenu::OnClickLogoutSocial)
        .Operation("OnClickDataRequests", &SettingsMenu::OnClickDataRequests)
        .Operation("OnClickPrivacy", &SettingsMenu::OnClickPrivacy)
        .Operation("OnClickDownArrow", &SettingsMenu::OnClickDownArrow)
        .Operation("OnClickBack", &SettingsMenu::OnClickBack);
}

// The rows show the values stored when the screen is made; a change made elsewhere shows from the next menu load.
void SettingsMenu::OnCreate() {
    MenuScreenBase::OnCreate();
    // Stays empty if there is no list or it has no ScrollRect; OnFrame and OnClickDownArrow test
    // for that.
    sv = scrollView ? Ref<ScrollRect>(scrollView->Get<ScrollRect>()) : Ref<ScrollRect>();
    const StoredSettings& settings = PlayerSettings();
    for (int id = 0; id < RowCount; ++id) {
        SettingsOption option{SettingRows[id].key, SettingRows[id].label, settings.GetInt(SettingRows[id].key, 0), id};
        // Only 1 counts as on: -1 and a missing key, which reads as 0, both get the disabled
        // sprites.
        const bool on = option.SETTING_VALUE == 1;
        // The switches lead the list, before the entries the content places in it.
        if (SceneObject* row = MakeButton(id, option.LOCALIZED_KEY, on ? _enabledUP : _disabledUp,
                                          on ? _enabledDown : _disabledDown)) {
            row->SetSiblingIndex(id);
            row->SetName(option.PLAYER_PREFS_KEY);  // so a journey can tap a row by its setting
        }
        // Added even when MakeButton returned null, so Options can hold entries while Rows is
        // empty.
        _options.push_back(std::move(option));
    }
    BindClick(flagButton, [this] { ShowLanguageMenu(); });
    BindClick(backButton, [this] { HideLanguageMenu(); });
    BindClick(dataRequests, [this] { OnClickDataRequests(); });
}

// Does nothing, without a log line, when the reference is empty or its object has no Button.
void SettingsMenu::BindClick(const Ref<SceneObject>& object, std::function<void()> action) {
    if (auto* button = object ? object->Get<Button>() : nullptr) button->onClick.Add(*this, std::move(action));
}

// Returns null, and records no row, when the template or the list content is missing. The
// description is a localization key; it is resolved once here, so a new language reaches the label
// only when the screen is built again, as ChangeLanguage brings about by reloading the scene.
SceneObject* SettingsMenu::MakeButton(int buttonID, const std::string& description, const std::string& normalSprite,
                                      const std::string& pressedSprite) {
    if (!settingItemPrefab || !scrollViewContent) return nullptr;
    SceneObject& row = Assets::Instantiate(*settingItemPrefab, {}, scrollViewContent.Get());
    // Appended in call order. OnCreate passes the ids 0, 1, 2 and so on, and that is what keeps
    // the index equal to the row id ToggleSetting looks up.
    _settingsButtons.emplace_back(&row);
    SetButtonSprites(row, normalSprite, pressedSprite);
    if (SceneObject* buttonObj = row.Find("Button"))
        if (auto* button = buttonObj->Get<Button>())
            button->onClick.Add(*this, [this, buttonID] { OnButtonClick(buttonID); });
    SceneObject* label = row.Find("Text");
    // The label may stand beside the button or inside it; the first place wins.
    if (!label) label = row.Find("Button/Text");
    if (label)
        if (auto* text = label->Get<Text>()) {
            text->text = LocalizationManager::Text(description);
            if (auto* texts = LocalizationManager::Instance()) text->SetFont(texts->GetCurrentFontFamily());
        }
    return &row;
}

// Relies on the child paths "Button" and "Button/Image" of the row template; if either is missing,
// the row keeps its old look.
void SettingsMenu::SetButtonSprites(SceneObject& btnObj, const std::string& normalSprite,
                                    const std::string& pressedSprite) {
    SceneObject* buttonObj = btnObj.Find("Button");
    SceneObject* imageObj = btnObj.Find("Button/Image");
    if (!buttonObj || !imageObj) return;
    auto* image = imageObj->Get<UiImage>();
    if (image) image->sprite = normalSprite;
    // The button keeps sprites of its own for the images it swaps. The entry for this image has to
    // change too, or it would still hold those of the previous state.
    if (auto* swap = buttonObj->Get<MultiImageButton>())
        for (auto& swappable : swap->otherImagesToSwap)
            if (swappable.image.Get() == image) {
                swappable.normalSprite = normalSprite;
                swappable.highlightedSprite = normalSprite;
                swappable.pressedSprite = pressedSprite;
            }
}

void SettingsMenu::OnEnable() {
    MenuScreenBase::OnEnable();
    // With version 1.2 and build 34 the label reads "v 1.2.b34"; with an empty build it stays "v
    // 1.2".
    std::string version = "v " + std::string(CurrentBundleVersion::version);
    if (!CurrentBundleVersion::build.empty()) version += ".b" + std::string(CurrentBundleVersion::build);
    SetText(versionText, version);
    GameManager* game = GameManager::Instance();
    // No game manager, no profile and no id yet all end as an empty string, which _hasPlayerId
    // remembers for OnClickInfoButton. It is read again each time the screen is enabled.
    const std::string id = game && game->HasProfile() ? game->PlayerData().playfabID.value_or("") : "";
    SetText(playfabIDText, "id: " + id);
    _hasPlayerId = !id.empty();
    // The lower-case name of the language serves as the key of its localized text.
    if (auto* texts = LocalizationManager::Instance())
        SetText(languageText, LocalizationManager::Text(Lower(std::string(EnumName(texts->GetCurrentLanguage())))));
    if (dataRequests) {
        // The entry is shown to EU citizens only, and then moved behind its siblings: among 8
        // children it gets index 7.
        if (GameManager::IsUserEUCitizen()) {
            if (SceneObject* parent = dataRequests->Parent()) dataRequests->SetSiblingIndex(parent->ChildCount() - 1);
            dataRequests->SetActive(true);
        } else {
            dataRequests->SetActive(false);
        }
    }
}

void SettingsMenu::WillEnterMenu() {
    MenuScreenBase::WillEnterMenu();
    SetShown(LogoutSocial, false);
}

void SettingsMenu::DidEnterMenu() {
    MenuScreenBase::DidEnterMenu();
    AnalyticsController::Event("Enter Settings", {"Menu"});
}

// Replaces the base's frame: this screen gives the focus to nothing.
void SettingsMenu::OnFrame() {
    // Repeated every frame, so this object is hidden again even if something else switches it on.
    SetShown(LogoutSocial, false);
    // Skipped while the language list is open, because ShowLanguageMenu deactivates the scroll
    // view; the arrow is then left as it was.
    if (downArrow && sv && sv->Owner().ActiveSelf()) {
        const bool more = sv->NormalizedPosition().y > DownArrowUntil;
        if (downArrow->ActiveSelf() != more) downArrow->SetActive(more);
    }
}

void SettingsMenu::OnButtonClick(int buttonID) {
    Log::Info("Clicked " + std::to_string(buttonID));
    AudioManager* audio = AudioManager::Instance();
    switch (buttonID) {
        case 0:
            // The flip comes first because the next line reads the stored value back to choose
            // between muting and unmuting.
            ToggleSetting("MusicEnabled", 0);
            if (audio) PlayerSettings().GetInt("MusicEnabled") == 1 ? audio->UnMuteMusic() : audio->MuteMusic();
            break;
        case 1:
            ToggleSetting("SoundFXEnabled", 1);
            if (audio) PlayerSettings().GetInt("SoundFXEnabled") == 1 ? audio->UnMuteFX() : audio->MuteFX();
            break;
        // These settings are only stored; nothing else is told about the change here.
        case 2:
        case 3:
        case 4: ToggleSetting(SettingRows[buttonID].key, buttonID); break;
        default: break;
    }
}

// Flips by negation, so it depends on the key already holding 1 or -1: 1 becomes -1 and -1 becomes
// 1, but 0 stays 0. The defaults written at start-up provide that.
void SettingsMenu::ToggleSetting(const std::string& key, int buttonID) {
    StoredSettings& settings = PlayerSettings();
    const int old = settings.GetInt(key, 0);
    settings.SetInt(key, -old);
    // The value is already stored at this point; an id without a row only means that there is
    // nothing to redraw.
    if (buttonID < 0 || buttonID >= static_cast<int>(_settingsButtons.size()) || !_settingsButtons[buttonID]) return;
    // Judged from the value before the flip: an old -1 has just become 1, so the row now shows as
    // on.
    const bool on = old == -1;
    SetButtonSprites(*_settingsButtons[buttonID], on ? _enabledUP : _disabledUp, on ? _enabledDown : _disabledDown);
}

// Writes whether or not the key already has a value, and redraws no row.
void SettingsMenu::SetDefaultToggleValue(const std::string& key, int defaultValue) {
    PlayerSettings().SetInt(key, defaultValue);
}

// Whatever is switched here must be switched back in HideLanguageMenu, as both work on one screen.
// The active state of languageMenu is also what TransitionToPreviousScreen reads to tell which
// list is open.
void SettingsMenu::ShowLanguageMenu() {
    SetShown(scrollView, false);
    SetShown(flagButton, false);
    SetShown(languageMenu, true);
    SetShown(backButton, true);
    for (const auto& object : hiddenWithLanguages) SetShown(object, false);
    SetText(titleText, LocalizationManager::Text("language"));
}

void SettingsMenu::HideLanguageMenu() {
    SetShown(scrollView, true);
    SetShown(flagButton, true);
    SetShown(languageMenu, false);
    SetShown(backButton, false);
    for (const auto& object : hiddenWithLanguages) SetShown(object, true);
    SetText(titleText, LocalizationManager::Text("settings"));
}

// The order matters: the choice is saved, the texts are loaded and the menu order is set before
// the scene loads, so that the rebuilt menus find all three in place.
void SettingsMenu::ChangeLanguage(int languageIndex) {
    using Languages = LocalizationManager::Languages;
    // Index 0 is refused as well, so the accepted range runs from 1 up to and including
    // Vietnamese.
    if (languageIndex <= 0 || languageIndex > static_cast<int>(Languages::Vietnamese)) {
        Log::Error("Unsupported language index given.");
        languageIndex = static_cast<int>(Languages::English);
    }
    // Without a profile nothing is saved, yet the language is still loaded and the menus still
    // reload.
    if (GameManager* game = GameManager::Instance(); game && game->HasProfile()) {
        game->PlayerData().currentLanguage = languageIndex;
        game->SaveGame();
    }
    if (auto* texts = LocalizationManager::Instance())
        texts->LoadLanguage(EnumName(static_cast<Languages>(languageIndex)));
    // The menus come back on this screen, in the new language.
    if (GameManager* game = GameManager::Instance()) game->initialMenuOrder = {Menus::GameModesMenu, Menus::Settings};
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene("Menu");
}

// The texts' objects are switched, not their content, which OnEnable has filled in. The flag
// starts as false, so the first tap shows them.
void SettingsMenu::OnClickInfoButton() {
    _showingInfoTexts = !_showingInfoTexts;
    if (versionText) versionText->Owner().SetActive(_showingInfoTexts);
    // Until the back end has given the player an id there is none to show, and a bare "id:" only puzzles.
    if (playfabIDText) playfabIDText->Owner().SetActive(_showingInfoTexts && _hasPlayerId);
}

// Clears askLogin and saves at once; without a profile only the object is hidden.
void SettingsMenu::OnClickLogoutSocial() {
    SetShown(LogoutSocial, false);
    if (GameManager* game = GameManager::Instance(); game && game->HasProfile()) {
        game->PlayerData().askLogin = false;
        game->SaveGame();
    }
}

void SettingsMenu::OnClickDataRequests() {
    if (auto* dialog = DialogManager::GetDialog<DataRequestDialog>()) dialog->Show();
}

void SettingsMenu::OnClickPrivacy() {
    PrivacyPolicyButton::OpenPolicy();
}

// A lower y is further down the list. From 1, two taps ask for 0.6 and then 0.2, which is still
// above DownArrowUntil, so the arrow remains visible.
void SettingsMenu::OnClickDownArrow() {
    if (!sv) return;
    Vec2 position = sv->NormalizedPosition();
    position.y -= DownArrowStep;
    sv->SetNormalizedPosition(position);
}

// Goes through the override below, so in the language list it closes that list first and leaves
// the screen only on the next call.
void SettingsMenu::OnClickBack() {
    TransitionToPreviousScreen();
}

void SettingsLanguageButton::Describe(Type<SettingsLanguageButton>& type) {
    type.Field("language", &SettingsLanguageButton::language).Operation("OnClick", &SettingsLanguageButton::OnClick);
}

void SettingsLanguageButton::OnEnable() {
    if (auto* button = Get<Button>()) {
        // Removing first keeps a single listener for this component, even if it is enabled again
        // without a disable in between.
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnClick(); });
    }
}

void SettingsLanguageButton::OnDisable() {
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
}

// The search starts at the parent and stops at the nearest SettingsMenu; outside such a screen the
// tap does nothing.
void SettingsLanguageButton::OnClick() {
    for (SceneObject* at = Owner().Parent(); at; at = at->Parent())
        if (auto* screen = at->Get<SettingsMenu>()) return screen->ChangeLanguage(language);
}

// The language list is no screen of its own, so the base class must not be asked to go back while
// it is open.
void SettingsMenu::TransitionToPreviousScreen() {
    if (languageMenu && languageMenu->ActiveSelf()) return HideLanguageMenu();
    MenuScreenBase::TransitionToPreviousScreen();
}

}  // namespace kelto
