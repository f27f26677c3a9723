/*
 * Chooses the season's look by name and answers look-ups for its pieces. The name in the remote
 * settings goes to LoadTheme, which copies the theme asset found for it, or else the default one,
 * into `loadedTheme`. Look-ups by key read that copy first and then a second copy, made from the
 * default theme. The setting is read at Init and again when the settings are updated.
 */
#include "ui/themes/theme_manager.h"

#include <algorithm>
#include <cctype>

#include "core/events/nb_kelto_event_manager.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ThemeManager);

using Theme = ThemeDataScriptableObject;

void ThemeManager::Describe(Type<ThemeManager>& type) {
    type.Field("defaultThemeData", &ThemeManager::_defaultThemeData, Required);
}

Routine ThemeManager::Init() {
    LoadTheme(NobrechtRemoteSettingsManager::GetString(ThemeSetting, DefaultName));
    NBKeltoEventManager::AddObserver(*this, NBOrvaneEvents::RemoteSettingsUpdated);
    _observing = true;
    hasInitialized = true;
    co_return;
}

void ThemeManager::OnDestroy() {
    // Init may not have run when the object goes, so only an observer that was added is removed.
    if (_observing) NBKeltoEventManager::RemoveObserver(*this, NBOrvaneEvents::RemoteSettingsUpdated);
}

void ThemeManager::EventHappened(const NBEvent&) {
    // A refresh loads the named theme again; the themed pieces take it when next enabled or told of a change.
    LoadTheme(NobrechtRemoteSettingsManager::GetString(ThemeSetting, DefaultName));
}

bool ThemeManager::IsPlainThemeName(const std::string& name) {
    // An empty name would leave only the folder as the path. A name such as "../x" fails at its
    // first dot, while "winter_2" passes. The cast to unsigned char matters, as std::isalnum is
    // undefined for negative values.
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

void ThemeManager::LoadTheme(const std::string& id) {
    const Theme* source = DefaultTheme();
    // The default theme is already at hand, so its own id needs no asset look-up.
    if (!source || id != source->Id()) {
        // The name comes from the network: it may only pick a theme, never lead the look-up elsewhere.
        const Theme* shipped = IsPlainThemeName(id) ? LoadThemeFromAssetBundle(id) : nullptr;
        if (shipped) source = shipped;
    }
    // `loadedTheme` is set on both branches, even to an empty content, and LoadedTheme relies on
    // that when it dereferences it.
    if (source)
        loadedTheme = source->Copy();
    else
        loadedTheme = Theme::Content{};
}

const Theme* ThemeManager::LoadThemeFromAssetBundle(const std::string& themeName) {
    const std::string path = ThemeFolder + themeName;
    if (auto open = _loadedBundles.find(path); open != _loadedBundles.end()) return open->second;
    // A missing or unreadable theme is no fault: the default one stands in, and the next load tries again.
    const auto* theme = dynamic_cast<const Theme*>(Assets::LoadData(path, false));
    if (!theme) return nullptr;
    _loadedBundles.emplace(path, theme);
    return theme->Id() == themeName ? theme : nullptr;
}

const Theme::Content& ThemeManager::DefaultContent() {
    // Copied once at first need and kept, so later look-ups do not copy the vectors again.
    if (!_defaultContent) _defaultContent = DefaultTheme() ? DefaultTheme()->Copy() : Theme::Content{};
    return *_defaultContent;
}

const Theme::Content& ThemeManager::LoadedTheme() {
    if (!loadedTheme) LoadTheme(DefaultName);
    return *loadedTheme;
}

std::optional<std::string> ThemeManager::GetSprite(Theme::ThemedSprites key) {
    // If the loaded theme has InfoBoxBG but no PrizeBarBG, the first comes from it and the second
    // from the default theme.
    if (auto sprite = LoadedTheme().Sprite(key)) return sprite;
    return DefaultContent().Sprite(key);
}

std::optional<std::string> ThemeManager::GetLevelGraphic(Theme::ThemedLevelGraphics key) {
    if (auto graphic = LoadedTheme().LevelGraphic(key)) return graphic;
    return DefaultContent().LevelGraphic(key);
}

const Template* ThemeManager::GetThemedGameObject(Theme::ThemedObjects key) {
    if (const Template* object = LoadedTheme().Object(key)) return object;
    return DefaultContent().Object(key);
}

}  // namespace kelto
