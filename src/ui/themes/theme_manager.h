#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/events/nb_event.h"
#include "core/utilities/singleton_base.h"
#include "ui/themes/theme_data.h"

namespace kelto {

/// The look of the season, chosen by the remote setting "ThemeName": the theme of that name among the themes that
/// ship with the game, or the default one. Look-ups fall back to the default theme key by key.
class ThemeManager : public SingletonBase<ThemeManager>, public INBEventObserver {
public:
    static void Describe(Type<ThemeManager>& type);

    static constexpr const char* ThemeSetting = "ThemeName";
    static constexpr const char* DefaultName = "default";
    /// Where the themes that ship with the game stand among the data assets.
    static constexpr const char* ThemeFolder = "Themes/";

    /// Its step of the start-up: loads the theme the remote settings name and follows their refreshes.
    Routine Init();
    /// A name that is no plain word of letters, digits, "_" and "-" loads the default theme.
    void LoadTheme(const std::string& id);
    /// The shipped theme of that name, or none.
    const ThemeDataScriptableObject* LoadThemeFromAssetBundle(const std::string& themeName);
    /// The theme in use; the default one until another was loaded.
    const ThemeDataScriptableObject::Content& LoadedTheme();
    SpecialEventType GetThemeEventType() { return LoadedTheme().themeEventType; }

    std::optional<std::string> GetSprite(ThemeDataScriptableObject::ThemedSprites key);
    std::optional<std::string> GetLevelGraphic(ThemeDataScriptableObject::ThemedLevelGraphics key);
    const Template* GetThemedGameObject(ThemeDataScriptableObject::ThemedObjects key);

    static bool IsPlainThemeName(const std::string& name);
    int BundlesOpened() const { return static_cast<int>(_loadedBundles.size()); }

    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "ThemeManager"; }

private:
    void OnDestroy() override;
    const ThemeDataScriptableObject* DefaultTheme() const { return _defaultThemeData; }
    const ThemeDataScriptableObject::Content& DefaultContent();

    const ThemeDataScriptableObject* _defaultThemeData = nullptr;
    std::optional<ThemeDataScriptableObject::Content> loadedTheme;
    std::optional<ThemeDataScriptableObject::Content> _defaultContent;
    std::map<std::string, const ThemeDataScriptableObject*> _loadedBundles;  // by asset path, opened ones only
    bool hasInitialized = false;
    bool _observing = false;
};

}  // namespace kelto
