/*
 * Carries out the testing panel's commands on the player's profile, the scene or the panel itself.
 * CreateTestingPanel ties buttons to commands by object name, and the same methods are also
 * described by name in the header, so each checks for itself what it needs. Commands that touch
 * the profile get the game from Game() and do nothing when it returns null. Some call SaveGame
 * after their change; others only change values in memory here.
 */
#include "menus/screens/main_menu_debug_commands.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "core/game/debug_profile_commands.h"
#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "core/utilities/debug.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

// Null both without a GameManager and without a profile, so callers need one check before they use
// PlayerData().
GameManager* Game() {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game : nullptr;
}

}  // namespace

void MainMenuDebugCommands::CreateTestingPanel(SceneObject& parent, const Object& owner) {
    // A panel already held also ends the call, so starting twice does not stack two panels or bind
    // buttons twice.
    if (!IsDebugBuild() || _testingPanel) return;
    SceneObject* panel = Assets::Instantiate(TestingPanelTemplate, {}, &parent);
    if (!panel) return;
    panel->SetActive(true);
    _testingPanel = Ref<SceneObject>(*panel);
    // The keys must equal the names of the button objects in the template. A new command needs a
    // row here to work from the panel and an Operation in the header to be called by name.
    // GetNextMission has two overloads, so the cast picks the one without a parameter.
    const std::map<std::string, void (MainMenuDebugCommands::*)()> commands = {
        {"OpenAllCarsLevelsHelmets", &MainMenuDebugCommands::OpenAllCarsLevelsHelmets},
        {"OpenBasicCarsLevelsHelmets", &MainMenuDebugCommands::OpenBasicCarsLevelsHelmets},
        {"AddMaxUpgradePoints", &MainMenuDebugCommands::AddMaxUpgradePoints},
        {"RemoveAllNonUsedUpgradePoints", &MainMenuDebugCommands::RemoveAllNonUsedUpgradePoints},
        {"UpgradeAllCharactersToMax", &MainMenuDebugCommands::UpgradeAllCharactersToMax},
        {"AddTenUpgradePointsToAll", &MainMenuDebugCommands::AddTenUpgradePointsToAll},
        {"DecreaseTenUpgradePointsToAll", &MainMenuDebugCommands::DecreaseTenUpgradePointsToAll},
        {"ResetAllCharactersToMin", &MainMenuDebugCommands::ResetAllCharactersToMin},
        {"AddCoins", &MainMenuDebugCommands::AddCoins},
        {"DecreaseCoins", &MainMenuDebugCommands::DecreaseCoins},
        {"IncreaseOnBoarding", &MainMenuDebugCommands::IncreaseOnBoarding},
        {"ResetOnBoarding", &MainMenuDebugCommands::ResetOnBoarding},
        {"ReloadScene", &MainMenuDebugCommands::ReloadScene},
        {"HideDebugMenu", &MainMenuDebugCommands::HideDebugMenu},
        {"ToggleDebugMenu", &MainMenuDebugCommands::ToggleDebugMenu},
        {"ChangeLanguage", &MainMenuDebugCommands::ChangeLanguage},
        {"IncreaseOverride", &MainMenuDebugCommands::IncreaseOverride},
        {"ResetOverride", &MainMenuDebugCommands::ResetOverride},
        {"IncreaseAI", &MainMenuDebugCommands::IncreaseAI},
        {"ResetAI", &MainMenuDebugCommands::ResetAI},
        {"ResetMissions", &MainMenuDebugCommands::ResetMissions},
        {"GetNextMission", static_cast<void (MainMenuDebugCommands::*)()>(&MainMenuDebugCommands::GetNextMission)},
        {"ResetAdSkip", &MainMenuDebugCommands::ResetAdSkip},
    };
    for (Button* button : panel->GetAllInChildren<Button>(true)) {
        auto found = commands.find(button->Owner().Name());
        // Buttons with other names are left as they are, without a command.
        if (found == commands.end()) continue;
        // Copied out because the map is local and gone by the time a button is pressed.
        const auto command = found->second;
        // The listener is registered under the owner but calls through this, so the owner has to
        // be the screen this object is part of; otherwise a tap could arrive after this is gone.
        button->onClick.Add(owner, [this, command] { (this->*command)(); });
    }
}

void MainMenuDebugCommands::OpenAllCarsLevelsHelmets() {
    GameManager* game = Game();
    if (!IsDebugBuild() || !game) return;
    DebugProfileCommands::UnlockCatalogue(*game);
    game->SaveGame();
}

void MainMenuDebugCommands::OpenBasicCarsLevelsHelmets() {
    GameManager* game = Game();
    if (!IsDebugBuild() || !game) return;
    DebugProfileCommands::OpenBasic(*game);
    game->SaveGame();
    // Comes after the save, so the changed profile is handed to SaveGame before the scene is
    // loaded again.
    ReloadScene();
}

void MainMenuDebugCommands::AddMaxUpgradePoints() {
    if (GameManager* game = Game()) {
        DebugProfileCommands::SetUpgradePoints(*game, 300);
        game->SaveGame();
    }
}

void MainMenuDebugCommands::RemoveAllNonUsedUpgradePoints() {
    if (GameManager* game = Game()) {
        DebugProfileCommands::SetUpgradePoints(*game, 0);
        game->SaveGame();
    }
}

void MainMenuDebugCommands::UpgradeAllCharactersToMax() {
    if (GameManager* game = Game()) DebugProfileCommands::UpgradeAllToMax(*game);
}

void MainMenuDebugCommands::AddTenUpgradePointsToAll() {
    // The function maps the old level to the wanted one and sets no limit itself: 4 becomes 14
    // here and -6 in the decrease below, so any range has to be kept by ChangeLevels.
    if (GameManager* game = Game()) DebugProfileCommands::ChangeLevels(*game, [](int level) { return level + 10; });
}

void MainMenuDebugCommands::DecreaseTenUpgradePointsToAll() {
    if (GameManager* game = Game()) DebugProfileCommands::ChangeLevels(*game, [](int level) { return level - 10; });
}

void MainMenuDebugCommands::ResetAllCharactersToMin() {
    if (GameManager* game = Game()) DebugProfileCommands::ChangeLevels(*game, [](int) { return 0; });
}

void MainMenuDebugCommands::AddCoins() {
    GameManager* game = Game();
    if (!IsDebugBuild() || !game) return;
    PlayerDataObject& p = game->PlayerData();
    p.SetCoins(p.coins() + 1001);
    game->SaveGame();
    // The meter gets the amount gained, not the new total: 500 coins become 1501 and the meter
    // still gets 1001. Keep this number equal to the one added above.
    game->PlayCoinMeter(1001);
}

void MainMenuDebugCommands::DecreaseCoins() {
    GameManager* game = Game();
    if (!IsDebugBuild() || !game) return;
    // Empties the balance in one go rather than taking a step down.
    game->PlayerData().SetCoins(0);
    game->SaveGame();
}

void MainMenuDebugCommands::IncreaseOnBoarding() {
    GameManager* game = Game();
    if (!game) return;
    // Incremented before it is read, so the log and the test below see the new phase.
    const int phase = ++game->PlayerData().gamePhase;
    Debug::Log(fmt::format("OnBoardingPhase: {}", phase));
    // Only the step from 0 to 1 reloads the menu; going from 1 to 2 just logs and saves.
    if (phase == 1) ReloadScene();
    game->SaveGame();
}

void MainMenuDebugCommands::ResetOnBoarding() {
    GameManager* game = Game();
    if (!game) return;
    DebugProfileCommands::ResetOnBoarding(*game);
    game->SaveGame();
}

void MainMenuDebugCommands::ReloadScene() {
    // Loads "Menu" whatever scene is current, and does so without a profile too; only the log line
    // below needs one.
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene("Menu");
    if (GameManager* game = Game()) Debug::Log(fmt::format("OnBoardingPhase: {}", game->PlayerData().gamePhase));
}

void MainMenuDebugCommands::HideDebugMenu() {
    // The reference is kept while the panel is hidden, so a later CreateTestingPanel still finds
    // it and makes no other.
    if (IsDebugBuild() && _testingPanel) _testingPanel->SetActive(false);
}

void MainMenuDebugCommands::ToggleDebugMenu() {
    if (!_testingPanel) return;
    // Flips a child, not the panel, so buttons outside "AllContainer" stay usable while it is
    // hidden.
    if (SceneObject* all = _testingPanel->Find("AllContainer")) all->SetActive(!all->ActiveSelf());
}

void MainMenuDebugCommands::ChangeLanguage() {
    if (!IsDebugBuild()) return;
    // The scene is loaded again only when NextLanguage returns true.
    if (DebugProfileCommands::NextLanguage())
        if (auto* scenes = SceneController::Instance()) scenes->LoadScene("Menu");
}

void MainMenuDebugCommands::IncreaseOverride() {
    // Held by the GameManager itself, unlike AIDifficulty below, which is part of the player data.
    // Neither pair of commands calls SaveGame.
    if (GameManager* game = Game()) ++game->overrideMatchLength;
}

void MainMenuDebugCommands::ResetOverride() {
    if (GameManager* game = Game()) game->overrideMatchLength = 0;
}

void MainMenuDebugCommands::IncreaseAI() {
    if (GameManager* game = Game()) ++game->PlayerData().AIDifficulty;
}

void MainMenuDebugCommands::ResetAI() {
    if (GameManager* game = Game()) game->PlayerData().AIDifficulty = 0;
}

void MainMenuDebugCommands::ResetMissions() {
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& p = game->PlayerData();
    // The same counter that GetNextMission raises by one, so this undoes any number of those
    // calls.
    p.statistics->dailyKeltoChallengesCompleted = 0;
    p.previousDailyChallengesWithId.emplace();
    p.previousDailyChallenges.emplace();
}

void MainMenuDebugCommands::GetNextMission() {
    if (GameManager* game = Game()) ++game->PlayerData().statistics->dailyKeltoChallengesCompleted;
}

void MainMenuDebugCommands::GetNextMission(int) {
    GetNextMission();
}

void MainMenuDebugCommands::ResetAdSkip() {
    GameManager* game = Game();
    if (!game) return;
    // Read once, so the logged time is exactly the one stored.
    const DateTicks now = game->GetServerOrDeviceTime();
    game->PlayerData().resetAdSkip = DateTime{now};
    Debug::Log("resetAdSkip: " + FormatDateTime(now));
}

}  // namespace kelto
