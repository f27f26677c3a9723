#pragma once
#include <deque>
#include <vector>

#include "core/scenes/menu_ids.h"
#include "core/scenes/menu_initializable.h"
#include "engine/scene/event.h"
#include "menus/dialogs/popup_base.h"

namespace kelto {

class IMenuScreen;
class MenuScreenBase;
class Popup;
class Template;
enum class InputKey;

/// The menu scene's screen switcher, on the menu canvas. It owns one object per screen, switches between them
/// with their show and hide animations, keeps the screens left behind on a back-stack, queues the older popups,
/// and answers the back key. A switch is refused while another runs: both its animations must report their end.
class MenuHandler : public MenuInitializable {
public:
    static void Describe(Type<MenuHandler>& type);

    /// Made over the screens in a debug build.
    static constexpr const char* TestingMenuTemplate = "Debug/TestingMenu";

    /// Raised as the menus open, after each load of the menu scene and before its first screen shows (the free
    /// tickets' clock starts then).
    static Event<> Opening;

    Kind MenuKind() const override { return Kind::MenuHandler; }
    /// After each load of the menu scene: builds the stack, shows the first screen and listens for the back key.
    Routine Init() override;
    /// From the game manager's order for this load, or, when it has none, from the onboarding phase.
    void InitMenuStack();

    /// Starts a switch to `toMenu`, keeping the current screen to come back to; false when refused.
    bool TransitionToNextScreen(Menus toMenu);
    bool canTransitionToNextScreen(Menus toMenu) const;
    /// Starts a switch back to the screen on top of the stack.
    void TransitionToPreviousScreen();

    /// A screen's object; `Null` and unknown ids give the main menu's.
    SceneObject* GetMenu(Menus menu) const;
    SceneObject* GetMenuScreenByType(Menus menu) const { return GetMenu(menu); }
    SceneObject* GetCurrentMenu() const { return GetMenu(_currentMenu); }
    /// The side bar beside the screens, when the scene has one.
    SceneObject* SidebarObject() const { return Sidebar.Get(); }
    Menus CurrentMenu() const { return _currentMenu; }
    Menus TransitioningTo() const { return _transitioningTo; }
    Menus TransitioningFrom() const { return _transitioningFrom; }
    /// Top last.
    const std::vector<Menus>& MenuStack() const { return _menuStack; }

    /// A new inactive popup of that kind under the handler, for the caller to fill and pass to `ShowPopup`.
    Popup* GetPopup(Popups type);
    SceneObject* GetPopupByType(Popups type);
    /// A new inactive daily reward calendar under the handler, for the daily check to lay out; none without its
    /// template.
    SceneObject* GetDailyRewardPopup();
    /// Whether that kind has a template of its own (the others show the info popup).
    bool HasPopupTemplate(Popups type) const;
    /// Queued, one at a time; with `bypassQueue`, at once over whatever shows.
    void ShowPopup(PopupBase& popup, bool bypassQueue);
    void ShowNextPopupFromQueue();
    /// Called by a popup as it goes away; it is destroyed.
    void PopupDismissed(PopupBase& popup);
    PopupBase* TopMostPopup() const { return _topMostPopup.Get(); }
    int QueuedPopups() const { return static_cast<int>(_popupQueue.size()); }

    /// The back key: the dialog, then the popup, then the screen, then the question whether to quit.
    void OnAndroidBackButtonClick();
    /// Shows the question whether to quit.
    void ShowExitPrompt();

    // The ends of a switch's two animations, as the screens report them.
    void ScreenShown();
    void ScreenHidden();
    void ToTransitionFinished() { ScreenShown(); }
    void FromTransitionFinished() { ScreenHidden(); }
    bool IsAnimationFinished() const { return animationFinished; }

private:
    struct ScreenSlot;
    struct PopupSlot;
    static const std::vector<ScreenSlot>& ScreenSlots();
    static const std::vector<PopupSlot>& PopupSlots();

    void OnDisable() override;
    IMenuScreen* Screen(Menus menu) const;
    void ShowAtOnce(PopupBase& popup);
    void UpdateNavigationBar(Menus target);
    void SubscribeToBackKey(bool subscribe);

    // One object per screen.
    Ref<SceneObject> mainMenuObj, modeSelectionMenuObj, carSelectionMenuObj, casinoMenuObj, statisticsMenuObj,
        iapShopMenuObj, missionMenuObj, missionSelectionMenuObj, settingsMenuObj, modeSelection2PMenuObj,
        superstarStadiumMenuObj, voteForNewSport, characterUpgrades, NewProgressionMenu, SuperSoccerModeMenu,
        gameModesMenu, superSoccer1PTournamentModeMenu, classicMainMenuObj, offersMenuObj;
    Ref<SceneObject> NavigationBar, Sidebar, coinMeter, BlackLayer;
    Ref<SceneObject> _testingMenuInstance;
    // One template per popup kind.
    const Template *infoPopupPrefab = nullptr, *saleIapPopupPrefab = nullptr, *freeGiftPopupPrefab = nullptr,
                   *noCoinsPopUpPrefab = nullptr, *zeroWinChancePopupPrefab = nullptr, *winPopUpPrefab = nullptr,
                   *notifyPopoupPrefab = nullptr, *textWithCoinShowerPopuPrefab = nullptr,
                   *ImageWithDescriptionPopupPrefab = nullptr, *itemUnlockedPopup = nullptr,
                   *skipMissionPopup = nullptr, *iapPopupPrefab = nullptr, *dailyChallengeRewardPopupPrefab = nullptr,
                   *giftPopupPrefab = nullptr, *updateAvailablePrefab = nullptr, *LeagueOnboardingPrefab = nullptr,
                   *NoTicketsPrefab = nullptr, *StarLeagueOnboarding = nullptr, *SuperstarLeagueOnboarding = nullptr,
                   *DirectBuyPopup = nullptr, *OutOfCoinsPopup = nullptr, *FacebookGiftPopup = nullptr,
                   *PushNotificationPopup = nullptr, *KingOfTheHillPopUp = nullptr, *CharacterSelectionPopup = nullptr,
                   *DailySpinPopup = nullptr, *NotAbleToPurchase = nullptr;
    const Template* dailyRewardPopUpPrefab = nullptr;

    std::vector<Menus> _menuStack;  // top last
    Menus _currentMenu = Menus::Null;
    Menus _transitioningTo = Menus::Null;
    Menus _transitioningFrom = Menus::Null;
    bool animationFinished = true, lastScreenAnimFinished = true, newScreenAnimFinished = true;

    std::deque<Ref<PopupBase>> _popupQueue;
    bool _playingPopupQueue = false;
    Ref<PopupBase> _topMostPopup;
    int _topMostPopupSortingOrder = 1000;
    bool _listeningToBackKey = false;
};

}  // namespace kelto
