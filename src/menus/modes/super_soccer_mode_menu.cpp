/*
 * Runs the super soccer screen, its paid launches and its row of streak slots. Entering the screen
 * can move the onboarding phase one step on, and the first visit with a profile asks for the
 * information dialog. A launch spends coins, writes the match setup into GameManager, the profile
 * and the stored settings, saves, and loads the Game scene. The slot row reads the streak back
 * from the profile, once at its start and again when the screen's event is raised.
 */
#include "menus/modes/super_soccer_mode_menu.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/game/resource_manager.h"
#include "core/game_phase.h"
#include "core/scenes/scene_controller.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/dialogs/odds_dialog.h"
#include "menus/modes/secret_soccer_dialogs.h"
#include "menus/screens/menu_background.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

using SecretSoccerMode = LaunchSecretSoccer::SecretSoccerMode;
KELTO_ENUM(SecretSoccerMode, OnePlayer, TwoPlayer);
KELTO_COMPONENT(SuperSoccerModeMenu);
KELTO_COMPONENT(LaunchSecretSoccer);
KELTO_COMPONENT(SecretSoccerProgressionSlotController);

namespace {
constexpr int PhaseFlowDone = GamePhase::FlowDone, PhaseSuperSoccerSeen = GamePhase::SuperSoccerSeen;
constexpr const char* InfoGuideKey = "super_soccer_info";
// The computer's strength in super soccer; a larger value is a weaker opponent.
constexpr int OnePlayerDifficulty = 2000, TwoPlayerDifficulty = 800;
constexpr int OnePlayerArena = 51, RandomFootballArena = -2;
constexpr int SuperSoccerCar = 5;

}  // namespace

void SuperSoccerModeMenu::Describe(Type<SuperSoccerModeMenu>& type) {
    type.Field("TournamentButton", &SuperSoccerModeMenu::TournamentButton)
        .Operation("OnClickBack", &SuperSoccerModeMenu::OnClickBack)
        .Operation("OnClickInfo", &SuperSoccerModeMenu::OnClickInfo)
        .Operation("OnClickTournament", &SuperSoccerModeMenu::OnClickTournament);
}

void SuperSoccerModeMenu::OnClickInfo() {
    if (auto* dialog = DialogManager::GetDialog<OddsDialog>()) dialog->Show();
}

void SuperSoccerModeMenu::WillEnterMenu() {
    MenuScreenBase::WillEnterMenu();
    PlayerDataObject* profile = GameManager::Profile();
    // Only the exact phase FlowDone moves on. An earlier phase is not skipped ahead, a later one
    // is not pulled back, and a second visit finds SuperSoccerSeen and neither saves nor logs
    // again.
    if (!profile || profile->gamePhase != PhaseFlowDone) return;
    profile->gamePhase = PhaseSuperSoccerSeen;
    GameManager::Instance()->SaveGame();
    AnalyticsManager::LogFirstTimeFlow(PhaseSuperSoccerSeen);
}

void SuperSoccerModeMenu::DidEnterMenu() {
    MenuScreenBase::DidEnterMenu();
    if (auto* backdrop = MenuBackgroundScript::Instance())
        backdrop->SetBackground(KeltoType::Football, SpecialEventType::None);
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return;
    // The list is optional in the profile, so it has to exist before it can be searched.
    if (!profile->seenGuideItems) profile->seenGuideItems.emplace();
    if (profile->seenGuideItems->Contains(InfoGuideKey)) return;
    // The mark is set before the dialog is fetched, so the visit counts even when no dialog comes
    // back. No save is asked for here.
    profile->seenGuideItems->Add(InfoGuideKey);
    if (auto* dialog = DialogManager::GetDialog<SecretSoccerInfoDialog>()) dialog->Show();
}

void SuperSoccerModeMenu::OnStart() {
    MenuScreenBase::OnStart();
    if (SceneObject* card = TournamentButton.Get())
        if (auto* button = card->Get<Button>()) button->onClick.Add(*this, [this] { OnClickTournament(); });
}

void SuperSoccerModeMenu::OnClickTournament() {
    TransitionToNextScreen(Menus::SuperSoccer1PTournament);
}

void SuperSoccerModeMenu::OnClickBack() {
    TransitionToPreviousScreen();
}

void LaunchSecretSoccer::Describe(Type<LaunchSecretSoccer>& type) {
    type.Field("_secretSoccerMode", &LaunchSecretSoccer::_secretSoccerMode)
        .Field("cost", &LaunchSecretSoccer::cost)
        .Field("priceLabel", &LaunchSecretSoccer::priceLabel)
        .Operation("OnSecretSoccerButtonOnClick", &LaunchSecretSoccer::OnSecretSoccerButtonOnClick);
}

void LaunchSecretSoccer::OnStart() {
    // The label and the charge both read cost, so the price shown is the price spent.
    if (priceLabel) priceLabel->text = std::to_string(cost);
    if (auto* button = Get<Button>()) button->onClick.Add(*this, [this] { OnSecretSoccerButtonOnClick(); });
}

void LaunchSecretSoccer::OnSecretSoccerButtonOnClick() {
    GameManager* game = GameManager::Instance();
    PlayerDataObject* profile = GameManager::Profile();
    // The profile is checked first, so no coins are spent when there is none to update. SpendCoins
    // must stay ahead of the setup below: when it refuses, the match settings, the streak and the
    // stored choices are left untouched.
    if (!profile || !ResourceManager::SpendCoins(cost, "SecretSoccer")) return;

    const bool onePlayer = _secretSoccerMode == SecretSoccerMode::OnePlayer;
    game->selectedGameMode = GameMode::SecretSoccer;
    MatchSettings& match = game->matchSettings;
    match.gameMode = GameMode::SecretSoccer;
    match.p1Car = SuperSoccerCar;
    match.p2Car = SuperSoccerCar;
    match.ballScale = 1;
    // The difficulty lives in the profile, unlike the rest of the setup, and is overwritten by
    // each launch in either mode.
    profile->AIDifficultyTournament = onePlayer ? OnePlayerDifficulty : TwoPlayerDifficulty;
    match.p1AIOn = false;
    // Player 1 is a person in both modes; the computer takes player 2 only in the one-player
    // match.
    match.p2AIOn = onePlayer;
    match.level = onePlayer ? OnePlayerArena : RandomFootballArena;

    // Super soccer plays without random objects and special balls, match after match; the choice stays afterwards.
    StoredSettings& settings = PlayerSettings();
    // These settings use the sign as the switch, and each is written only when it holds the
    // opposite sign: a 1 for random objects becomes -1, a -1 for continuous matches becomes 1, and
    // a 0 is left alone in all three. The key's spelling "Continous" is the stored name and must
    // match wherever it is read.
    if (settings.GetInt("RandomObjectsEnabled") > 0) settings.SetInt("RandomObjectsEnabled", -1);
    if (settings.GetInt("ContinousMatchesEnabled") < 0) settings.SetInt("ContinousMatchesEnabled", 1);
    if (settings.GetInt("SpecialBallsEnabled") > 0) settings.SetInt("SpecialBallsEnabled", -1);

    // The launch counts, not the result of the match. A streak of 9 becomes 10, and 10 becomes 11
    // and is cut back to 10; a negative value ends at 0 or above.
    profile->superSoccerStreak = std::clamp(profile->superSoccerStreak + 1, 0, MaxStreak);
    // Saving before the scene loads keeps the raised streak even if the match is never finished.
    game->SaveGame();
    AnalyticsManager::LogEventCustom(onePlayer ? AnalyticsManager::KeltoCustomEventType::StartSuperSoccer1P
                                               : AnalyticsManager::KeltoCustomEventType::StartSuperSoccer2P,
                                     {{"level", "Random"}});
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene("Game");
}

void SecretSoccerProgressionSlotController::Describe(Type<SecretSoccerProgressionSlotController>& type) {
    type.Field("fullSprite", &SecretSoccerProgressionSlotController::fullSprite, Required)
        .Field("emptySprite", &SecretSoccerProgressionSlotController::emptySprite, Required)
        .Operation("RefreshSlots", &SecretSoccerProgressionSlotController::RefreshSlots);
}

void SecretSoccerProgressionSlotController::OnStart() {
    // The search starts at the parent and stops at the nearest screen above. If there is none the
    // loop runs out at the root, and the row is drawn once below without listening to anything.
    for (SceneObject* at = Owner().Parent(); at; at = at->Parent())
        if (auto* screen = at->Get<SuperSoccerModeMenu>()) {
            // The screen is remembered so that OnDisable can unsubscribe without walking up the
            // tree again.
            _screen = Ref<SuperSoccerModeMenu>(screen);
            screen->OnGameModeMenuEvent.Remove(*this);
            screen->OnGameModeMenuEvent.Add(*this, [this] { RefreshSlots(); });
            break;
        }
    RefreshSlots();
}

void SecretSoccerProgressionSlotController::OnDisable() {
    if (_screen) _screen->OnGameModeMenuEvent.Remove(*this);
}

void SecretSoccerProgressionSlotController::RefreshSlots() {
    const PlayerDataObject* profile = GameManager::Profile();
    // Without a profile the streak is 0 and each slot shows the empty sprite.
    const int streak = profile ? profile->superSoccerStreak : 0;
    int slot = 0;
    // The slot number rises only for children that carry an image, so spacers and other children
    // do not use one up. With a streak of 3 the first three images compare 3 with 1, 2 and 3 and
    // are filled; the fourth compares 3 with 4 and is empty.
    for (SceneObject* child : Owner().Children())
        if (auto* image = child->Get<UiImage>()) image->sprite = streak >= ++slot ? fullSprite : emptySprite;
}

}  // namespace kelto
