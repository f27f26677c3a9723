/*
 * Answers questions about the match by looking up the scene, its score counter, the game manager
 * or the match settings anew on each call, so it holds no state of its own that could go stale.
 * Where an object is missing, the answer falls back to zero, an empty list, no position or a value
 * from the settings. Enabling it makes it the current view and hooks the scene's car events, which
 * it raises again with the car's behaviour as argument; disabling undoes both.
 */
#include "match/car/scene_match_view.h"

#include "ballgames/cannon/ball_launcher.h"
#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "engine/scene/type.h"
#include "match/arena/arena.h"
#include "match/car/car_behavior.h"
#include "match/scene/base_scene.h"
#include "match/scene/match_settings.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(SceneMatchView);

namespace {
// Null without a game manager or a loaded profile; HasProfile is asked first, so PlayerData is not
// touched without one.
const PlayerDataObject* Profile() {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? &game->PlayerData() : nullptr;
}

// The tables are keyed by car id less one: car 3 reads key 2. A missing table or key counts as
// level 0.
int LevelOf(const std::optional<SerializableDictionary<int32_t, int32_t>>& levels, int carId) {
    if (!levels) return 0;
    const int32_t* level = levels->Find(carId - 1);
    return level ? *level : 0;
}

// Drops z. A null object gives no position, so the callers can pass on a missing counter, ball or
// goal as null.
std::optional<Vec2> PositionOf(const SceneObject* object) {
    if (!object) return std::nullopt;
    const Vec3 at = object->Position();
    return Vec2{at.x, at.y};
}

ScoreCounter* Counter() {
    BaseScene* scene = BaseScene::Find();
    return scene ? scene->GetScoreCounter() : nullptr;
}
}  // namespace

void SceneMatchView::Describe(Type<SceneMatchView>&) {}

void SceneMatchView::OnEnable() {
    // Set before the events are hooked, so a listener that hears of a car already gets its answers
    // from this view.
    MatchView::SetCurrent(this);
    BaseScene::CarAdded.Add(*this, [](SceneObject& car) {
        // Objects without a CarBehavior are dropped here, since the event hands out a reference
        // and cannot carry none.
        if (auto* behaviour = car.Get<CarBehavior>()) MatchView::CarAdded().Raise(*behaviour);
    });
    BaseScene::CarRemoved.Add(*this, [](SceneObject& car) {
        if (auto* behaviour = car.Get<CarBehavior>()) MatchView::CarRemoved().Raise(*behaviour);
    });
}

void SceneMatchView::OnDisable() {
    BaseScene::CarAdded.Remove(*this);
    BaseScene::CarRemoved.Remove(*this);
    // Another view may have taken over in the meantime; clearing only its own entry leaves that
    // one in use.
    if (&MatchView::Current() == this) MatchView::SetCurrent(nullptr);
}

int SceneMatchView::GameMode() const {
    return MatchSettings::Current().gameMode;
}

int SceneMatchView::ArenaId() const {
    BaseScene* scene = BaseScene::Find();
    const Arena* arena = scene ? scene->MapScript() : nullptr;
    // Without a scene or an arena in it, the level id of the settings answers instead.
    return arena ? arena->id : MatchSettings::Current().levelId;
}

LevelTheme SceneMatchView::ArenaTheme() const {
    BaseScene* scene = BaseScene::Find();
    const Arena* arena = scene ? scene->MapScript() : nullptr;
    return arena ? arena->GetLevelType() : LevelTheme::Default;
}

int SceneMatchView::ArenaMinDifficulty() const {
    BaseScene* scene = BaseScene::Find();
    const Arena* arena = scene ? scene->MapScript() : nullptr;
    return arena ? arena->aiMinDifficulty : 0;
}

int SceneMatchView::AIDifficulty() const {
    const PlayerDataObject* profile = Profile();
    // Without a profile, this and the challenge strength below both fall back to the same value of
    // the match state.
    return profile ? profile->AIDifficulty : MatchState::Current().aiDifficulty;
}

int SceneMatchView::AIDifficultyChallenges() const {
    const PlayerDataObject* profile = Profile();
    return profile ? profile->AIDifficultyChallenges : MatchState::Current().aiDifficulty;
}

UpgradeLevels SceneMatchView::LevelsOf(int carId) const {
    const PlayerDataObject* profile = Profile();
    if (!profile) return {};
    return {LevelOf(profile->accelerationLevels, carId), LevelOf(profile->massLevels, carId),
            LevelOf(profile->handlingLevels, carId)};
}

// Any number other than 1 sets player 2's flag.
void SceneMatchView::SetPlayerJumped(int player, bool jumped) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    (player == 1 ? game->Player1Jumped : game->Player2Jumped) = jumped;
}

// Empty refs and objects without a CarBehavior are skipped, so the list can be shorter than the
// scene's, in the same order. The pointers are not owned.
std::vector<CarBehavior*> SceneMatchView::Cars() const {
    std::vector<CarBehavior*> cars;
    if (BaseScene* scene = BaseScene::Find())
        for (const Ref<SceneObject>& car : scene->Cars())
            if (auto* behaviour = car ? car->Get<CarBehavior>() : nullptr) cars.push_back(behaviour);
    return cars;
}

std::optional<Vec2> SceneMatchView::BallPosition() const {
    ScoreCounter* counter = Counter();
    return PositionOf(counter ? counter->Ball() : nullptr);
}

std::optional<Vec2> SceneMatchView::RedGoalPosition() const {
    ScoreCounter* counter = Counter();
    return PositionOf(counter ? counter->RedGoal() : nullptr);
}

bool SceneMatchView::BallLaunched() const {
    ScoreCounter* counter = Counter();
    BallLauncher* cannon = counter ? counter->Launcher() : nullptr;
    return cannon && cannon->BallLaunched();
}

std::vector<Vec2> SceneMatchView::SuddenDeathBalls() const {
    std::vector<Vec2> balls;
    // A ball already being destroyed can still be reached through its ref, so it is filtered out
    // separately. PositionOf has a value here because live is not null.
    if (ScoreCounter* counter = Counter())
        for (const Ref<SceneObject>& ball : counter->SpawnedSuddenDeathBalls())
            if (SceneObject* live = ball.Get(); live && !live->IsDestroying()) balls.push_back(*PositionOf(live));
    return balls;
}

int SceneMatchView::BallLastTouchedPlayer() const {
    // Golf balls are not in the game yet; no one has touched one.
    return 0;
}

void SceneMatchView::CarOutOfBounds(CarBehavior& car) {
    // In a scene that is not a football scene, or with no scene, the cast gives null and the call
    // does nothing.
    if (auto* scene = dynamic_cast<FootballScene*>(BaseScene::Find())) scene->CarOutOfBounds(car.Owner());
}

}  // namespace kelto
