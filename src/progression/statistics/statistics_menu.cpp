/*
 * Turns the profile's lifetime counters into pairs of title and value and shows them in two ways:
 * as scrolling tiles and, on request, as a picture. GetStatisticValues builds the list for both
 * and also sets entriesCount, from which the picture's height is worked out. The tiles are made
 * once in OnCreate and refilled by position on each entry to the menu. StatisticsTabButton passes
 * its tap on to OpenTab, which remembers the page for the next entry.
 */
#include "progression/statistics/statistics_menu.h"

#include <fmt/format.h>

#include <filesystem>

#include "characters/skins/skin_manager.h"
#include "core/data/catalogue_entries.h"
#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localized_label.h"
#include "core/utilities/debug.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/platform/clock.h"
#include "engine/platform/paths.h"
#include "engine/render/image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"

namespace kelto {

KELTO_COMPONENT(StatisticsMenu);
KELTO_COMPONENT(StatisticsTabButton);

namespace {

// Falls back to the key itself when there is no localization manager, so a missing manager shows
// as raw keys and not as blank text.
std::string Localized(const std::string& key) {
    LocalizationManager* texts = LocalizationManager::Instance();
    return texts && !key.empty() ? texts->GetString(key) : key;
}

// Adds up the items of the three listed ways of unlocking. A type's items under another way are
// not part of the total that the share is measured against.
int Available(const GameManager& game, ItemType type) {
    int available = 0;
    for (UnlockedBy way : {UnlockedBy::Achievement, UnlockedBy::SlotMachine, UnlockedBy::IAP})
        available += static_cast<int>(game.GetAllUnlockableItems(type, way).size());
    return available;
}

// "7/14    50.0%"; with nothing to unlock the share is 0.
std::string Share(const char* what, int unlocked, int available) {
    // The casts come before the division: 7 of 14 gives 0.5 and then 50, where whole numbers would
    // give 0. Testing `available` first avoids dividing by zero.
    const float percentage = available > 0 ? static_cast<float>(unlocked) / static_cast<float>(available) * 100 : 0;
    Debug::Log(fmt::format("unlocked {}: {} available {}: {} percentage {}", what, unlocked, what, available,
                           percentage));
    return fmt::format("{}/{}    {:.1f}%", unlocked, available, percentage);
}

}  // namespace

void StatisticsMenu::Describe(Type<StatisticsMenu>& type) {
    type.Field("saveScreenShot", &StatisticsMenu::saveScreenShot)
        .Field("scrollContent", &StatisticsMenu::scrollContent, Required)
        .Field("scrollTilePrefab", &StatisticsMenu::scrollTilePrefab, Required)
        .Field("shareButton", &StatisticsMenu::shareButton)
        .Field("screenshotCanvasPrefab", &StatisticsMenu::screenshotCanvasPrefab)
        .Field("headerTilePrefab", &StatisticsMenu::headerTilePrefab)
        .Field("leftTilePrefab", &StatisticsMenu::leftTilePrefab)
        .Field("rightTilePrefab", &StatisticsMenu::rightTilePrefab)
        .Field("footerTilePrefab", &StatisticsMenu::footerTilePrefab)
        .Field("pages", &StatisticsMenu::pages)
        .Field("tabLights", &StatisticsMenu::tabLights)
        .Operation("OnClickBack", &StatisticsMenu::OnClickBack)
        .Operation("ShareButtonOnClick", &StatisticsMenu::ShareButtonOnClick);
}

void StatisticsMenu::OnCreate() {
    MenuScreenBase::OnCreate();
    InstantiateScrollTiles();
    if (auto* button = shareButton ? shareButton->Get<Button>() : nullptr)
        button->onClick.Add(*this, [this] { ShareButtonOnClick(); });
}

std::vector<StatisticsMenu::StatisticsMenuEntry> StatisticsMenu::GetStatisticValues() {
    GameManager* game = GameManager::Instance();
    // Callers get an empty list here and must cope with it: no tiles are made, and the picture has
    // no rows.
    if (!game || !game->HasProfile() || !game->PlayerData().statistics) {
        Debug::Log("stats null");
        return {};
    }
    PlayerDataObject& p = game->PlayerData();
    Statistics& s = *p.statistics;
    const int cars = p.openCarIds ? static_cast<int>(p.openCarIds->Count()) : 0;
    const int levels = p.openLevelIds ? static_cast<int>(p.openLevelIds->Count()) : 0;
    SkinManager* skins = SkinManager::Instance();
    const SkinManager::Tally helmets = skins ? skins->Helmets() : SkinManager::Tally{};
    // The order here is the order on screen. The picture takes the entries two by two, so an entry
    // put in the middle moves all later ones to the other column.
    std::vector<StatisticsMenuEntry> entries{
        {CARS_UNLOCKED, Share("cars", cars, Available(*game, ItemType::Car))},
        {HELMETS_UNLOCKED, Share("helmets", helmets.owned, helmets.total)},
        {ARENAS_UNLOCKED, Share("levels", levels, Available(*game, ItemType::Level))},
        {PLAYED_SINGLE_PLAYER_MATCHES, std::to_string(s.gamesPlayed1PScore)},
        {MULTIPLAYER_MATCHES_PLAYED, std::to_string(s.gamesPlayed2PScore)},
        {SINGLEPLAYER_MATCHES_WON, std::to_string(s.gamesWon1PScore)},
        {KOTH_PLAYED, std::to_string(s.gamesPlayed1PKot)},
        {KOTH_AVERAGE_SCORE, fmt::format("{:.2f}", s.kotAverageScore)},
        {HELMETS_SMASHED, std::to_string(s.helmetSmashed)},
        {MISSIONS_COMPLETED, std::to_string(s.missionCompleted)},
        {KILLED_BY_METEOR, std::to_string(s.killedByMeteor)},
        {KILLED_BY_WATER, std::to_string(s.killedByWater)},
        {FLAWLESS_VICTORIES, std::to_string(s.flawlessVictories)},
        {HEADSHOTS, std::to_string(s.headshots)},
        {UNICORNS_KILLED, std::to_string(s.unicornsKilled)},
        {TOTAL_PLAYTIME, fmt::format("{:.2f}", s.totalPlayTimeHours)},
        {FAVORITE_CAR, Localized(s.FavoriteCar(game->CarView()))},
        {DEADLIEST_NEMESIS, Localized(s.NemesisCar(game->CarView()))},
    };
    // The 18 entries above are already even, so nothing is added now. A 19th would bring an empty
    // 20th, without which the picture's loop over pairs would leave the 19th out.
    if (entries.size() % 2 == 1) entries.push_back({});
    entriesCount = static_cast<int>(entries.size());
    return entries;
}

void StatisticsMenu::InstantiateScrollTiles() {
    Debug::Log("instantiating scroll tiles");
    // Only the number of entries matters in this method; the texts are written by
    // UpdateStatisticsValues once the tiles exist.
    const std::vector<StatisticsMenuEntry> entries = GetStatisticValues();
    if (!scrollContent || !scrollTilePrefab) return;
    // The content must be as tall as all its tiles together: 18 entries of 32 units make 576. Tile
    // 3 then sits at -96, as y runs downwards in negative values.
    scrollContent->sizeDelta.y = static_cast<float>(entries.size()) * TileHeight;
    for (size_t i = 0; i < entries.size(); ++i) {
        SceneObject& tile = Assets::Instantiate(*scrollTilePrefab, {}, &scrollContent->Owner());
        if (auto* rect = tile.Get<RectTransform>()) rect->anchoredPosition = {0, -TileHeight * static_cast<float>(i)};
        tile.SetLocalScale({1, 1, 1});
        _scrollTileReferences.emplace_back(&tile);
    }
    UpdateStatisticsValues();
}

void StatisticsMenu::UpdateStatisticsValues() {
    const std::vector<StatisticsMenuEntry> entries = GetStatisticValues();
    // Stops at the shorter of the two lists. Tiles are not added here, so entries beyond those
    // present when the tiles were made would not show.
    for (size_t i = 0; i < entries.size() && i < _scrollTileReferences.size(); ++i) {
        SceneObject* tile = _scrollTileReferences[i].Get();
        if (!tile) continue;
        if (SceneObject* value = tile->Find("Value"))
            if (Text* text = value->Get<Text>()) text->SetText(entries[i].FieldValue);
        if (SceneObject* title = tile->Find("Title"))
            if (auto* label = title->Get<LocalizedLabel>()) label->SetKey(entries[i].FieldTitle);
    }
}

void StatisticsMenu::OpenTab(int tab) {
    // A place outside the pages changes nothing: the open page stays, and _tab keeps its last good
    // value for WillEnterMenu.
    if (tab < 0 || tab >= static_cast<int>(pages.size())) return;
    _tab = tab;
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == tab);
    // Lights have their own loop because their number may differ from that of the pages; empty
    // slots are skipped in both.
    for (size_t i = 0; i < tabLights.size(); ++i)
        if (tabLights[i]) tabLights[i]->SetActive(static_cast<int>(i) == tab);
}

// The list shows what was played up to now, also on a later visit in the same run.
void StatisticsMenu::WillEnterMenu() {
    UpdateStatisticsValues();
    OpenTab(_tab);
}

namespace {

// A tile of the picture, its top edge `top` units below the picture's top, its centre `x` from the middle.
SceneObject& PlaceTile(const Template& prefab, SceneObject& canvas, float x, float top) {
    SceneObject& tile = Assets::Instantiate(prefab, {}, &canvas);
    if (auto* rect = tile.Get<RectTransform>()) {
        // Anchors and pivot at the top middle make the two arguments work as plain offsets: x from
        // the centre line, and -top down from the upper edge.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {x, -top};
    }
    tile.SetLocalScale({1, 1, 1});
    return tile;
}

void FillTile(SceneObject& tile, const StatisticsMenu::StatisticsMenuEntry& entry, const char* side) {
    if (SceneObject* value = tile.Find("Value"))
        if (Text* text = value->Get<Text>()) text->SetText(entry.FieldValue);
    if (SceneObject* title = tile.Find("Title"))
        if (auto* label = title->Get<LocalizedLabel>()) label->SetKey(entry.FieldTitle);
    Debug::Log(fmt::format("{} tile value: {}", side, entry.FieldValue));
    Debug::Log(fmt::format("{} tile title: {}", side, Localized(entry.FieldTitle)));
}

}  // namespace

void StatisticsMenu::ShareButtonOnClick() {
    // One picture at a time: taps are ignored until the running routine has ended, including its
    // closing half second.
    if (_screenshot.Running()) return;
    _screenshot = Start(ScreenShotRoutine());
}

Routine StatisticsMenu::ScreenShotRoutine() {
    Debug::Log("screenshot routine");
    const std::vector<StatisticsMenuEntry> entries = GetStatisticValues();
    // entriesCount was set by the call just above, so that call has to come first. With 18 entries
    // there are 9 rows of 36, which is 324, and with the header's 109 and the footer's 45 the
    // picture is 478 high.
    const float content = static_cast<float>(entriesCount / 2) * ScreenshotRowHeight;
    const int height = static_cast<int>(content + ScreenshotHeaderHeight + ScreenshotFooterHeight);
    Debug::Log(fmt::format("static values count: {}", entries.size()));
    if (!screenshotCanvasPrefab) co_return;
    // Its own canvas, never shown: it is drawn only into the picture.
    Ref<SceneObject> canvas(Assets::Instantiate(*screenshotCanvasPrefab));
    if (auto* rect = canvas->Get<RectTransform>()) rect->pivot = {0.5f, 1};
    if (headerTilePrefab) PlaceTile(*headerTilePrefab, *canvas, 0, 0);
    // A quarter of the width is the distance from the middle to the centre of each half: 612 / 4 =
    // 153, so the columns stand at -153 and 153.
    constexpr float Half = ScreenshotWidth / 4.f;
    // Testing i + 1 keeps the right-hand entry in range and also copes with an empty list, where
    // size() - 1 would wrap round. Entry 4 starts row 2, whose top is 109 + 72 = 181.
    for (size_t i = 0; i + 1 < entries.size(); i += 2) {
        const float top = ScreenshotHeaderHeight + ScreenshotRowHeight * static_cast<float>(i / 2);
        if (leftTilePrefab) FillTile(PlaceTile(*leftTilePrefab, *canvas, -Half, top), entries[i], "left");
        if (rightTilePrefab) FillTile(PlaceTile(*rightTilePrefab, *canvas, Half, top), entries[i + 1], "right");
    }
    if (footerTilePrefab) PlaceTile(*footerTilePrefab, *canvas, 0, ScreenshotHeaderHeight + content);

    // The labels take their texts and faces on their first frame.
    co_await NextFrame();
    std::optional<Image> picture;
    // The canvas is tested again because a frame has passed and it may have been destroyed
    // meanwhile. `picture` then stays empty and only the warning follows.
    if (auto* drawn = canvas ? canvas->Get<Canvas>() : nullptr) picture = drawn->Snapshot(ScreenshotWidth, height);
    bool kept = false;
    if (!picture) {
        Debug::LogWarning("The statistics picture could not be drawn");
    } else if (saveScreenShot) {
        std::error_code error;
        const std::filesystem::path folder = Paths::PicturesFolder();
        // The error_code form reports a failure without throwing. The code itself is not read:
        // whether the picture was kept is decided by WritePng.
        std::filesystem::create_directories(folder, error);
        const CalendarTime now = CalendarFromTicks(Clock::LocalNow());
        // 24-hour: a picture of the afternoon never overwrites one of the morning.
        const std::filesystem::path file =
            folder / fmt::format("ScreenShot-{:02}-{:02}-{:04}-{:02}-{:02}-{:02}.png", now.day, now.month, now.year,
                                 now.hour, now.minute, now.second);
        kept = picture->WritePng(file.string());
        // Set only after a successful write, so LastScreenshot keeps naming the previous picture
        // when this one fails.
        if (kept) _lastScreenshot = file.string();
    }
    // The notice says the picture was kept, so it shows only when it was.
    if (kept) ShowScreenshotCapturedPopup();
    co_await RealSeconds(0.5f);
    // The canvas was created for this one picture and belongs to the routine, which has to destroy
    // it at the end, whether or not a file was written.
    if (canvas) SceneObject::Destroy(*canvas);
}

// Does nothing without a menu handler or the notice popup. The picture is already on disk by then,
// so only the message is lost.
void StatisticsMenu::ShowScreenshotCapturedPopup() {
    MenuHandler* handler = MenuHandlerScript();
    Popup* popup = handler ? handler->GetPopup(Popups::NotifyPopup) : nullptr;
    if (!popup) return;
    popup->Init(Localized("screenshot_snap"), Localized("screenshot_saved"), "", "", "", std::string("ui/icon_camera"),
                {2, 2}, nullptr, nullptr, 1.5f);
    handler->ShowPopup(*popup, false);
}

void StatisticsMenu::DidEnterMenu() {
    AnalyticsController::Event("Enter Statistics", {"Menu"});
}

void StatisticsTabButton::Describe(Type<StatisticsTabButton>& type) {
    type.Field("tab", &StatisticsTabButton::tab);
}

void StatisticsTabButton::OnEnable() {
    if (auto* button = Owner().Get<Button>()) {
        // Removing before adding leaves exactly one handler from this tab, even if it is enabled
        // twice in a row.
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] {
            if (auto* screen = Owner().GetInParent<StatisticsMenu>()) screen->OpenTab(tab);
        });
    }
}

void StatisticsTabButton::OnDisable() {
    // The handler captures `this`, so it must not stay on the button while the tab is disabled or
    // after it is gone.
    if (auto* button = Owner().Get<Button>()) button->onClick.Remove(*this);
}

}  // namespace kelto
