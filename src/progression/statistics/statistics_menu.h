#pragma once
#include <string>
#include <vector>

#include "menus/screens/menu_screen.h"

namespace kelto {

class LocalizedLabel;
class RectTransform;
class Template;
class Text;

/// The statistics screen: the player's lifetime statistics as a list of tiles and the achievements, one page at a
/// time under its tabs.
class StatisticsMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<StatisticsMenu>& type);

    struct StatisticsMenuEntry {
        std::string FieldTitle;  // a text key
        std::string FieldValue;
    };

    static constexpr const char* CARS_UNLOCKED = "cars_unlocked";
    static constexpr const char* HELMETS_UNLOCKED = "helmets_unlocked";
    static constexpr const char* ARENAS_UNLOCKED = "arenas_unlocked";
    static constexpr const char* PLAYED_SINGLE_PLAYER_MATCHES = "singleplayer_matches_played";
    static constexpr const char* MULTIPLAYER_MATCHES_PLAYED = "multiplayer_matches_played";
    static constexpr const char* SINGLEPLAYER_MATCHES_WON = "singleplayer_matches_won";
    static constexpr const char* KOTH_PLAYED = "koth_played";
    static constexpr const char* KOTH_AVERAGE_SCORE = "koth_average_score";
    static constexpr const char* HELMETS_SMASHED = "helmets_smashed";
    static constexpr const char* MISSIONS_COMPLETED = "missions_completed";
    static constexpr const char* KILLED_BY_METEOR = "killed_by_meteor";
    static constexpr const char* KILLED_BY_WATER = "killed_by_water";
    static constexpr const char* FLAWLESS_VICTORIES = "flawless_victories";
    static constexpr const char* HEADSHOTS = "headshots";
    static constexpr const char* UNICORNS_KILLED = "unicorns_killed";
    static constexpr const char* TOTAL_PLAYTIME = "total_playtime";
    static constexpr const char* FAVORITE_CAR = "favorite_car";
    static constexpr const char* DEADLIEST_NEMESIS = "deadliest_nemesis";
    static constexpr float TileHeight = 32;

    /// The list as the profile has it now; an odd count gets an empty entry, so that it pairs up.
    std::vector<StatisticsMenuEntry> GetStatisticValues();
    void InstantiateScrollTiles();
    /// Writes fresh values into the tiles.
    void UpdateStatisticsValues();
    /// Takes the picture of the statistics, unless one is being taken.
    void ShareButtonOnClick();
    /// Draws the list as a picture 612 pixels wide (a header, the entries in pairs of tiles, a footer) and, with
    /// `saveScreenShot`, keeps it as a PNG file among the player's pictures, then says so in a short notice.
    Routine ScreenShotRoutine();
    /// The notice that the picture was kept.
    void ShowScreenshotCapturedPopup();
    /// The file the last picture went to; empty before one was kept.
    const std::string& LastScreenshot() const { return _lastScreenshot; }
    static constexpr int ScreenshotWidth = 612;
    static constexpr float ScreenshotRowHeight = 36, ScreenshotHeaderHeight = 109, ScreenshotFooterHeight = 45;
    /// Shows one page, by its place among the screen's pages.
    void OpenTab(int tab);
    void OnClickBack() { TransitionToPreviousScreen(); }
    int CurrentTab() const { return _tab; }
    int EntriesCount() const { return entriesCount; }
    const std::vector<Ref<SceneObject>>& Tiles() const { return _scrollTileReferences; }

    void WillEnterMenu() override;
    void DidEnterMenu() override;

private:
    void OnCreate() override;

    int entriesCount = 0;
    std::vector<Ref<SceneObject>> _scrollTileReferences;
    bool saveScreenShot = false;
    Ref<RectTransform> scrollContent;
    const Template* scrollTilePrefab = nullptr;
    const Template *screenshotCanvasPrefab = nullptr, *headerTilePrefab = nullptr, *leftTilePrefab = nullptr,
                   *rightTilePrefab = nullptr, *footerTilePrefab = nullptr;
    Ref<SceneObject> shareButton;
    RoutineHandle _screenshot;
    std::string _lastScreenshot;
    std::vector<Ref<SceneObject>> pages;      // one a tab
    std::vector<Ref<SceneObject>> tabLights;  // shown on the open tab
    int _tab = 0;
};

/// A tab of the statistics screen: a tap on its button opens its page.
class StatisticsTabButton : public Component {
public:
    static void Describe(Type<StatisticsTabButton>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    int tab = 0;
};

}  // namespace kelto
