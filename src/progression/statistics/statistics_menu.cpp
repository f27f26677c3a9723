#include "progression/statistics/statistics_menu.h"

#include <fmt/format.h>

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
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"

namespace kelto {

KELTO_COMPONENT(StatisticsMenu);
KELTO_COMPONENT(StatisticsTabButton);

namespace {

std::string Localized(const std::string& key) {
    LocalizationManager* texts = LocalizationManager::Instance();
    return texts && !key.empty() ? texts->GetString(key) : key;
}

int Available(const GameManager& game, ItemType type) {
    int available = 0;
    for (UnlockedBy way : {UnlockedBy::Achievement, UnlockedBy::SlotMachine, UnlockedBy::IAP})
        available += static_cast<int>(game.GetAllUnlockableItems(type, way).size());
    return available;
}

// "7/14    50.0%"; with nothing to unlock the share is 0.
std::string Share(const char* what, int unlocked, int available) {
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
        .Field("pages", &StatisticsMenu::pages)
        .Field("tabLights", &StatisticsMenu::tabLights)
        .Operation("OnClickBack", &StatisticsMenu::OnClickBack)
        .Operation("ShareButtonOnClick", &StatisticsMenu::ShareButtonOnClick);
}

void StatisticsMenu::OnCreate() {
    MenuScreenBase::OnCreate();
    InstantiateScrollTiles();
}

std::vector<StatisticsMenu::StatisticsMenuEntry> StatisticsMenu::GetStatisticValues() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile() || !game->PlayerData().statistics) {
        Debug::Log("stats null");
        return {};
    }
    PlayerDataObject& p = game->PlayerData();
    Statistics& s = *p.statistics;
    const int cars = p.openCarIds ? static_cast<int>(p.openCarIds->Count()) : 0;
    const int levels = p.openLevelIds ? static_cast<int>(p.openLevelIds->Count()) : 0;
    std::vector<StatisticsMenuEntry> entries{
        {CARS_UNLOCKED, Share("cars", cars, Available(*game, ItemType::Car))},
        {HELMETS_UNLOCKED, Share("helmets", 0, Available(*game, ItemType::Helmet))},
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
    if (entries.size() % 2 == 1) entries.push_back({});
    entriesCount = static_cast<int>(entries.size());
    return entries;
}

void StatisticsMenu::InstantiateScrollTiles() {
    Debug::Log("instantiating scroll tiles");
    const std::vector<StatisticsMenuEntry> entries = GetStatisticValues();
    if (!scrollContent || !scrollTilePrefab) return;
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
    if (tab < 0 || tab >= static_cast<int>(pages.size())) return;
    _tab = tab;
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == tab);
    for (size_t i = 0; i < tabLights.size(); ++i)
        if (tabLights[i]) tabLights[i]->SetActive(static_cast<int>(i) == tab);
}

// The list shows what was played up to now, also on a later visit in the same run.
void StatisticsMenu::WillEnterMenu() {
    UpdateStatisticsValues();
    OpenTab(_tab);
}

void StatisticsMenu::DidEnterMenu() {
    AnalyticsController::Event("Enter Statistics", {"Menu"});
}

void StatisticsTabButton::Describe(Type<StatisticsTabButton>& type) {
    type.Field("tab", &StatisticsTabButton::tab);
}

void StatisticsTabButton::OnEnable() {
    if (auto* button = Owner().Get<Button>()) {
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] {
            if (auto* screen = Owner().GetInParent<StatisticsMenu>()) screen->OpenTab(tab);
        });
    }
}

void StatisticsTabButton::OnDisable() {
    if (auto* button = Owner().Get<Button>()) button->onClick.Remove(*this);
}

}  // namespace kelto
