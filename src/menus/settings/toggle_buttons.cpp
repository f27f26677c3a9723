/*
 * Gives buttons an on/off state that is flipped by a tap, and ties one kind of them to the stored
 * settings and the audio manager. The base class runs the sequence: InitToggle at start, then on
 * each tap the flip, OnToggleValueChange and UpdateToggleGraphics. Subclasses fill in these steps,
 * the labelled one adding a text colour and the settings one the stored value. OnOffToggle stands
 * apart and only switches its button's interactable flag.
 */
#include "menus/settings/toggle_buttons.h"

#include "core/audio/audio_manager.h"
#include "core/game/player_settings.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kelto {

using SettingsToggleButtonType = SettingsToggleButton::SettingsToggleButtonType;
KELTO_ENUM(SettingsToggleButtonType, Music, SoundFX, LocalNotifications);
KELTO_ABSTRACT(ToggleButton);
KELTO_ABSTRACT(LabeledToggleButton);
KELTO_COMPONENT(SettingsToggleButton);
KELTO_COMPONENT(OnOffToggle);

void ToggleButton::Describe(Type<ToggleButton>& type) {
    type.Field("_toggledSprite", &ToggleButton::_toggledSprite)
        .Field("_untoggledSprite", &ToggleButton::_untoggledSprite)
        .Operation("OnToggleOnClick", &ToggleButton::OnToggleOnClick);
}

void ToggleButton::OnStart() {
    InitToggle();
}

void ToggleButton::OnEnable() {
    if (auto* button = Get<Button>()) {
        // Clears an earlier listener of this component first; with two of them, one tap would flip
        // the state twice and seem to do nothing.
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnToggleOnClick(); });
    }
}

void ToggleButton::OnDisable() {
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
}

// The flag is flipped before the subclass is told, so OnToggleValueChange and the redraw both see
// the new state.
void ToggleButton::OnToggleOnClick() {
    _isToggled = !_isToggled;
    OnToggleValueChange();
    UpdateToggleGraphics();
}

void ToggleButton::UpdateToggleGraphics() {
    if (auto* image = Get<UiImage>()) image->sprite = _isToggled ? _toggledSprite : _untoggledSprite;
}

void LabeledToggleButton::Describe(Type<LabeledToggleButton>& type) {
    type.Field("_toggledLabelColor", &LabeledToggleButton::_toggledLabelColor)
        .Field("_untoggledLabelColor", &LabeledToggleButton::_untoggledLabelColor);
}

void LabeledToggleButton::UpdateToggleGraphics() {
    // The base call draws the sprite; without it only the label's colour would follow the state.
    ToggleButton::UpdateToggleGraphics();
    if (auto* label = Owner().GetInChildren<Text>(true))
        label->color = _isToggled ? _toggledLabelColor : _untoggledLabelColor;
}

void SettingsToggleButton::Describe(Type<SettingsToggleButton>& type) {
    type.Field("_settingsToggleButtonType", &SettingsToggleButton::_settingsToggleButtonType);
}

// Music shares the default branch, so a type value outside the enum also ends up at the music key.
const char* SettingsToggleButton::KeyOf(SettingsToggleButtonType type) {
    switch (type) {
    case SettingsToggleButtonType::SoundFX: return "SoundFXEnabled";
    case SettingsToggleButtonType::LocalNotifications: return "UseNotifications";
    default: return "MusicEnabled";
    }
}

void SettingsToggleButton::ToggleSetting(const std::string& key) {
    StoredSettings& settings = PlayerSettings();
    settings.SetInt(key, -settings.GetInt(key, 0));
}

void SettingsToggleButton::InitToggle() {
    // A missing key reads as 1, and thus as on; 0 and -1 both read as off. The value is read once
    // at start, and a later change made elsewhere is not redrawn here.
    _isToggled = PlayerSettings().GetInt(KeyOf(_settingsToggleButtonType), 1) > 0;
    UpdateToggleGraphics();
}

void SettingsToggleButton::OnToggleValueChange() {
    ToggleSetting(KeyOf(_settingsToggleButtonType));
    AudioManager* audio = AudioManager::Instance();
    // The setting has been stored before this return, so the choice is kept even without an audio
    // manager. Notifications have no audio side and are only stored.
    if (!audio) return;
    if (_settingsToggleButtonType == SettingsToggleButtonType::Music) audio->EnableMusic(_isToggled);
    if (_settingsToggleButtonType == SettingsToggleButtonType::SoundFX) audio->EnableSoundFX(_isToggled);
}

void OnOffToggle::Describe(Type<OnOffToggle>& type) {
    type.Operation("OnClickToggle", &OnOffToggle::OnClickToggle);
}

void OnOffToggle::OnClickToggle() {
    isEnabled = !isEnabled;
    // The flag flips even when the object has no Button. Once the button is off it takes no
    // presses, so the call that turns it on again has to come from elsewhere.
    if (auto* button = Get<Button>()) button->interactable = isEnabled;
}

}  // namespace kelto
