#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

class TextField;

/// The debug build's testing panel over the menus: buttons that put the profile and the game into the states a
/// tester needs, with labels that show those states. It binds its buttons on its first frame and rewrites its labels
/// every frame. The commands marked "debug builds" return at once in a release build, which never makes the panel.
class TestingMenuButtons : public Component {
public:
    static void Describe(Type<TestingMenuButtons>& type);

    // Unlocks and profile resets.
    void openAllCarsLevelsHelmets();  // debug builds
    void openBasicCarsLevelsHelmets();  // debug builds
    void resetMissions();
    void DeletePlayerData();
    void DeleteStoredSettings();
    // Currencies and points.
    void addCoins();  // debug builds
    void decreaseCoins();  // debug builds
    void OnClickAddTickets();
    void OnClickResetTickets();
    void MoreEnergy();
    void ZeroEnergy();
    void GainStarPoints();
    // Character upgrades, for every character of the car catalogue.
    void addMaxUpgradePoints();
    void removeAllNonUsedUpgradePoints();
    void upgradeAllCharactersToMax();
    void addTenUpgradePointsToAll();
    void decreaseTenUpgradePointsToAll();
    void resetAllCharactersToMin();
    // Onboarding.
    void increaseOnBoarding();
    void resetOnBoarding();
    void SkipOnboarding();
    // Matches, opponents and tournaments.
    void increaseOverride();
    void resetOverride();
    void increaseAI();
    void resetAI();
    void TestLevel();
    void StartTestLevel();
    void AlternativeControls();
    void InGameFPSCounter();
    void getNextMission();
    void WinTournamentMatch();
    void LoseTournamentMatch();
    // Scenes, language, services and the panel itself.
    void reloadScene();
    void changeLanguage();  // debug builds
    void CommercialBreakScene();
    void resetAdSkip();
    void AdNetwork();
    void TestNinjaSkinChange();
    void toggleDebugMenu();
    void hideDebugMenu();  // debug builds
    void DoNothing() {}

    /// "KotH-ID: 3" and the like: what the labels say now.
    void RefreshLabels();

private:
    void OnStart() override;
    void OnFrame() override;
    void Bind(const Ref<SceneObject>& button, void (TestingMenuButtons::*command)());
    void SetLabel(const Ref<SceneObject>& button, const std::string& text);
    void LoadMenu();
    void ResizeTestingMenu();

    Ref<SceneObject> OpenAll, OpenBasic, ResetMissions, DeletePlayerDataButton, DeleteStoredSettingsButton;
    Ref<SceneObject> AddCoins, DecreaseCoins, AddTickets, ResetTickets, MoreEnergyButton, ZeroEnergyButton,
        GainStarPointsButton;
    Ref<SceneObject> AddUpgradePoints, RemoveUpgradePoints, MaxUpgradeToAllCharacters, AddTenUpgradePointsToAll,
        DecreaseTenUpgradePointsToAll, ResetAllUpgradesToMin;
    Ref<SceneObject> IncreaseOnBoarding, ResetOnBoarding, SkipOnboardingButton;
    Ref<SceneObject> IncreaseOverride, ResetOverride, IncreaseAI, ResetAI, TestLevelButton, StartTestLevelButton,
        AlternativeControlsButton, InGameFPSCounterButton, GetNextMission, WinTournamentMatchButton,
        LoseTournamentMatchButton;
    Ref<SceneObject> ReloadScene, ChangeLanguage, CommercialBreak, ResetAdSkip, AdNetworkButton, TestNinjaSkinChangeButton,
        ToggleDebugMenu, HideDebug, ResetEveryplayFailSafeState, FacebookInit, FacebookLogin;
    Ref<SceneObject> Language, everyplayFailSafeState;
    Ref<SceneObject> AllContainer;
    Ref<TextField> ChallengeID;
};

}  // namespace kelto
