/*
 * Answers the cars' questions about the match by reading the scene, its arena, its field and the
 * shared match state at the moment of the call; nothing is cached here. Where the arena, the field
 * or the ball is missing, the answer is a fallback such as 0, an empty optional or an empty list.
 * Two calls go the other way and pass a jump flag or a lost car on to the game. The scene is held
 * by reference, so it must outlive the view.
 */
#include "match/scene/scene_match_view.h"

#include "core/game/game_manager.h"
#include "engine/physics/rigidbody2d.h"
#include "match/arena/arena.h"
#include "match/car/car_behavior.h"
#include "match/scene/base_scene.h"
#include "match/scene/match_field.h"
#include "match/scene/match_state.h"
#include "save/player_data_object.h"

namespace kelto {

GameMode SceneMatchView::GameMode() const {
    return MatchSettings::Current().gameMode;
}

int SceneMatchView::ArenaId() const {
    const Arena* arena = _scene.MapScript();
    return arena ? arena->id : 0;
}

LevelTheme SceneMatchView::ArenaTheme() const {
    const Arena* arena = _scene.MapScript();
    return arena ? arena->theme : LevelTheme::Default;
}

int SceneMatchView::ArenaMinDifficulty() const {
    const Arena* arena = _scene.MapScript();
    return arena ? arena->aiMinDifficulty : 0;
}

int SceneMatchView::AIDifficulty() const {
    return MatchState::Current().aiDifficulty;
}

int SceneMatchView::AIDifficultyChallenges() const {
    // A mission's own strength, which its rule keeps in the profile.
    const GameManager* game = GameManager::Instance();
    return game ? game->PlayerData().AIDifficultyChallenges : MatchState::Current().aiDifficulty;
}

// 0 stands for no strength at hand, when there is no game manager or no profile.
int SceneMatchView::AIDifficultyTournament() const {
    const GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game->PlayerData().AIDifficultyTournament : 0;
}

UpgradeLevels SceneMatchView::LevelsOf(int) const {
    return {};
}

// Any number other than 1 sets player 2's flag. GameUI::FootballUpdate reads both flags to switch
// the jump buttons on and off.
void SceneMatchView::SetPlayerJumped(int player, bool jumped) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    (player == 1 ? game->Player1Jumped : game->Player2Jumped) = jumped;
}

// Empty references and objects without a CarBehavior are left out, so an index here need not match
// one in the scene's own list.
std::vector<CarBehavior*> SceneMatchView::Cars() const {
    std::vector<CarBehavior*> cars;
    for (const Ref<SceneObject>& car : _scene.Cars())
        if (car)
            if (auto* behavior = car->Get<CarBehavior>()) cars.push_back(behavior);
    return cars;
}

// A ball that is switched off, itself or through a parent, counts as no ball.
std::optional<Vec2> SceneMatchView::BallPosition() const {
    const MatchField* counter = _scene.Field();
    const SceneObject* ball = counter ? counter->Ball() : nullptr;
    if (!ball || !ball->ActiveInHierarchy()) return std::nullopt;
    return ball->Position().XY();
}

// An empty result means no active ball or no body, which differs from a ball at rest with velocity
// zero.
std::optional<Vec2> SceneMatchView::BallVelocity() const {
    const MatchField* counter = _scene.Field();
    const SceneObject* ball = counter ? counter->Ball() : nullptr;
    if (!ball || !ball->ActiveInHierarchy()) return std::nullopt;
    const Rigidbody2D* body = ball->Get<Rigidbody2D>();
    return body ? std::optional<Vec2>(body->Velocity()) : std::nullopt;
}

int SceneMatchView::BallLastTouchedPlayer() const {
    const MatchField* counter = _scene.Field();
    return counter ? counter->BallLastTouchedPlayer() : 0;
}

// Unlike the ball, a goal is reported even while its object is inactive.
std::optional<Vec2> SceneMatchView::BlueGoalPosition() const {
    const MatchField* counter = _scene.Field();
    const SceneObject* goal = counter ? counter->BlueGoal() : nullptr;
    if (!goal) return std::nullopt;
    return goal->Position().XY();
}

std::optional<Vec2> SceneMatchView::RedGoalPosition() const {
    const MatchField* counter = _scene.Field();
    const SceneObject* goal = counter ? counter->RedGoal() : nullptr;
    if (!goal) return std::nullopt;
    return goal->Position().XY();
}

// With no field there is no serve to wait for, so the ball counts as launched.
bool SceneMatchView::BallLaunched() const {
    const MatchField* counter = _scene.Field();
    return counter ? counter->BallLaunched() : true;
}

std::vector<Vec2> SceneMatchView::SuddenDeathBalls() const {
    std::vector<Vec2> balls;
    if (const MatchField* counter = _scene.Field())
        for (const Ref<SceneObject>& ball : counter->SpawnedSuddenDeathBalls())
            if (ball && ball->ActiveInHierarchy()) balls.push_back(ball->Position().XY());
    return balls;
}

void SceneMatchView::CarOutOfBounds(CarBehavior& car) {
    _scene.CarOutOfBounds(car.Owner());
}

}  // namespace kelto
