/*
 * Runs the versus setup screen, where two character pickers and an arena picker fill the shared
 * matchSettings that the match starts from. Show rebuilds the pickers, and their selections write
 * into those settings. OnFrame asks PlayAllowed whether the start button may be pressed, and
 * OnClickPlay fixes the mode, loads the game scene and reports the choices. OnClickUseCPU and
 * OnClickTapToJoin switch the red side between computer and second player through p2AIOn. The skin
 * dialog locks touch on the pickers, and RefreshScrollLists is the way back: it unlocks them,
 * rebuilds one and returns to the character.
 */
#include "menus/versus/car_selection_menu.h"
#include "core/game_phase.h"

#include <map>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/car/car_behavior.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "menus/versus/arena_scroll_view.h"
#include "menus/versus/car_scroll_view.h"
#include "menus/versus/car_selection_scroll_view_item.h"
#include "menus/versus/skin_customizer.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/emerge_button_script.h"
#include "ui/buttons/multi_image_button.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(CarSelectionMenu);

namespace {
// Replaces the chosen level only while the game's useTestLevel is set; OnClickPlay then also skips
// its analytics.
constexpr int TestLevel = 142;

template <class T>
T* On(const Ref<SceneObject>& object) {
    return object ? object->Get<T>() : nullptr;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void CarSelectionMenu::Describe(Type<CarSelectionMenu>& type) {
    type.Field("KeltoTypePopUp", &CarSelectionMenu::KeltoTypePopUp)
        .Field("chooseHelmetButton", &CarSelectionMenu::chooseHelmetButton)
        .Field("helmetUpImage", &CarSelectionMenu::helmetUpImage)
        .Field("helmetDownImage", &CarSelectionMenu::helmetDownImage)
        .Field("carUpImage", &CarSelectionMenu::carUpImage)
        .Field("carDownImage", &CarSelectionMenu::carDownImage)
        .Field("P2CarName", &CarSelectionMenu::P2CarName)
        .Field("scrollViewRedArrowsContainer", &CarSelectionMenu::scrollViewRedArrowsContainer)
        .Field("scrollViewCarsBlue", &CarSelectionMenu::scrollViewCarsBlue, Required)
        .Field("scrollViewCarsRed", &CarSelectionMenu::scrollViewCarsRed, Required)
        .Field("ThemeButtonTutorial", &CarSelectionMenu::ThemeButtonTutorial)
        .Field("scrollViewArenas", &CarSelectionMenu::scrollViewArenas, Required)
        .Field("tapToJoinButton", &CarSelectionMenu::tapToJoinButton)
        .Field("scrollViewBgRed", &CarSelectionMenu::scrollViewBgRed)
        .Field("bgGray", &CarSelectionMenu::bgGray)
        .Field("bgRed", &CarSelectionMenu::bgRed)
        .Field("useCPUButton", &CarSelectionMenu::useCPUButton)
        .Field("cpuOrP2Text", &CarSelectionMenu::cpuOrP2Text)
        .Field("startGameButton", &CarSelectionMenu::startGameButton, Required)
        .Field("BackButton", &CarSelectionMenu::BackButton)
        .Operation("OnClickUseCPU", &CarSelectionMenu::OnClickUseCPU)
        .Operation("OnClickTapToJoin", &CarSelectionMenu::OnClickTapToJoin)
        .Operation("OnClickPlay", &CarSelectionMenu::OnClickPlay)
        .Operation("OnClickBack", &CarSelectionMenu::OnClickBack)
        .Operation("SwapCarsToHelmets", &CarSelectionMenu::SwapCarsToHelmets)
        .Operation("DisableThemeTutorial", &CarSelectionMenu::DisableThemeTutorial)
        .Operation("EnableAllScrollLists", &CarSelectionMenu::EnableAllScrollLists)
        .Operation("disableAllScrollLists", &CarSelectionMenu::disableAllScrollLists)
        .Operation("SetupFootballMode", &CarSelectionMenu::SetupFootballMode);
}

CarScrollView* CarSelectionMenu::BluePicker() const {
    return On<CarScrollView>(scrollViewCarsBlue);
}

CarScrollView* CarSelectionMenu::RedPicker() const {
    return On<CarScrollView>(scrollViewCarsRed);
}

ArenaScrollView* CarSelectionMenu::ArenaPicker() const {
    return On<ArenaScrollView>(scrollViewArenas);
}

void CarSelectionMenu::Show() {
    MenuScreenBase::Show();
    if (ArenaScrollView* arenas = ArenaPicker()) {
        arenas->Refresh();
        // The screen shows the random arena now, so the match gets one, whatever an earlier menu left in the level.
        if (GameManager* game = GameManager::Instance(); game && arenas->CurrentItem() == 0)
            game->matchSettings.level = arenas->RandomTheme();
    }
    if (CarScrollView* blue = BluePicker()) blue->Refresh();
    if (CarScrollView* red = RedPicker()) red->Refresh();
}

// The buttons of the screen are kept by reference, so their clicks are bound here.
void CarSelectionMenu::OnCreate() {
    MenuScreenBase::OnCreate();
    const auto bind = [this](const Ref<SceneObject>& object, void (CarSelectionMenu::*action)()) {
        if (auto* button = On<Button>(object)) button->onClick.Add(*this, [this, action] { (this->*action)(); });
    };
    bind(tapToJoinButton, &CarSelectionMenu::OnClickTapToJoin);
    bind(useCPUButton, &CarSelectionMenu::OnClickUseCPU);
    bind(startGameButton, &CarSelectionMenu::OnClickPlay);
}

void CarSelectionMenu::OnEnable() {
    MenuScreenBase::OnEnable();
    // The handle is kept so that OnDisable can remove exactly this observer. The handler holds a
    // Ref and tests it, as the event may come when the menu is gone.
    _skinDialogClosed = NBKeltoEventManager::AddObserver([] { return std::string("CarSelectionMenu"); },
                                                         [menu = Ref<CarSelectionMenu>(this)](const NBEvent&) {
                                                             if (menu) menu->OnSkinDialogClosed();
                                                         },
                                                         NBKeltoTournamentEvents::SkinCustomizationClosed);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    GameManager::MatchSettings& match = game->matchSettings;
    // Mode, scales and timer are reset before the p1AIOn test, so they change even for a match of
    // two computers; only the steps after the test are skipped for it.
    match.gameMode = game->selectedGameMode;
    match.ballScale = match.p1Scale = match.p2Scale = 1;
    match.timer = 0;
    // Settings that still describe a match of two computers are left as they are.
    if (match.p1AIOn) return;
    showCars = true;
    SetShown(scrollViewCarsBlue, true);
    if (match.p2AIOn) {
        SetShown(scrollViewCarsRed, false);
        OnClickUseCPU();
        match.p2Car = 0;
        match.p2Helmet = 0;
    } else {
        SetShown(scrollViewCarsRed, true);
    }
}

void CarSelectionMenu::OnDisable() {
    if (_skinDialogClosed)
        NBKeltoEventManager::RemoveObserver(*_skinDialogClosed, NBKeltoTournamentEvents::SkinCustomizationClosed);
    _skinDialogClosed.reset();
}

void CarSelectionMenu::OnSkinDialogClosed() {
    if (const GameManager* game = GameManager::Instance()) RefreshScrollLists(true, game->matchSettings.p1Car);
}

void CarSelectionMenu::WillEnterMenu() {
    SetShown(KeltoTypePopUp, false);
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    PlayerDataObject& profile = game->PlayerData();
    if (profile.showThemeTutorial) SetShown(ThemeButtonTutorial, true);
    // Advances only from VersusOffered, and the new phase is saved, so a later visit at
    // VersusEntered logs nothing here.
    if (profile.gamePhase == GamePhase::VersusOffered) {
        profile.gamePhase = GamePhase::VersusEntered;
        AnalyticsManager::LogFirstTimeFlow(profile.gamePhase);
        game->SaveGame();
    }
}

void CarSelectionMenu::WillExitMenu() {
    if (KeltoTypePopUp && KeltoTypePopUp->ActiveSelf()) KeltoTypePopUp->SetActive(false);
    if (ThemeButtonTutorial && ThemeButtonTutorial->ActiveSelf()) ThemeButtonTutorial->SetActive(false);
}

void CarSelectionMenu::OnAppleTVBackButtonClick() {
    TransitionToPreviousScreen();
}

// A picker that is missing does not block the start, but a locked item centred in any present one
// does. With a profile loaded, a phase below FlowDone also blocks it, even when all three choices
// are playable.
bool CarSelectionMenu::PlayAllowed() const {
    const ArenaScrollView* arenas = ArenaPicker();
    const CarScrollView *blue = BluePicker(), *red = RedPicker();
    // The red list counts also while the computer drives: it then holds its random item.
    bool allowed = (!arenas || arenas->UnlockedItemSelected()) && (!blue || blue->UnlockedItemSelected()) &&
                   (!red || red->UnlockedItemSelected());
    const GameManager* game = GameManager::Instance();
    if (game && game->HasProfile() && game->PlayerData().gamePhase < GamePhase::FlowDone) allowed = false;
    return allowed;
}

void CarSelectionMenu::OnFrame() {
    MenuScreenBase::OnFrame();
    // Recomputed each frame, so a value written to interactable elsewhere lasts only until the
    // next frame; a new condition belongs in PlayAllowed.
    if (auto* play = On<Button>(startGameButton)) play->interactable = PlayAllowed();
    const GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    const int phase = game->PlayerData().gamePhase;
    // Acts only in the frame in which the phase becomes LeaveVersus: currentGamePhase still holds
    // the previous frame's phase here and is updated last. Updating it earlier would keep this
    // test from ever passing, and dropping it would restart the highlight each frame.
    if (phase == GamePhase::LeaveVersus && currentGamePhase != GamePhase::LeaveVersus) {
        if (auto* arrows = FirstTimeFlowHighlighter::Instance()) {
            arrows->ResetHighlight();
            arrows->Highlight(BackButton.Get());
        }
    }
    currentGamePhase = phase;
}

void CarSelectionMenu::OnClickUseCPU() {
    if (P2CarName && !P2CarName->Children().empty()) {
        // The first child of the name label is the buy button that CarScrollView shows for a
        // locked character. It is switched off by itself, so it does not come back with the label
        // when a second player joins.
        SceneObject* buy = P2CarName->Children().front();
        if (auto* emerge = buy->Get<EmergeButtonScript>()) emerge->Hide();
        buy->SetActive(false);
    }
    SetShown(tapToJoinButton, true);
    if (GameManager* game = GameManager::Instance()) game->matchSettings.p2AIOn = true;
    SetShown(scrollViewCarsRed, false);
    SetShown(P2CarName, false);
    SetShown(scrollViewRedArrowsContainer, false);
    SetShown(useCPUButton, false);
    if (scrollViewBgRed && !bgGray.empty()) scrollViewBgRed->sprite = bgGray;
    if (cpuOrP2Text) cpuOrP2Text->text = "CPU";
    // Back to the random item, which also sets player 2's car to random.
    if (CarScrollView* red = RedPicker()) {
        // An unbuilt list has no item to centre, so the setting is then written directly.
        // Returning to random also leaves a locked character, which would otherwise keep
        // PlayAllowed false while the red list is hidden.
        if (red->ItemCount() > 0)
            red->SetCurrentItem(0);
        else if (GameManager* game = GameManager::Instance())
            game->matchSettings.p2Car = 0;
    }
}

// Undoes what OnClickUseCPU showed and hid, but does not move the red list: player 2 begins at the
// item already centred there.
void CarSelectionMenu::OnClickTapToJoin() {
    SetShown(tapToJoinButton, false);
    if (GameManager* game = GameManager::Instance()) game->matchSettings.p2AIOn = false;
    SetShown(scrollViewCarsRed, true);
    SetShown(P2CarName, true);
    SetShown(scrollViewRedArrowsContainer, true);
    SetShown(useCPUButton, true);
    if (scrollViewBgRed && !bgRed.empty()) scrollViewBgRed->sprite = bgRed;
    if (cpuOrP2Text) cpuOrP2Text->text = "P2";
}

// Sets the selected mode but not matchSettings.gameMode; OnClickPlay writes that itself. The
// helmets become -1 here, replacing the 0 that OnEnable may have given p2Helmet.
void CarSelectionMenu::SetupFootballMode() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->selectedGameMode = GameMode::Football;
    game->footballScore1 = game->footballScore2 = 0;
    game->matchSettings.p1Helmet = game->matchSettings.p2Helmet = -1;
}

namespace {
// Id 0 and an id that does not lead to a CarBehavior both report as "random".
std::string CarName(const GameManager& game, int id) {
    const auto* car = id != 0 ? dynamic_cast<const CarBehavior*>(game.GetCar(id)) : nullptr;
    return car ? car->nameKey : std::string("random");
}
}  // namespace

void CarSelectionMenu::OnClickPlay() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const bool testLevel = game->useTestLevel;
    // Must happen before the scene is loaded, as must the football setup below: the match settings
    // are what carries the choices into the game scene.
    if (testLevel) game->matchSettings.level = TestLevel;
    SetupFootballMode();
    // OnEnable copied the mode that was selected when the screen opened, and SetupFootballMode
    // changes only selectedGameMode, so the match's copy needs its own write.
    game->matchSettings.gameMode = GameMode::Football;
    if (auto* scenes = SceneController::Instance())
        scenes->LoadScene("Game");
    else
        World::LoadScene("Game");
    game->activeScene = GameManager::Scenes::Main;
    if (testLevel) return;

    const GameManager::MatchSettings& match = game->matchSettings;
    AnalyticsManager::LogEventMenuExited("CarSelection:Game");
    AnalyticsManager::LogEventMenuEntered("Game:CarSelection");
    const std::string p1 = CarName(*game, match.p1Car), p2 = CarName(*game, match.p2Car);
    // Only positive levels name an arena. With level -3, a sport's code, GetLevel is not called
    // and the name reported is "random", while the custom events below still carry "-3".
    const CatalogueArena* arena = match.level > 0 ? game->GetLevel(match.level) : nullptr;
    const std::string level = arena ? arena->NameKey() : std::string("random");
    AnalyticsController::Event("Car Selection P1", {"Game", "Start"}, std::map<std::string, std::string>{{"Car", p1}});
    AnalyticsController::Event("Level Selection", {"Game", "Start"},
                               std::map<std::string, std::string>{{"Level", level}});
    if (match.p2AIOn) {
        AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::StartNormalMatchAI,
                                         {{"level", std::to_string(match.level)}});
        Log::Info("Log car p1 " + p1 + " level " + level);
    } else {
        AnalyticsController::Event("Car Selection P2", {"Game", "Start"},
                                   std::map<std::string, std::string>{{"Car", p2}});
        AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::StartNormalMatch2P,
                                         {{"level", std::to_string(match.level)}});
        Log::Info("Log car p1 " + p1 + " car p2 " + p2 + " level " + level);
    }
}

void CarSelectionMenu::OnClickBack() {
    if (MenuHandler* handler = MenuHandlerScript()) handler->TransitionToNextScreen(Menus::GameModesMenu);
}

void CarSelectionMenu::SwapCarsToHelmets() {
    // The flag flips first, and the button then shows what the next press brings: with cars on
    // screen it has the helmet images, with cars hidden the car images.
    showCars = !showCars;
    auto* swap = On<MultiImageButton>(chooseHelmetButton);
    auto* image = On<UiImage>(chooseHelmetButton);
    const std::string& up = showCars ? helmetUpImage : carUpImage;
    const std::string& down = showCars ? helmetDownImage : carDownImage;
    if (image && !up.empty()) image->sprite = up;
    // The multi-image button keeps its own sprites for its images, so the entry for the button's
    // own image gets the new pair too, while other entries stay as they are. Otherwise a press
    // could bring the old sprite back.
    if (swap)
        for (auto& entry : swap->otherImagesToSwap)
            if (entry.image.Get() == image) {
                entry.normalSprite = up;
                entry.pressedSprite = down;
            }
    SetShown(scrollViewCarsBlue, showCars);
    SetShown(scrollViewCarsRed, showCars);
}

void CarSelectionMenu::DisableThemeTutorial() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    // Saved below, so WillEnterMenu does not show the hint on later visits.
    game->PlayerData().showThemeTutorial = false;
    SetShown(ThemeButtonTutorial, false);
    game->SaveGame();
}

// Missing pickers are passed over. Touches in progress are cancelled in both directions, so a drag
// begun before the change does not go on after it.
void CarSelectionMenu::SetPickerTouch(bool enabled) {
    ScrollViewBehavior* pickers[] = {BluePicker(), RedPicker(), ArenaPicker()};
    for (ScrollViewBehavior* picker : pickers) {
        if (!picker) continue;
        picker->touchEnabled = enabled;
        picker->inputControlEnabled = enabled;
        picker->allowTouchFromAnywhere = !enabled;
        picker->CancelAllTouches();
    }
}

void CarSelectionMenu::EnableAllScrollLists() {
    SetPickerTouch(true);
}

void CarSelectionMenu::disableAllScrollLists() {
    SetPickerTouch(false);
}

// The car is tested before the pickers are locked, so a random car never leaves them locked.
void CarSelectionMenu::ShowCustomSkinPopup(bool player1) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const int car = player1 ? game->matchSettings.p1Car : game->matchSettings.p2Car;
    if (car == 0) return;
    auto* dialog = DialogManager::GetDialog<SkinCustomizer>();
    // Tested before the lock for the same reason as the car: without a dialog nothing would call
    // RefreshScrollLists to unlock the pickers.
    if (!dialog) return;
    disableAllScrollLists();
    dialog->Show(static_cast<CarID>(car), player1, [menu = Ref<CarSelectionMenu>(this), player1, car] {
        if (menu) menu->RefreshScrollLists(player1, car);
    });
}

// Touch comes back before the picker is tested, so a missing picker cannot leave the others
// locked. Refresh centres the random item, so SelectItem has to come after it; carID is a copy,
// which selection changes made by Refresh cannot alter.
void CarSelectionMenu::RefreshScrollLists(bool player1, int carID) {
    EnableAllScrollLists();
    CarScrollView* picker = player1 ? BluePicker() : RedPicker();
    if (!picker) return;
    picker->Refresh();
    picker->SelectItem(carID);
}

}  // namespace kelto
