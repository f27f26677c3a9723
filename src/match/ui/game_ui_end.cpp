// The overlay through a match's states and at its end: the control panel at each round, the end panel with the
// buttons of the mode, the cars the player met.
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game_mode.h"
#include "core/game_phase.h"
#include "engine/scene/time.h"
#include "match/car/car_behavior.h"
#include "match/scene/base_scene.h"
#include "match/scene/match_state.h"
#include "match/ui/game_over_panel.h"
#include "match/ui/game_ui.h"
#include "match/ui/koth_stars_ending.h"
#include "match/ui/match_end_dialogs.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/recording/recording_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

namespace {

using enum GameMode;
constexpr int LastFirstTimePhase =
    GamePhase::TreeMatchPlayed;  // the first-time flow's matches end with only the continue button
constexpr float CoinCounterBehind = -500;
constexpr float EndMenuDelay = 1;  // real seconds from the match's end, through its slow motion

void Show(const Ref<SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void GameUI::GameStateChanged(GameStateEvent state) {
    switch (state) {
        case GameStateEvent::RoundEnded:
            Show(_currentPanel, false);
            ResetControls();
            break;
        case GameStateEvent::RoundStarted:
            if (CoinCounter) {
                const Vec3 at = CoinCounter->LocalPosition();
                CoinCounter->SetLocalPosition({at.x, at.y, CoinCounterBehind});
            }
            ResetControls();
            Show(_currentPanel, true);
            break;
        case GameStateEvent::GameEnded: {
            Show(_currentPanel, false);
            const GameManager* game = GameManager::Instance();
            if (CoinCounter && !(game && game->GetFlag(DatabaseVariables::VariableFlag::SuperSoccerOnly))) {
                const Vec3 at = CoinCounter->LocalPosition();
                CoinCounter->SetLocalPosition({at.x, at.y, 0});
            }
            // The football panel leads to the end panel through its rewards; an overlay without one goes there
            // when the panel would have, a second later.
            if (!FootballPanelHas("hideRewardDronesAndShowEndGameMenu")) Start(ShowEndMenuLater());
            break;
        }
        case GameStateEvent::GameStarted:
            ResetControls();
            Show(panelGameOverMenu, false);
            Show(KothStars, false);  // a retried challenge's stars belong to the run before
            // A banner or an end that was up when the player retried is gone with the match it belonged to.
            blockBackButton = false;
            break;
    }
}

Routine GameUI::ShowEndMenuLater() {
    co_await RealSeconds(EndMenuDelay);
    if (MatchState::Current().gameEnded) hideRewardDronesAndShowEndGameMenu();
}

bool GameUI::ReplayAvailable() {
    RecordingManager* recording = RecordingManager::Instance();
    return recording && recording->IsSupported();
}

void GameUI::ShowReplayButton() {
    Show(watchReplyButton, ReplayAvailable());
}

void GameUI::hideRewardDronesAndShowEndGameMenu() {
    Show(panelGameOverMenu, true);
    GameOverPanel* over = OverPanel();
    if (over) {
        over->UseButtonLayout(ReplayAvailable() ? 3 : 1);  // the third places the replay beside retry and leave
        if (SceneObject* strip = over->ButtonPanel()) strip->SetActive(true);
    }
    ShowReplayButton();
    for (const Ref<SceneObject>* button : {&retryButton, &backButton, &backButtonMissionComplete, &skipMissionButton})
        Show(*button, false);
    CallFootballPanel("hideRewardDronesAndShowEndGameMenu");
    const PlayerDataObject* profile = GameManager::Profile();
    if (profile && profile->gamePhase <= LastFirstTimePhase) {
        Show(backButtonMissionComplete, true);
        Show(watchReplyButton, false);
        Show(PressToContinue, true);
        return;
    }
    const BaseScene* scene = SceneScript();
    const bool wonMission = Mode() == FootballMission && scene && scene->Player1Won();
    Show(retryButton, !wonMission);
    Show(backButton, !wonMission);
    Show(backButtonMissionComplete, wonMission);
    if (MatchSettings::Current().p2AIOn)
        if (const BaseScene* scene = SceneScript())
            for (const Ref<SceneObject>& car : scene->Cars())
                if (car)
                    if (const auto* behavior = car->Get<CarBehavior>(); behavior && behavior->AIControlled())
                        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Saw_AI_Car, behavior->CarId());
}

void GameUI::ShowKothStars(int stars, int newStars) {
    Show(retryButton, true);
    Show(backButton, true);
    Show(backButtonMissionComplete, false);
    ShowReplayButton();
    Show(panelGameOverMenu, true);
    if (GameOverPanel* over = OverPanel()) {
        over->UseButtonLayout(2);
        // The strip is parked below the panel while hidden: without it the run could be neither retried nor left.
        if (SceneObject* strip = over->ButtonPanel()) strip->SetActive(true);
    }
    CallFootballPanel("HideStars");
    if (KothStars)
        if (auto* ending = KothStars->Get<KothStarsEnding>()) ending->ShowStars(stars, newStars);
    Show(KothStars, true);
}

void GameUI::ShowSecretSoccerEndMenu() {
    Start(DelayedEnding(2));
}

Routine GameUI::DelayedEnding(float t) {
    co_await RealSeconds(t);
    const MatchState& state = MatchState::Current();
    PlayerDataObject* profile = GameManager::Profile();
    if (Mode() == Tournament && profile && state.footballScore1 < MatchState::Current().matchLength &&
        profile->LastChanceUsed <= 0) {
        // Once a tournament: the chance counts as used before the player answers.
        profile->LastChanceUsed += 1;
        if (GameManager* game = GameManager::Instance()) game->SaveGame();
        if (auto* dialog = DialogManager::GetDialog<LastChanceDialog>()) {
            Ref<GameUI> self(*this);
            dialog->Show(
                [self] {
                    if (self) self->OnClickLastChance();
                },
                [self] {
                    if (self) self->OnCloseLastChance();
                });
        }
    }
    Show(panelGameOverMenu, true);
    if (GameOverPanel* over = OverPanel()) {
        over->UseButtonLayout(ReplayAvailable() ? 3 : 1);  // the third places the replay beside retry and leave
        if (SceneObject* strip = over->ButtonPanel()) strip->SetActive(true);
    }
    ShowReplayButton();
    Show(retryButton, false);
    Show(backButton, false);
    Show(backButtonMissionComplete, true);
    Show(skipMissionButton, false);
    const GameManager* game = GameManager::Instance();
    if (!(game && game->GetFlag(DatabaseVariables::VariableFlag::SuperSoccerOnly)))
        CallFootballPanel("hideRewardDronesAndShowEndGameMenu");
}

void GameUI::ShowMissionFailed() {
    ShowReplayButton();
    Show(retryButton, true);
    Show(backButton, true);
    Show(backButtonMissionComplete, false);
    Show(panelGameOverMenu, true);
    if (GameOverPanel* over = OverPanel()) {
        over->UseButtonLayout(2);
        // The strip is parked below the panel while hidden: without it the run could be neither retried nor left.
        if (SceneObject* strip = over->ButtonPanel()) strip->SetActive(true);
    }
    CallFootballPanel("HideStars");
}

void GameUI::OnClickLastChance() {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    Ref<GameUI> self(*this);
    ads->ShowRewardedAd("LastChance", AdRewardType::LastChance, "LastChance", 0, [self] {
        if (self) self->OnClickRetry();
    });
}

void GameUI::OnCloseLastChance() {
    AnalyticsManager::LogEventAdAnalytics(AnalyticsManager::AdAnalytics::AdDismissed, "LastChance");
}

}  // namespace kelto
