/*
 * Runs the menu scene's screens, popups and back key from one component. A switch records its two
 * ends, tells both screens to animate and counts as over when each has reported through
 * ScreenShown and ScreenHidden; until then further switches are refused. The current screen
 * changes only with ScreenShown, while the back-stack changes as the switch starts. Popups are
 * made inactive from templates, shown through a queue or directly, and destroyed when they report
 * their dismissal. Init has to run first, because it builds the stack and subscribes to the back
 * key.
 */
#include "menus/screens/menu_handler.h"
#include "core/game_phase.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/app/application.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "match/input/input_manager.h"
#include "menus/bars/navigation_bar_script.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/back_key_taker.h"
#include "menus/screens/menu.h"
#include "menus/screens/menu_mascot.h"
#include "menus/screens/menu_screen.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(MenuHandler);

Event<> MenuHandler::Opening;

// One row ties a menu id to its field name and to the member holding its object. Describe and
// GetMenu both read the table, so a new screen needs a member and a row but no further branch.
struct MenuHandler::ScreenSlot {
    Menus id;
    const char* field;
    Ref<SceneObject> MenuHandler::*object;
};

struct MenuHandler::PopupSlot {
    Popups id;
    const char* field;
    const Template* MenuHandler::*prefab;
};

const std::vector<MenuHandler::ScreenSlot>& MenuHandler::ScreenSlots() {
    // Built on the first call, so the table is ready whenever Describe needs it, whatever the
    // order of static initialisation between source files.
    static const std::vector<ScreenSlot> slots = {
        {Menus::Main, "mainMenuObj", &MenuHandler::mainMenuObj},
        {Menus::ModeSelection, "modeSelectionMenuObj", &MenuHandler::modeSelectionMenuObj},
        {Menus::CarSelection, "carSelectionMenuObj", &MenuHandler::carSelectionMenuObj},
        {Menus::Casino, "casinoMenuObj", &MenuHandler::casinoMenuObj},
        {Menus::Statistics, "statisticsMenuObj", &MenuHandler::statisticsMenuObj},
        {Menus::IAPShop, "iapShopMenuObj", &MenuHandler::iapShopMenuObj},
        {Menus::MissionMenu, "missionMenuObj", &MenuHandler::missionMenuObj},
        {Menus::MissionSelection, "missionSelectionMenuObj", &MenuHandler::missionSelectionMenuObj},
        {Menus::Settings, "settingsMenuObj", &MenuHandler::settingsMenuObj},
        {Menus::ModeSelection2P, "modeSelection2PMenuObj", &MenuHandler::modeSelection2PMenuObj},
        {Menus::SuperstarStadium, "superstarStadiumMenuObj", &MenuHandler::superstarStadiumMenuObj},
        {Menus::VoteForNewSport, "voteForNewSport", &MenuHandler::voteForNewSport},
        {Menus::CharacterUpgrade, "characterUpgrades", &MenuHandler::characterUpgrades},
        {Menus::NewProgressionMenu, "NewProgressionMenu", &MenuHandler::NewProgressionMenu},
        {Menus::SuperSoccerMenu, "SuperSoccerModeMenu", &MenuHandler::SuperSoccerModeMenu},
        {Menus::GameModesMenu, "gameModesMenu", &MenuHandler::gameModesMenu},
        {Menus::SuperSoccer1PTournament, "superSoccer1PTournamentModeMenu",
         &MenuHandler::superSoccer1PTournamentModeMenu},
        {Menus::ClassicMain, "classicMainMenuObj", &MenuHandler::classicMainMenuObj},
        {Menus::Offers, "offersMenuObj", &MenuHandler::offersMenuObj},
    };
    return slots;
}

// The same arrangement for popup templates. A kind left out of this table is still served, with
// the info popup.
const std::vector<MenuHandler::PopupSlot>& MenuHandler::PopupSlots() {
    static const std::vector<PopupSlot> slots = {
        {Popups::Info, "infoPopupPrefab", &MenuHandler::infoPopupPrefab},
        {Popups::SaleIap, "saleIapPopupPrefab", &MenuHandler::saleIapPopupPrefab},
        {Popups::CoinReward, "freeGiftPopupPrefab", &MenuHandler::freeGiftPopupPrefab},
        {Popups::NoCoins, "noCoinsPopUpPrefab", &MenuHandler::noCoinsPopUpPrefab},
        {Popups::ZeroWinChance, "zeroWinChancePopupPrefab", &MenuHandler::zeroWinChancePopupPrefab},
        {Popups::WinPopup, "winPopUpPrefab", &MenuHandler::winPopUpPrefab},
        {Popups::NotifyPopup, "notifyPopoupPrefab", &MenuHandler::notifyPopoupPrefab},
        {Popups::TextWithCoinShowerPopup, "textWithCoinShowerPopuPrefab", &MenuHandler::textWithCoinShowerPopuPrefab},
        {Popups::ImageWithDescriptionPopup, "ImageWithDescriptionPopupPrefab",
         &MenuHandler::ImageWithDescriptionPopupPrefab},
        {Popups::ItemUnlockedPopup, "itemUnlockedPopup", &MenuHandler::itemUnlockedPopup},
        {Popups::SkipMissionPopup, "skipMissionPopup", &MenuHandler::skipMissionPopup},
        {Popups::Iap, "iapPopupPrefab", &MenuHandler::iapPopupPrefab},
        {Popups::DailyChallengeReward, "dailyChallengeRewardPopupPrefab",
         &MenuHandler::dailyChallengeRewardPopupPrefab},
        {Popups::Gift, "giftPopupPrefab", &MenuHandler::giftPopupPrefab},
        {Popups::UpdateAvailable, "updateAvailablePrefab", &MenuHandler::updateAvailablePrefab},
        {Popups::LeagueOnboarding, "LeagueOnboardingPrefab", &MenuHandler::LeagueOnboardingPrefab},
        {Popups::NoTickets, "NoTicketsPrefab", &MenuHandler::NoTicketsPrefab},
        {Popups::StarLeagueOnboarding, "StarLeagueOnboarding", &MenuHandler::StarLeagueOnboarding},
        {Popups::SuperstarLeagueOnboarding, "SuperstarLeagueOnboarding", &MenuHandler::SuperstarLeagueOnboarding},
        {Popups::DirectBuy, "DirectBuyPopup", &MenuHandler::DirectBuyPopup},
        {Popups::OutOfCoins, "OutOfCoinsPopup", &MenuHandler::OutOfCoinsPopup},
        {Popups::FacebookGift, "FacebookGiftPopup", &MenuHandler::FacebookGiftPopup},
        {Popups::PushNotification, "PushNotificationPopup", &MenuHandler::PushNotificationPopup},
        {Popups::KingOfTheHill, "KingOfTheHillPopUp", &MenuHandler::KingOfTheHillPopUp},
        {Popups::CharacterSelect, "CharacterSelectionPopup", &MenuHandler::CharacterSelectionPopup},
        {Popups::DailySpin, "DailySpinPopup", &MenuHandler::DailySpinPopup},
        {Popups::NotAbleToPurchase, "NotAbleToPurchase", &MenuHandler::NotAbleToPurchase},
    };
    return slots;
}

void MenuHandler::Describe(Type<MenuHandler>& type) {
    for (const ScreenSlot& slot : ScreenSlots()) type.Field(slot.field, slot.object);
    for (const PopupSlot& slot : PopupSlots()) type.Field(slot.field, slot.prefab);
    // The daily reward calendar has no row in the popup table and is reached through
    // GetDailyRewardPopup instead.
    type.Field("dailyRewardPopUpPrefab", &MenuHandler::dailyRewardPopUpPrefab);
    type.Field("NavigationBar", &MenuHandler::NavigationBar)
        .Field("Sidebar", &MenuHandler::Sidebar)
        .Field("coinMeter", &MenuHandler::coinMeter)
        .Field("BlackLayer", &MenuHandler::BlackLayer)
        .Operation("TransitionToPreviousScreen", &MenuHandler::TransitionToPreviousScreen)
        .Operation("OnAndroidBackButtonClick", &MenuHandler::OnAndroidBackButtonClick);
}

// Opens the first screen without a switch: there is no screen to leave, so `_transitioningFrom`
// stays Null and the ScreenShown report alone frees the handler. That report has to come after
// `_transitioningTo` is set below, or the handler would stay busy.
Routine MenuHandler::Init() {
    Opening.Raise();
    InitMenuStack();
    UpdateNavigationBar(_currentMenu);
    // The first screen's object is activated here before Show is called; the switching methods
    // leave activation to the screens.
    if (SceneObject* first = GetMenu(_currentMenu)) first->SetActive(true);
    if (IMenuScreen* screen = Screen(_currentMenu)) {
        screen->Show();
        screen->WillEnterMenu();
    }
    // The testing menu is the developers' content: a release build has no such template.
    if (IsDebugBuild())
        if (const Template* testing = Assets::FindTemplate(TestingMenuTemplate)) {
            SceneObject& menu = Assets::Instantiate(*testing, {}, &Owner());
            menu.SetActive(true);
            _testingMenuInstance = Ref<SceneObject>(menu);
        }
    // Until the first screen's show animation reports its end, switches and the back key are refused.
    _transitioningTo = _currentMenu;
    SubscribeToBackKey(true);
    co_await NextFrame();
}

// The last entry of the order becomes the current screen and the ones before it become the
// back-stack. In phase TreeSeen the order is GameModesMenu, Main, NewProgressionMenu: the
// progression tree opens, and going back leads to Main and then to the hub.
void MenuHandler::InitMenuStack() {
    GameManager* game = GameManager::Instance();
    std::vector<Menus> order = game ? game->initialMenuOrder : std::vector<Menus>{};
    // This function leaves a one-entry order behind, so the onboarding phase decides again only if
    // something empties that order.
    if (order.empty()) {
        order.push_back(Menus::GameModesMenu);
        // Without a game manager or a loaded profile the phase counts as 0.
        const int phase = game && game->HasProfile() ? game->PlayerData().gamePhase : 0;
        if (phase >= GamePhase::TreeSeen && phase <= GamePhase::NodeUnlocked) {
            order.push_back(Menus::Main);
            order.push_back(Menus::NewProgressionMenu);
        } else if (phase == GamePhase::TicketsWaiting) {
            order.push_back(Menus::Main);
        } else if (phase == GamePhase::CasinoSpin) {
            order.push_back(Menus::Casino);
        } else if (phase == GamePhase::UpgradeButtons) {
            order.push_back(Menus::CharacterUpgrade);
        } else if (phase == GamePhase::VersusEntered) {
            order.push_back(Menus::CarSelection);
        }
    }
    // The order holds at least the hub by now, so taking off the last entry is valid; with a
    // single entry the stack is empty.
    _menuStack.assign(order.begin(), order.end() - 1);
    _currentMenu = order.back();
    // The next menu load starts at the hub unless a match or the tournament orders otherwise.
    if (game) game->initialMenuOrder = {Menus::GameModesMenu};
}

// Only an id without a row falls back to the main menu. A listed screen whose object is not set
// gives null.
SceneObject* MenuHandler::GetMenu(Menus menu) const {
    for (const ScreenSlot& slot : ScreenSlots())
        if (slot.id == menu) return (this->*slot.object).Get();
    return mainMenuObj.Get();
}

// Null when the object is absent or carries no MenuScreenBase; the callers skip that side of the
// switch.
IMenuScreen* MenuHandler::Screen(Menus menu) const {
    SceneObject* object = GetMenu(menu);
    return object ? object->Get<MenuScreenBase>() : nullptr;
}

// Both ends must be clear, since the two animations may finish in either order. The test against
// the current screen keeps a screen from being pushed onto the stack as its own predecessor.
bool MenuHandler::canTransitionToNextScreen(Menus toMenu) const {
    return _transitioningTo == Menus::Null && _transitioningFrom == Menus::Null && toMenu != Menus::Null &&
           toMenu != _currentMenu;
}

namespace {

/// A screen's name for analytics; the progression tree is named by the event or sport it shows.
std::string AnalyticsName(Menus menu) {
    const GameManager* game = GameManager::Instance();
    if (menu != Menus::NewProgressionMenu || !game) return EnumName(menu);
    // An active event takes precedence over the sport: with no event and Football as the last
    // sport, the name is the enum's name followed by "Menu".
    if (game->lastActiveEvent != SpecialEventType::None) return EnumName(game->lastActiveEvent) + "Menu";
    return EnumName(game->lastActiveKelto) + "Menu";
}

}  // namespace

// Going from GameModesMenu to Casino pushes GameModesMenu, sets the two ends and leaves
// `_currentMenu` at GameModesMenu until Casino reports that it is shown. The state is set before
// either screen is called, so a screen that asks the handler meanwhile sees the switch as running.
bool MenuHandler::TransitionToNextScreen(Menus toMenu) {
    if (!canTransitionToNextScreen(toMenu)) return false;
    animationFinished = lastScreenAnimFinished = newScreenAnimFinished = false;
    _transitioningTo = toMenu;
    _transitioningFrom = _currentMenu;
    _menuStack.push_back(_currentMenu);
    IMenuScreen* to = Screen(toMenu);
    IMenuScreen* from = Screen(_currentMenu);
    // This order, unlike the way back's, is what the screens were written against.
    if (to) to->Show();
    if (from) from->WillExitMenu();
    if (from) from->Hide();
    if (to) to->WillEnterMenu();
    if (IsDebugBuild() && toMenu == Menus::GameModesMenu && _testingMenuInstance) _testingMenuInstance->SetActive(true);
    // Each event puts its own subject first: from the hub to the casino, the exit is logged as
    // hub:casino and the entry as casino:hub.
    const std::string fromName = AnalyticsName(_transitioningFrom), toName = AnalyticsName(toMenu);
    AnalyticsManager::LogEventMenuExited(fromName + ":" + toName);
    AnalyticsManager::LogEventMenuEntered(toName + ":" + fromName);
    // The directions are set on the screen being left, not on the one being entered.
    if (menu_sets::Contains(menu_sets::BarLess, toMenu)) {
        if (auto* old = dynamic_cast<MenuScreenBase*>(from)) {
            old->SetExitDir(2);
            old->SetEnterDir(2);
        }
    }
    // Takes the target, because `_currentMenu` still names the old screen at this point.
    UpdateNavigationBar(toMenu);
    return true;
}

// The screen being left is not pushed, so there is no way forward again. With a stack of
// GameModesMenu, Main and NewProgressionMenu current, the target is Main and GameModesMenu
// remains. Unlike the way forward, the old screen is told to exit and hide before the two ends are
// recorded, and no analytics are logged.
void MenuHandler::TransitionToPreviousScreen() {
    if (_transitioningTo != Menus::Null || _transitioningFrom != Menus::Null) return;
    if (_menuStack.empty()) {
        Log::Warning("Trying to POP from an empty MenuStack!");
        return;
    }
    // `animationFinished` keeps its value on the way back.
    lastScreenAnimFinished = newScreenAnimFinished = false;
    if (IMenuScreen* from = Screen(_currentMenu)) {
        from->WillExitMenu();
        from->Hide();
    }
    const Menus target = _menuStack.back();
    _menuStack.pop_back();
    _transitioningTo = target;
    _transitioningFrom = _currentMenu;
    if (IMenuScreen* to = Screen(target)) {
        to->Show();
        to->WillEnterMenu();
    }
    // Entering the hub on the way back shows a hidden testing menu again, as entering it forwards does.
    if (IsDebugBuild() && target == Menus::GameModesMenu && _testingMenuInstance) _testingMenuInstance->SetActive(true);
    UpdateNavigationBar(target);
}

// This is where the new screen becomes the current one. A report with no switch under way leaves
// the current screen as it was. Whichever of the two reports comes second sets
// `animationFinished`.
void MenuHandler::ScreenShown() {
    _currentMenu = _transitioningTo == Menus::Null ? _currentMenu : _transitioningTo;
    _transitioningTo = Menus::Null;
    newScreenAnimFinished = true;
    if (lastScreenAnimFinished) animationFinished = true;
}

// Clears only the end being left; a new switch also has to wait for ScreenShown.
void MenuHandler::ScreenHidden() {
    _transitioningFrom = Menus::Null;
    lastScreenAnimFinished = true;
    if (newScreenAnimFinished) animationFinished = true;
}

// A navigation bar without the script is simply switched on or off as an object. With the script,
// the bar is shown first and then told which screen to follow.
void MenuHandler::UpdateNavigationBar(Menus target) {
    const bool barLess = menu_sets::Contains(menu_sets::BarLess, target);
    auto* bar = NavigationBar ? NavigationBar->Get<NavigationBarScript>() : nullptr;
    if (!bar) {
        if (NavigationBar) NavigationBar->SetActive(!barLess);
        return;
    }
    if (barLess) return NavigationBarScript::Hide();
    NavigationBarScript::Show();
    bar->Follow(target);
}

// Starts from the info popup and replaces it only when the kind has a template set, so null comes
// back only when both are absent. Each call makes a new object, which stays inactive until
// ShowAtOnce activates it.
SceneObject* MenuHandler::GetPopupByType(Popups type) {
    const Template* prefab = infoPopupPrefab;
    for (const PopupSlot& slot : PopupSlots())
        if (slot.id == type && this->*slot.prefab) prefab = this->*slot.prefab;
    if (!prefab) {
        Log::Fault(fmt::format("The menus have no template for the popup {}", static_cast<int>(type)));
        return nullptr;
    }
    SceneObject& popup = Assets::Instantiate(*prefab, {}, &Owner());
    popup.SetActive(false);
    return &popup;
}

SceneObject* MenuHandler::GetDailyRewardPopup() {
    if (!dailyRewardPopUpPrefab) {
        Log::Fault("The menus have no template for the daily reward calendar");
        return nullptr;
    }
    SceneObject& popup = Assets::Instantiate(*dailyRewardPopUpPrefab, {}, &Owner());
    popup.SetActive(false);
    return &popup;
}

bool MenuHandler::HasPopupTemplate(Popups type) const {
    for (const PopupSlot& slot : PopupSlots())
        if (slot.id == type) return this->*slot.prefab != nullptr;
    return false;
}

// Null also when the template's object carries no Popup component, so callers must test the
// result.
Popup* MenuHandler::GetPopup(Popups type) {
    SceneObject* popup = GetPopupByType(type);
    return popup ? popup->Get<Popup>() : nullptr;
}

// A popup that bypasses the queue is never entered in it, so its dismissal does not advance the
// queue. Otherwise the first popup starts the queue and later ones wait until those ahead are
// dismissed.
void MenuHandler::ShowPopup(PopupBase& popup, bool bypassQueue) {
    if (bypassQueue) return ShowAtOnce(popup);
    _popupQueue.emplace_back(&popup);
    if (_playingPopupQueue) return;
    _playingPopupQueue = true;
    ShowNextPopupFromQueue();
}

// The head stays in the queue while it shows and is removed on dismissal, so QueuedPopups counts
// the visible one too.
void MenuHandler::ShowNextPopupFromQueue() {
    if (_popupQueue.empty()) return;
    if (PopupBase* head = _popupQueue.front().Get()) ShowAtOnce(*head);
}

void MenuHandler::ShowAtOnce(PopupBase& popup) {
    // The counter starts at 1000, so a lone popup gets 1001 and one opened over it 1002. The order
    // is set before activation, so the popup appears already in its place.
    _topMostPopupSortingOrder += 1;
    popup.SetSortingOrder(_topMostPopupSortingOrder);
    _topMostPopup = Ref<PopupBase>(popup);
    popup.Owner().SetActive(true);
}

// With A and B queued, dismissing A removes it and shows B; dismissing B empties the queue and
// marks it idle. A popup that is not the head, such as one that bypassed the queue, leaves the
// queue untouched.
void MenuHandler::PopupDismissed(PopupBase& popup) {
    // Cleared and counted down before the next popup shows, because ShowAtOnce sets both again;
    // done afterwards, this would wipe the new popup's entry.
    _topMostPopup = {};
    _topMostPopupSortingOrder -= 1;
    if (_playingPopupQueue && !_popupQueue.empty() && _popupQueue.front().Get() == &popup) {
        _popupQueue.pop_front();
        if (_popupQueue.empty())
            _playingPopupQueue = false;
        else
            ShowNextPopupFromQueue();
    }
    SceneObject::Destroy(popup.Owner());
}

// Removes any earlier registration first, so repeated calls leave a single handler and one key
// press is answered once.
void MenuHandler::SubscribeToBackKey(bool subscribe) {
    InputManager::KeyDown.Remove(*this);
    _listeningToBackKey = subscribe;
    if (subscribe)
        InputManager::KeyDown.Add(*this, [this](InputManager::Keys key) {
            if (key == InputManager::Keys::AndroidBackButton) OnAndroidBackButtonClick();
        });
}

// The key handler captures this component, so it must not outlast it. Within this class only Init
// subscribes again.
void MenuHandler::OnDisable() {
    SubscribeToBackKey(false);
}

// Each step that takes the key ends the method, so one press closes one thing, from the topmost
// layer down. Dialogs come before the check for a running switch and can therefore be closed
// during one; everything below waits until the new screen has been shown.
void MenuHandler::OnAndroidBackButtonClick() {
    Log::Info("ANDROID BACK BUTTON");
    if (DialogManager* dialogs = DialogManager::Instance(); dialogs && dialogs->CloseDialogWithBackButton()) return;
    if (_transitioningTo != Menus::Null) return;
    if (PopupBase* popup = _topMostPopup.Get()) return popup->Hide();
    // What the screen holds that takes the key (the store's open pack) takes it first.
    if (SceneObject* screen = GetMenu(_currentMenu))
        if (auto* taker = screen->GetInChildren<BackKeyTaker>(true); taker && taker->TakeBackKey()) return;
    // A panel of the lighter framework open on the screen closes before the screen goes.
    if (SceneObject* screen = GetMenu(_currentMenu))
        for (Menu* panel : screen->GetAllInChildren<Menu>(true))
            if (panel->Owner().ActiveInHierarchy()) return panel->CloseMenu();
    if (MenuMascot* mascot = MenuMascot::Find(); mascot && mascot->OnAndroidClose()) return;
    // Screens in this set go back through their own method, not straight through the handler. On
    // the other screens the key leads to the question whether to quit.
    if (menu_sets::Contains(menu_sets::BackKey, _currentMenu)) {
        if (IMenuScreen* screen = Screen(_currentMenu)) screen->TransitionToPreviousScreen();
        return;
    }
    ShowExitPrompt();
}

// Borrows the NoCoins popup and fills it with its own texts and actions.
void MenuHandler::ShowExitPrompt() {
    Popup* prompt = GetPopup(Popups::NoCoins);
    if (!prompt) return;
    const LocalizationManager* texts = LocalizationManager::Instance();
    // Without a localization manager the key itself is shown as the text.
    auto text = [texts](const char* key) { return texts ? texts->GetString(key) : std::string(key); };
    // The callback holds a Ref and tests it, so a call after the popup is gone does nothing.
    Ref<Popup> self(prompt);
    prompt->Init(
        text("prompt_exit"), text("exit_description"), "", "", "", std::nullopt, {0, 0},
        [self] {
            if (self) self->Hide();
        },
        [] {
            if (Application* app = Application::Current()) app->Quit();
        },
        -1);
    if (SceneObject* quit = prompt->Button2()) Popup::SetButtonImage(*quit, "ui/button_red", "ui/button_red_pressed");
    // Queued, so it waits behind popups already in line. Once it shows it is the topmost popup, so
    // a further back press hides it rather than opening a second prompt.
    ShowPopup(*prompt, false);
}

}  // namespace kelto
