#pragma once
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace kelto {

class SceneObject;

/// The commands of the classic main menu's testing panel, which a debug build makes from the template
/// "Debug/MainMenuTestingPanel" (the developers' content) and a release build never. The screen derives from it,
/// adds `DescribeDebugCommands` to its description (content and the driver may call them by name) and calls
/// `CreateTestingPanel` when it starts: each button of the panel runs the command it is named after. The commands
/// marked "debug builds" return at once in a release build.
class MainMenuDebugCommands {
public:
    static constexpr const char* TestingPanelTemplate = "Debug/MainMenuTestingPanel";

    virtual ~MainMenuDebugCommands() = default;

    template <class T>
    static void DescribeDebugCommands(Type<T>& type) {
        type.Operation("OpenAllCarsLevelsHelmets", &MainMenuDebugCommands::OpenAllCarsLevelsHelmets)
            .Operation("OpenBasicCarsLevelsHelmets", &MainMenuDebugCommands::OpenBasicCarsLevelsHelmets)
            .Operation("AddMaxUpgradePoints", &MainMenuDebugCommands::AddMaxUpgradePoints)
            .Operation("RemoveAllNonUsedUpgradePoints", &MainMenuDebugCommands::RemoveAllNonUsedUpgradePoints)
            .Operation("UpgradeAllCharactersToMax", &MainMenuDebugCommands::UpgradeAllCharactersToMax)
            .Operation("AddTenUpgradePointsToAll", &MainMenuDebugCommands::AddTenUpgradePointsToAll)
            .Operation("DecreaseTenUpgradePointsToAll", &MainMenuDebugCommands::DecreaseTenUpgradePointsToAll)
            .Operation("ResetAllCharactersToMin", &MainMenuDebugCommands::ResetAllCharactersToMin)
            .Operation("AddCoins", &MainMenuDebugCommands::AddCoins)
            .Operation("DecreaseCoins", &MainMenuDebugCommands::DecreaseCoins)
            .Operation("IncreaseOnBoarding", &MainMenuDebugCommands::IncreaseOnBoarding)
            .Operation("ResetOnBoarding", &MainMenuDebugCommands::ResetOnBoarding)
            .Operation("ReloadScene", &MainMenuDebugCommands::ReloadScene)
            .Operation("HideDebugMenu", &MainMenuDebugCommands::HideDebugMenu)
            .Operation("ToggleDebugMenu", &MainMenuDebugCommands::ToggleDebugMenu)
            .Operation("ChangeLanguage", &MainMenuDebugCommands::ChangeLanguage)
            .Operation("CreateNextDailyMission", &MainMenuDebugCommands::CreateNextDailyMission)
            .Operation("IncreaseOverride", &MainMenuDebugCommands::IncreaseOverride)
            .Operation("ResetOverride", &MainMenuDebugCommands::ResetOverride)
            .Operation("IncreaseAI", &MainMenuDebugCommands::IncreaseAI)
            .Operation("ResetAI", &MainMenuDebugCommands::ResetAI)
            .Operation("ResetMissions", &MainMenuDebugCommands::ResetMissions)
            .Operation("GetNextMission", static_cast<void (MainMenuDebugCommands::*)()>(&MainMenuDebugCommands::GetNextMission))
            .Operation("ResetAdSkip", &MainMenuDebugCommands::ResetAdSkip)
            .Operation("ResetEveryplayFailSafeState", &MainMenuDebugCommands::ResetEveryplayFailSafeState);
    }

    /// In a debug build, a panel from the template under `parent`, its buttons bound for as long as `owner` (the
    /// screen) lives; nothing in a release build.
    void CreateTestingPanel(SceneObject& parent, const Object& owner);
    SceneObject* TestingPanel() const { return _testingPanel.Get(); }

    void OpenAllCarsLevelsHelmets();  // debug builds
    void OpenBasicCarsLevelsHelmets();  // debug builds
    void AddMaxUpgradePoints();
    void RemoveAllNonUsedUpgradePoints();
    void UpgradeAllCharactersToMax();
    void AddTenUpgradePointsToAll();
    void DecreaseTenUpgradePointsToAll();
    void ResetAllCharactersToMin();
    void AddCoins();  // debug builds
    void DecreaseCoins();  // debug builds
    void IncreaseOnBoarding();
    void ResetOnBoarding();
    void ReloadScene();
    void HideDebugMenu();  // debug builds
    void ToggleDebugMenu();
    void ChangeLanguage();  // debug builds
    void CreateNextDailyMission() {}
    void IncreaseOverride();
    void ResetOverride();
    void IncreaseAI();
    void ResetAI();
    void ResetMissions();
    /// The id, when given, is not used.
    void GetNextMission();
    void GetNextMission(int id);
    void ResetAdSkip();
    void ResetEveryplayFailSafeState() {}

private:
    Ref<SceneObject> _testingPanel;
};

}  // namespace kelto
