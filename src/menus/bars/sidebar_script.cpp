/*
 * Drives a column of five menu buttons: which of them can be pressed, which one looks chosen, and
 * the switch to the screen behind a pressed one. The game phase decides what is open. OnFrame
 * compares it with the phase applied last and has UpdateOnBoarding set the buttons, highlights and
 * pulses again when it has moved on. A press goes through OnClick, which asks the menu handler
 * first, then moves the selection and starts the transition last. SelectedObjectMenu and
 * SelectedObject carry the selection between calls, so the old one has to be reset before a new
 * one is made.
 */
#include "menus/bars/sidebar_script.h"
#include "core/game_phase.h"

#include "core/audio/audio_manager.h"
#include "core/game/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/onboarding_black_layer.h"
#include "save/player_data_object.h"
#include "ui/buttons/pulse_button.h"

namespace kelto {

KELTO_COMPONENT(SidebarScript);

namespace {
constexpr int Normal = 1, Chosen = 2;  // the buttons' animator "State"

// Falls back to 0 while there is no game manager or no profile, so callers need no check of their
// own.
int Phase() {
    const GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game->PlayerData().gamePhase : 0;
}

// An unset reference, or an object without a Selectable, is passed over silently.
void SetPressable(const Ref<SceneObject>& button, bool pressable) {
    if (auto* control = button ? button->Get<Selectable>() : nullptr) control->interactable = pressable;
}

void Lift(const Ref<SceneObject>& button) {
    if (!button) return;
    if (auto* dim = OnboardingBlackLayerV2::Instance()) dim->AddToHighlight(*button);
}

void Pulse(const Ref<SceneObject>& button) {
    if (auto* pulse = button ? button->Get<PulseButton>() : nullptr) pulse->Pulse();
}
}  // namespace

void SidebarScript::Describe(Type<SidebarScript>& type) {
    type.Field("Button1PSide", &SidebarScript::Button1PSide)
        .Field("SettingsButton", &SidebarScript::SettingsButton)
        .Field("UpgradeButton", &SidebarScript::UpgradeButton)
        .Field("CasinoButton", &SidebarScript::CasinoButton)
        .Field("MissionButton", &SidebarScript::MissionButton)
        .Field("TutorialPopUpUpgrade", &SidebarScript::TutorialPopUpUpgrade)
        .Field("TutorialPopUpCasino", &SidebarScript::TutorialPopUpCasino)
        .Field("TutorialPopUpStart", &SidebarScript::TutorialPopUpStart)
        .Field("TutorialPopUpMission", &SidebarScript::TutorialPopUpMission)
        .Field("ButtonSelectedSprites", &SidebarScript::ButtonSelectedSprites)
        .Field("ButtonUnselectedSprites", &SidebarScript::ButtonUnselectedSprites)
        .Operation("OnClick", &SidebarScript::OnClick)
        .Operation("ShowPopUps", &SidebarScript::ShowPopUps)
        .Operation("HidePopUps", &SidebarScript::HidePopUps);
}

// The order is a contract: Pressable() reports by it and UpdateOnBoarding pairs its `open` flags
// with it by index. Index 2 is the upgrade button in all three, so a reorder here alone would open
// the wrong buttons.
std::array<Ref<SceneObject>, 5> SidebarScript::Buttons() const {
    return {Button1PSide, SettingsButton, UpgradeButton, CasinoButton, MissionButton};
}

std::array<bool, 5> SidebarScript::Pressable() const {
    std::array<bool, 5> pressable{};
    const auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto* control = buttons[i] ? buttons[i]->Get<Selectable>() : nullptr;
        // A missing button counts as one that cannot be pressed.
        pressable[i] = control && control->interactable;
    }
    return pressable;
}

void SidebarScript::OnStart() {
    MenuScreenBase::OnStart();
    UpdateOnBoarding();
    // Being shown is separate from being pressable: a button the phase keeps closed is still made
    // visible here. The mission button is not in the list and keeps the active state it has.
    for (const auto& button : {Button1PSide, SettingsButton, UpgradeButton, CasinoButton})
        if (button) button->SetActive(true);
}

void SidebarScript::OnFrame() {
    MenuScreenBase::OnFrame();
    // Only on a change, because an update resets the highlight and starts the pulses again.
    if (Phase() != currentOnBoarding) UpdateOnBoarding();
}

void SidebarScript::OnClick(int menuType) {
    const auto menu = static_cast<Menus>(menuType);
    if (menu == Menus::IAPShop)
        if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("menu_shop_button", 0.5f, 1, 0, true);
    MenuHandler* handler = MenuHandlerScript();
    // A refusal leaves the selection, the directions and the pop-up as they were.
    if (!handler || !handler->canTransitionToNextScreen(menu)) return;
    // Needs the old selection, so it runs before ResetSelected sets SelectedObjectMenu to Null.
    SetDirs(SelectedObjectMenu, menu);
    if (menu == Menus::CharacterUpgrade && TutorialPopUpUpgrade) TutorialPopUpUpgrade->SetActive(false);
    SceneObject* current = handler->GetCurrentMenu();
    // Both screens are given 2 here, whatever SetDirs worked out for this pair of menus.
    if (auto* from = current ? current->Get<MenuScreenBase>() : nullptr) from->SetExitDir(2);
    if (SceneObject* to = handler->GetMenu(menu))
        if (auto* screen = to->Get<MenuScreenBase>()) screen->SetEnterDir(2);
    // Has to precede SelectButton, which overwrites the menu and object that tell ResetSelected
    // which button to put back. The other way round, the old button would go on looking chosen.
    ResetSelected();
    SelectButton(menu);
    handler->TransitionToNextScreen(menu);
}

void SidebarScript::ToggleSidebarInteractiveState(bool interactive) {
    // Does not simply open everything: for a new profile only the 1P button becomes pressable
    // again.
    if (interactive) return UpdateOnBoarding();
    for (const auto& button : Buttons()) SetPressable(button, false);
}

void SidebarScript::UpdateOnBoarding() {
    const int phase = Phase();
    // Recorded here so that OnFrame sees no difference until the phase changes again.
    currentOnBoarding = phase;
    // Comes before the Lift calls below, so that it does not undo what they add.
    if (auto* dim = OnboardingBlackLayerV2::Instance()) dim->ResetHighlight();
    // 1P, settings, upgrade, casino, mission.
    std::array<bool, 5> open{true, true, true, true, true};
    // The flags start all true, so a phase not listed leaves every button open. MissionOffered,
    // for example, shares the set that closes just the casino button.
    switch (phase) {
        case GamePhase::NewProfile: open = {true, false, false, false, false}; break;
        case GamePhase::TreeSeen: open = {true, true, false, false, true}; break;
        case GamePhase::MissionOffered:
        case GamePhase::FirstMissionWon:
        case GamePhase::BackInMainMenu:
        case GamePhase::UnlockANode: open = {true, true, true, false, true}; break;
        default: break;
    }
    const auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) SetPressable(buttons[i], open[i]);
    if (phase == GamePhase::MissionOffered) {
        Lift(UpgradeButton);
        Pulse(UpgradeButton);
    } else if (phase == GamePhase::FirstMissionWon) {
        Lift(Button1PSide);
        Pulse(Button1PSide);
    } else if (phase == GamePhase::NodeUnlocked) {
        // Pulses without being lifted, unlike the button in the two phases above.
        Pulse(Button1PSide);
    }
    ShowPopUps();
}

// The shop's button is CasinoButton. A screen without a button here gives null, and SelectButton
// then records the menu but marks no button.
SceneObject* SidebarScript::ButtonOf(Menus menu) const {
    switch (menu) {
        case Menus::Main: return Button1PSide.Get();
        case Menus::IAPShop: return CasinoButton.Get();
        case Menus::MissionMenu: return MissionButton.Get();
        case Menus::Settings: return SettingsButton.Get();
        case Menus::CharacterUpgrade: return UpgradeButton.Get();
        default: return nullptr;
    }
}

void SidebarScript::SelectButton(Menus menu) {
    // Set first, since Select looks up the sprite by this value.
    SelectedObjectMenu = menu;
    if (SceneObject* button = ButtonOf(menu)) Select(button);
}

void SidebarScript::Select(SceneObject* object) {
    if (!object) return;
    if (auto* animator = object->Get<Animator>()) animator->SetInteger("State", Chosen);
    SelectedObject = Ref<SceneObject>(object);
    // The sprite lists are indexed by screen id, not by place in the column. An id past the end of
    // the list leaves the image as it is.
    const auto index = static_cast<size_t>(SelectedObjectMenu);
    if (auto* image = object->Get<UiImage>(); image && index < ButtonSelectedSprites.size())
        image->sprite = ButtonSelectedSprites[index];
}

void SidebarScript::ResetSelected() {
    if (SceneObject* object = SelectedObject.Get()) {
        // Still the menu being left; it is set to Null only once its sprite has been put back.
        const auto index = static_cast<size_t>(SelectedObjectMenu);
        if (auto* image = object->Get<UiImage>(); image && index < ButtonUnselectedSprites.size())
            image->sprite = ButtonUnselectedSprites[index];
        if (auto* animator = object->Get<Animator>()) animator->SetInteger("State", Normal);
    }
    SelectedObjectMenu = Menus::Null;
}

// The result depends on both ends: to the missions from the settings gives exit 0 and enter 2,
// from any other menu but CarSelection exit 2 and enter 0. Leaving CarSelection gives 2 and 2
// whatever the target.
void SidebarScript::SetDirs(Menus menuFrom, Menus menuTo) {
    if (menuFrom == Menus::CarSelection) {
        exitDir = enterDir = 2;
        return;
    }
    switch (menuTo) {
        case Menus::IAPShop: exitDir = 0, enterDir = 2; break;
        case Menus::MissionMenu:
            if (menuFrom == Menus::Settings)
                exitDir = 0, enterDir = 2;
            else
                exitDir = 2, enterDir = 0;
            break;
        case Menus::Settings: exitDir = 2, enterDir = 0; break;
        case Menus::CharacterUpgrade:
            if (menuFrom == Menus::IAPShop)
                exitDir = 2, enterDir = 0;
            else
                exitDir = 0, enterDir = 2;
            break;
        case Menus::Main:
            if (menuFrom == Menus::CharacterUpgrade || menuFrom == Menus::IAPShop)
                exitDir = 2, enterDir = 0;
            else
                exitDir = 0, enterDir = 2;
            break;
        // Other targets keep the directions of the previous call.
        default: break;
    }
}

// Neither shows a tutorial pop-up any more; both put them all away.
void SidebarScript::ShowPopUps() {
    HidePopUps();
}

void SidebarScript::HidePopUps() {
    for (const auto& popup : {TutorialPopUpUpgrade, TutorialPopUpCasino, TutorialPopUpStart, TutorialPopUpMission})
        if (popup) popup->SetActive(false);
}

}  // namespace kelto
