#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

/// A button that stands for something on or off: a tap flips it, tells the subclass, then redraws it.
class ToggleButton : public Component {
public:
    static void Describe(Type<ToggleButton>& type);
    void OnToggleOnClick();
    bool IsToggled() const { return _isToggled; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Its own image shows the toggled or the untoggled sprite.
    virtual void UpdateToggleGraphics();
    virtual void InitToggle() = 0;
    virtual void OnToggleValueChange() = 0;

    bool _isToggled = true;
    std::string _toggledSprite, _untoggledSprite;
};

/// A toggle whose first text takes a colour of its own for each state.
class LabeledToggleButton : public ToggleButton {
public:
    using DescribedBase = ToggleButton;
    static void Describe(Type<LabeledToggleButton>& type);

protected:
    void UpdateToggleGraphics() override;
    Color _toggledLabelColor = colors::White;
    Color _untoggledLabelColor{0.6f, 0.6f, 0.6f, 1};
};

/// A toggle for one stored setting (1 on, -1 off; a missing key reads as on), placed in any screen.
class SettingsToggleButton : public LabeledToggleButton {
public:
    enum class SettingsToggleButtonType { Music = 0, SoundFX = 1, LocalNotifications = 2 };
    using DescribedBase = LabeledToggleButton;
    static void Describe(Type<SettingsToggleButton>& type);
    static const char* KeyOf(SettingsToggleButtonType type);
    /// Negates a stored setting.
    static void ToggleSetting(const std::string& key);

protected:
    void InitToggle() override;
    void OnToggleValueChange() override;
    SettingsToggleButtonType _settingsToggleButtonType = SettingsToggleButtonType::Music;
};

/// Flips `isEnabled` and with it whether the button on its object can be pressed.
class OnOffToggle : public Component {
public:
    static void Describe(Type<OnOffToggle>& type);
    void OnClickToggle();
    bool IsEnabled() const { return isEnabled; }

private:
    bool isEnabled = true;
};

}  // namespace kelto
