/*
 * Overrides steps of the ball-game scene for super soccer: the goal's slow motion, the reload, the
 * retry and the making of doubles, while the base keeps the rest of the match flow. A second,
 * small scene defers its round restart to the general match scene.
 */
#include "ballgames/supersoccer/secret_soccer_scene.h"

#include "ballgames/supersoccer/secret_soccer_car_behaviour.h"
#include "core/game/match_settings.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/arena/arena.h"
#include "match/scene/match_state.h"
#include "services/recording/recording_manager.h"

namespace kelto {

KELTO_COMPONENT(SecretSoccerScene);
KELTO_COMPONENT(DemoScene);

namespace {
constexpr float GoalTimeScale = 0.5f;
constexpr float ReloadRecordingTail = 0.3f;  // game seconds of video kept after the goal
}  // namespace

void SecretSoccerScene::Describe(Type<SecretSoccerScene>&) {}

void SecretSoccerScene::OnCreate() {
    FootballScene::OnCreate();
    _cars.clear();
}

void SecretSoccerScene::StartGoalSlowMotion() {
    Time::SetScale(GoalTimeScale);
}

void SecretSoccerScene::ReloadGameAfterGoal() {
    // The recording is told to stop before the reload begins. At the halved time scale, 0.3 game
    // seconds are 0.6 real ones.
    if (auto* recording = RecordingManager::Instance()) recording->LateStopRecording(ReloadRecordingTail);
    ReloadAfterGoal(false);
}

void SecretSoccerScene::Retry() {
    // Set before the base runs, so whatever reads the flag during the retry finds the match
    // started.
    MatchState::Current().gameStarted = true;
    FootballScene::Retry();
}

void SecretSoccerScene::EndGame() {
    FootballScene::EndGame();
}

void SecretSoccerScene::DuplicateCar(bool p1) {
    if (!mapScript) return;
    const MatchSettings& match = MatchSettings::Current();
    SceneObject* made = LoadCarAtFreePoint(p1 ? 1 : 2, p1 ? match.p1AIOn : match.p2AIOn,
                                           p1 ? mapScript->SpawnPositionP1() : mapScript->SpawnPositionP2());
    // If no car could be loaded, the player's earlier double stays referenced.
    if (!made) return;
    (p1 ? car1dup : car2dup) = *made;
}

bool SecretSoccerScene::RespawnsAsComputer(const SceneObject&, int) const {
    // The fresh car's driver comes from the match settings alone.
    return false;
}

void DemoScene::Describe(Type<DemoScene>&) {}

void DemoScene::RestartRound() {
    BaseScene::RestartRound();
}

}  // namespace kelto
