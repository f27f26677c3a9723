/*
 * Edits the profile in memory for testing. The upgrade commands go through ForEveryCharacter,
 * which walks the catalogue indices and writes a new value for each; ownership, onboarding and the
 * tournament result are set field by field. The profile's collections are optional: emplace
 * creates a missing one but also empties one that is there, so it stands either behind a test or
 * where a fresh start is wanted.
 */
#include "core/game/debug_profile_commands.h"

#include <fmt/format.h>

#include <charconv>

#include "core/data/catalogue_entries.h"
#include "core/data/static_data_objects.h"
#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "core/utilities/debug.h"
#include "engine/scene/enum_names.h"
#include "save/player_data_object.h"

namespace kelto::DebugProfileCommands {
namespace {

using LevelMap = std::optional<SerializableDictionary<int32_t, int32_t>>;

/// `change` of the value of every catalogue index, a missing one being 0.
void ForEveryCharacter(const GameManager& game, LevelMap& map, const std::function<int(int value, int index)>& change) {
    if (!map) map.emplace();
    const int cars = game.CarView().CarCount();
    for (int index = 0; index < cars; ++index) {
        // The old value is read out before Set runs, so the pointer is not used once the
        // dictionary may have changed.
        const int32_t* present = map->Find(index);
        map->Set(index, change(present ? *present : 0, index));
    }
}

void SetFirstWins(PlayerDataObject& p, bool won) {
    p.firstUpgradePointWon = won;
    p.firstCarWon = won;
    p.firstLevelWon = won;
}

}  // namespace

void UnlockCatalogue(GameManager& game) {
    PlayerDataObject& p = game.PlayerData();
    // Created only when missing, so what is owned already stays; OpenBasic replaces both
    // collections instead.
    if (!p.openCarIds) p.openCarIds.emplace();
    if (!p.openLevelIds) p.openLevelIds.emplace();
    for (const CatalogueCar* car : StaticDataObjects::Cars)
        if (car->UnlockedByWay() != UnlockedBy::None) p.openCarIds->Add(car->CarId());
    for (const CatalogueArena* arena : StaticDataObjects::Levels)
        if (arena->UnlockedByWay() != UnlockedBy::None) p.openLevelIds->Add(arena->ArenaId());
    SetFirstWins(p, true);
}

void OpenBasic(GameManager& game) {
    PlayerDataObject& p = game.PlayerData();
    p.openCarIds.emplace();
    p.openCarIds->Add(5);
    p.openLevelIds.emplace();
    for (int level : {51, 95, 113, 116, 121}) p.openLevelIds->Add(level);
    ChangeLevels(game, [](int) { return 0; });
    SetUpgradePoints(game, 100);
    SetFirstWins(p, false);
}

void SetUpgradePoints(GameManager& game, int points) {
    ForEveryCharacter(game, game.PlayerData().characterUpgradePoints, [points](int, int) { return points; });
}

void ChangeLevels(GameManager& game, const std::function<int(int level)>& change) {
    PlayerDataObject& p = game.PlayerData();
    // The callback sees the level but not which of the three it is: level + 1 turns a stored 4
    // into 5 and a missing entry into 1.
    for (LevelMap* map : {&p.handlingLevels, &p.massLevels, &p.accelerationLevels})
        ForEveryCharacter(game, *map, [&change](int level, int) { return change(level); });
}

void UpgradeAllToMax(GameManager& game) {
    PlayerDataObject& p = game.PlayerData();
    const CarCatalogueView& cars = game.CarView();
    // The old level plays no part. The index goes to MaxLevelsOf unchanged, which looks up id i +
    // 1; a maximum handling of 10 gives 30.
    ForEveryCharacter(game, p.handlingLevels, [&cars](int, int i) { return cars.MaxLevelsOf(i).handling + 20; });
    ForEveryCharacter(game, p.massLevels, [&cars](int, int i) { return cars.MaxLevelsOf(i).density + 20; });
    ForEveryCharacter(game, p.accelerationLevels, [&cars](int, int i) { return cars.MaxLevelsOf(i).velocity + 20; });
}

void ResetOnBoarding(GameManager& game) {
    PlayerDataObject& p = game.PlayerData();
    p.gamePhase = 0;
    Debug::Log(fmt::format("OnBoardingPhase: {}", p.gamePhase));
    p.LadderOnboardingShown = false;
    p.CompletedTutorials.emplace();
}

void SetFirstTimeFlowTable(PlayerDataObject& profile) {
    profile.FirstTimeFlowTimes.emplace();
    int order = 0;
    // The order runs from 0 for Football to 6 for MotorSports, the same figures that
    // GameManager::SkipFirstTimeFlow stores.
    for (const char* sport : {"Football", "AmericanFootball", "Volleyball", "Basketball", "Icehockey", "Golf", "MotorSports"})
        profile.FirstTimeFlowTimes->Add(sport, order++);
}

void SetTournamentResult(GameManager& game, int result) {
    game.PlayerData().pendingTournamentMatchResult = result;
    // Appended, so a second call adds the screen again while the result keeps only the last value.
    game.initialMenuOrder.push_back(Menus::SuperSoccer1PTournament);
}

bool IsChallengeId(std::string_view text) {
    if (text == "-1") return true;
    int value = 0;
    // The whole text has to be used up: "12a" stops at the a and is refused, as are a leading
    // space or plus sign and a number too large for an int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

bool NextLanguage() {
    LocalizationManager* localization = LocalizationManager::Instance();
    if (!localization) return false;
    localization->LoadLanguage(EnumName(localization->GetNextLanguage()));
    return true;
}

}  // namespace kelto::DebugProfileCommands
