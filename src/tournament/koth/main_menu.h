#pragma once
#include <string>

#include "engine/scene/component.h"
#include "menus/screens/main_menu_debug_commands.h"
#include "menus/screens/menu_screen.h"

namespace kelto {

template <class T>
class Type;
class BobbleheadController;
class LocalizationManager;
class Popup;
struct DailyKothChallenge;

/// The classic main menu: one or two players, the missions' tree and the daily challenge, whose popup tells the
/// task, the day's best and the next star's target and launches the run. Its layout follows the first-time flow;
/// on the back key it asks whether to quit. A debug build adds the testing panel of the developers' commands.
class MainMenu : public MenuScreenBase, public MainMenuDebugCommands {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<MainMenu>& type);

    void WillEnterMenu() override;
    void DidEnterMenu() override;
    /// The back key: the question whether to quit, never an earlier screen.
    void TransitionToPreviousScreen() override;
    void WillExitMenu() override;

    void OnClick1P();
    void OnClick2P();
    void OnClickMultiplayer();
    void OnClickSuperstarStadium();
    void OnClickMissions();
    void OnClickProgress();
    void OnClickKingOfTheHill();
    void OnClickAchievements();
    void OnClickMoreGames();
    void OnClickEveryplay();
    void OnClickOnline() {}
    void OnClickFacebook() {}
    void OnClickUpgrade() {}
    void IAPOnClick() {}
    /// The one-time reward for liking the game's page.
    void FacebookLikeClicked();
    void DetermineDevicePower();
    void SetupCoins();
    /// The daily free spin's popup, as entering the menu opens it once a day; its button opens it at any time.
    void ShowDailySpin();

    /// The next star's target of a challenge whose best earns `stars`, as the popup writes it; "-" past three.
    static std::string NextStarText(const DailyKothChallenge& koth, int stars);
    /// The first match's arenas, one drawn at random.
    static constexpr int FirstMatchArenas[] = {51, 116, 121, 128, 129};
    /// The character of launches that do not ask the player.
    static constexpr int DefaultCharacter = 5;

private:
    void OnStart() override;
    void LaunchKoth();
    void StartKoth(int car);
    void LogLeavingForGame() const;

    Ref<SceneObject> missionsButton, singlePlayerButton, kothButton, coinButton;
    Ref<SceneObject> logo, themedContent;
    Ref<SceneObject> dailySpinButton;  // shown once the spin's popup is in the menus
    /// The mascot that leans in with a promotion while the whole menu shows.
    Ref<BobbleheadController> promotionFigure;
    const LocalizationManager* _lman = nullptr;
};

}  // namespace kelto
