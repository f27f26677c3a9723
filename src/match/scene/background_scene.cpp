/*
 * Keeps a demo match running with a pair of computer-driven cars. OnStart fills MatchSettings,
 * BaseScene::RestartRound builds the arena from them, and LoadPair puts two cars on its spawn
 * points and into spawnedCars. OnFrame then watches that pair and the race and replaces what is
 * finished, while OnPhysicsStep eases the camera towards the car that player1 selects. The base
 * list, cars, also holds what SpawnCar, LoadBGCars and LoadRandomCars add; the camera and the fall
 * check look at spawnedCars alone.
 */
#include "match/scene/background_scene.h"

#include <algorithm>

#include "core/game/match_settings.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/arena/arena.h"
#include "match/arena/bg_screen.h"
#include "match/scene/match_field.h"
#include "match/scene/match_state.h"

namespace kelto {
namespace {

constexpr float LevelHeight = 307;    // the height the arenas are laid out for, in units
constexpr float CameraLead = 150;     // units the camera looks ahead of the followed car
constexpr float SpawnClearance = 50;  // units round a spawn point that must be empty
constexpr int BlockingLayer = 9;      // what stands on it within the clearance keeps a spawn point shut
constexpr float GoalMargin = 50;      // units of view beyond a goal
constexpr float RaceOverSeconds = 3;  // from the first car across the finish to the next race

}  // namespace

KELTO_COMPONENT(BackgroundScene);

void BackgroundScene::Describe(Type<BackgroundScene>& type) {
    type.Field("bgLevelID", &BackgroundScene::bgLevelID)
        .Field("menuHelmetHitEffect", &BackgroundScene::menuHelmetHitEffect)
        .Field("cameraMoveTime", &BackgroundScene::cameraMoveTime)
        .Field("gameMode", &BackgroundScene::gameMode)
        .Field("sceneHelmets", &BackgroundScene::sceneHelmets)
        .Field("sceneCars", &BackgroundScene::sceneCars, Required)
        .Field("dampTime", &BackgroundScene::dampTime);
}

// BaseScene::OnStart is not called, so the match starts unpaused, and the parts of Initialize it
// needs are repeated here. The settings come before RestartRound, which reads match.level to pick
// the arena; LoadPair comes after it, because RestartRound destroys the cars and sets mapScript.
void BackgroundScene::OnStart() {
    spawnedCars.clear();
    MatchSettings& match = MatchSettings::Current();
    match.level = bgLevelID;
    match.gameMode = gameMode;
    match.demoMode = true;
    match.ballScale = 1;
    match.timer = 0;
    helmetHitEffect = menuHelmetHitEffect;
    AttachMatchView();
    for (SceneObject* tagged : World::FindWithTag("MainCamera"))
        if (auto* camera = tagged->Get<Camera>()) _levelCamera = *camera;
    const float restingHeight = _levelCamera ? _levelCamera->orthographicSize : LevelHeight * 0.5f;
    // Puts the view's top edge at half the level height: with an orthographic size of 120 the
    // height is 153.5 - 120 = 33.5. RestartRound places the camera from _cameraHeight, so it must
    // be set before that call.
    _originalCameraHeight = _cameraHeight = _cameraTargetPosition = LevelHeight * 0.5f - restingHeight;
    CreateBgScreen();
    BaseScene::RestartRound();
    LoadPair();
    // Left at its initial 0, the timer would switch to the second car on the first frame.
    _cameraTimer = CameraSwitchSeconds;
}

void BackgroundScene::LoadPair() {
    if (!mapScript || sceneCars.empty()) return;
    auto draw = [](const std::vector<int>& from) {
        return from.empty() ? 0 : Random::Range(0, static_cast<int>(from.size()));
    };
    draw(sceneHelmets);
    const int first = draw(sceneCars);
    draw(sceneHelmets);
    const int second = draw(sceneCars);
    // A 0 in the list is drawn here from all offered cars; passed on as 0, LoadCar would pick by
    // the demo difficulty instead.
    auto carOf = [&](int index) { return sceneCars[index] != 0 ? sceneCars[index] : RandomCarId(); };
    // Helmet -1 gives the car its default one. LoadCar returns null when it can't make a car,
    // which leaves the pair short, so users of spawnedCars check its size first.
    if (SceneObject* car = LoadCar(carOf(first), -1, 1, true, mapScript->SpawnPositionP1()))
        spawnedCars.emplace_back(*car);
    if (SceneObject* car = LoadCar(carOf(second), -1, 2, true, mapScript->SpawnPositionP2()))
        spawnedCars.emplace_back(*car);
}

// Leaves out the base version's statistics, score reset and unpausing. The restart destroys the
// cars but leaves their refs in spawnedCars; once those read empty, OnFrame loads a new pair.
void BackgroundScene::Retry() {
    RestartRound();
}

// RemoveCar takes the car out of cars at once but destroys it after a delay. Its entry in
// spawnedCars stays until the ref reads empty, and then OnFrame replaces the pair.
void BackgroundScene::HandleHits() {
    for (const Ref<SceneObject>& head : _aiHelmetsHit)
        if (head && head->Parent()) RemoveCar(*head->Parent(), 1);
    _helmet1Hit = _helmet2Hit = false;
    _aiHelmetsHit.clear();
}

SceneObject* BackgroundScene::BodyOf(SceneObject& car) {
    SceneObject* body = car.Find("Body");
    return body ? body : &car;
}

// Replaces BaseScene::OnFrame without calling it, so the match timers stand still and the big
// screen is aimed from OnPhysicsStep instead.
void BackgroundScene::OnFrame() {
    HandleHits();
    if (_spawnTimer <= 0) {
        _spawnTimer = _spawnInterval;
        int p1 = 0, p2 = 0;
        for (const Ref<SceneObject>& car : cars)
            if (car) (car->Name() == "Car2" ? p2 : p1) += 1;
        SpawnCar(p2 < p1 ? 2 : 1);
    }
    if (_cameraTimer <= 0) {
        _cameraTimer = CameraSwitchSeconds;
        player1 = !player1;
    }
    _cameraTimer -= Time::Delta();

    // RaceOver adds to its clock on each call, so call it once a frame. StartNewRace has already
    // loaded a new pair, hence the return.
    if (RaceOver()) {
        StartNewRace();
        return;
    }
    // A car gone from the list, or one that fell out of the arena: the pair is replaced at once.
    bool fallen = spawnedCars.size() < 2;
    for (const Ref<SceneObject>& car : spawnedCars)
        if (!car || BodyOf(*car)->Position().y < FallenBelow) fallen = true;
    if (!fallen) return;
    // Both cars go even if one is still driving, so that the new pair starts together from the
    // spawn points.
    for (int i = 0; i < 2 && !spawnedCars.empty(); ++i) {
        if (spawnedCars.front()) RemoveCar(*spawnedCars.front(), 1);
        spawnedCars.erase(spawnedCars.begin());
    }
    spawnedCars.clear();
    LoadPair();
}

// Takes the place of the base framing, so the view keeps its size and moves along x alone. The big
// screen shows the car the camera is not following. While either car is gone the camera holds
// still.
void BackgroundScene::OnPhysicsStep() {
    if (spawnedCars.size() < 2 || !spawnedCars[0] || !spawnedCars[1]) return;
    SceneObject& followed = *spawnedCars[player1 ? 0 : 1];
    SceneObject& other = *spawnedCars[player1 ? 1 : 0];
    if (BgScreen* screen = GetBgScreen()) screen->FollowTransform(*BodyOf(other));
    if (!_levelCamera) return;
    SceneObject& camera = _levelCamera->Owner();
    const Vec3 at = camera.Position();
    Vec3 target{BodyOf(followed)->Position().x + CameraLead, at.y, at.z};
    if (float left, right; ViewBounds(left, right)) {
        const float halfWidth = _levelCamera->orthographicSize * _levelCamera->Aspect();
        const float low = left + halfWidth, high = right - halfWidth;
        // Keeps the view's edges inside the bounds. With bounds -300 to 400 and a half width of
        // 240, the centre may lie from -60 to 160, so a car at x 100 asks for 250 and gets 160. If
        // the view is wider than the bounds, low exceeds high, which std::clamp does not allow,
        // and the view is centred on them.
        target.x = low <= high ? std::clamp(target.x, low, high) : (low + high) / 2;
    }
    // CameraVelocity carries the easing from one step to the next.
    camera.SetPosition(SmoothDamp(at, target, CameraVelocity, dampTime, Time::FixedDelta()));
}

bool BackgroundScene::RaceOver() {
    if (!_track) return false;
    if (!_finish && _arenaObject)
        if (auto* line = _arenaObject->GetInChildren<RaceFinish>(true)) _finish = *line;
    if (!_finish || !_finish->Finished()) return false;
    // Counts from the first frame on which the finish reports the race finished, in game time.
    _raceOverTime += Time::Delta();
    return _raceOverTime >= RaceOverSeconds;
}

void BackgroundScene::StartNewRace() {
    _raceOverTime = 0;
    // The finish belongs to the arena that RestartRound is about to destroy; RaceOver looks up the
    // new one. The cars need no RemoveCar, as RestartRound destroys them too.
    _finish = nullptr;
    spawnedCars.clear();
    BaseScene::RestartRound();
    LoadPair();
    // The view cuts back to the grid rather than sweeping down the whole track.
    if (_levelCamera && !spawnedCars.empty() && spawnedCars[0]) {
        SceneObject& camera = _levelCamera->Owner();
        Vec3 at = camera.Position();
        at.x = BodyOf(*spawnedCars[player1 || spawnedCars.size() < 2 ? 0 : 1])->Position().x + CameraLead;
        if (float left, right; ViewBounds(left, right)) {
            const float halfWidth = _levelCamera->orthographicSize * _levelCamera->Aspect();
            // When the view is wider than the bounds x stays as it is, and OnPhysicsStep eases it
            // to the middle.
            if (left + halfWidth <= right - halfWidth) at.x = std::clamp(at.x, left + halfWidth, right - halfWidth);
        }
        camera.SetPosition(at);
        // Speed left from the old race would carry the camera away from the grid.
        CameraVelocity = {};
    }
}

// On false, left and right may be unset and callers must not read them; they then leave the camera
// unclamped.
bool BackgroundScene::ViewBounds(float& left, float& right) {
    // A track runs the length of its pieces, and its goals lie out of the way under the start.
    if (!_track && _arenaObject)
        if (auto* builder = _arenaObject->GetInChildren<MatchTrack>()) _track = *builder;
    if (_track) return _track->Extent(left, right);
    // A pitch is seen to a margin beyond its goals, where the backdrop ends.
    const MatchField* counter = Field();
    const SceneObject* blue = counter ? counter->BlueGoal() : nullptr;
    const SceneObject* red = counter ? counter->RedGoal() : nullptr;
    if (!blue || !red) return false;
    // Takes the blue goal as the left one: goals at -300 and 300 give bounds of -350 and 350.
    left = blue->Position().x - GoalMargin;
    right = red->Position().x + GoalMargin;
    return true;
}

// Adds a car beyond the pair, at a random spawn point with nothing on the blocking layer within
// the clearance. Any player number other than 2 counts as 1.
void BackgroundScene::SpawnCar(int player) {
    if (!mapScript) return;
    std::vector<Vec3> free;
    for (const Vec3& at : mapScript->GetFreeSpawnPositions()) {
        bool blocked = false;
        for (Collider* found : Physics2D::OverlapCircleAll(at.XY(), SpawnClearance))
            if (found->Owner().Layer() == BlockingLayer) blocked = true;
        if (!blocked) free.push_back(at);
    }
    if (free.empty()) {
        _spawnTimer = 1;
        return;
    }
    const Vec3 at = free[Random::Range(0, static_cast<int>(free.size()))];
    LoadCar(RandomCarId(), -1, player == 2 ? 2 : 1, true, at);
}

void BackgroundScene::MoveCamera(bool up) {
    const float restingHeight = _levelCamera ? _levelCamera->orthographicSize : LevelHeight * 0.5f;
    _cameraTargetPosition = up ? LevelHeight * 0.5f + restingHeight : _originalCameraHeight;
    if (_levelCamera) _cameraStartPosition = _levelCamera->Owner().Position().y;
    _cameraTimer = 0;
}

void BackgroundScene::LoadBGCars() {
    if (!mapScript || sceneCars.empty()) return;
    if (!sceneHelmets.empty()) Random::Range(0, static_cast<int>(sceneHelmets.size()));
    const int id = sceneCars[Random::Range(0, static_cast<int>(sceneCars.size()))];
    // Resolved once for both sides, so they get the same car even when the list says 0.
    const int car = id != 0 ? id : RandomCarId();
    LoadCar(car, -1, 1, true, mapScript->SpawnPositionP1());
    LoadCar(car, -1, 2, true, mapScript->SpawnPositionP2());
}

void BackgroundScene::LoadRandomCars() {
    if (!mapScript) return;
    LoadCar(RandomCarId(), -1, 1, true, mapScript->SpawnPositionP1());
    LoadCar(RandomCarId(), -1, 2, true, mapScript->SpawnPositionP2());
}

// Of the arguments, the mode alone is used: the arena comes from bgLevelID and the cars from
// sceneCars. As in OnStart, the settings and camera height must be set before RestartRound, and
// the cars loaded after it.
void BackgroundScene::PlayBGScene(int, GameMode mode, const std::vector<int>&, const std::vector<int>&) {
    MatchSettings& match = MatchSettings::Current();
    match.level = bgLevelID;
    match.gameMode = mode;
    match.demoMode = true;
    helmetHitEffect = menuHelmetHitEffect;
    for (SceneObject* tagged : World::FindWithTag("MainCamera"))
        if (auto* camera = tagged->Get<Camera>()) _levelCamera = *camera;
    const float restingHeight = _levelCamera ? _levelCamera->orthographicSize : LevelHeight * 0.5f;
    _originalCameraHeight = _cameraHeight = _cameraTargetPosition = LevelHeight * 0.5f - restingHeight;
    CreateBgScreen();
    BaseScene::RestartRound();
    LoadBGCars();
}

}  // namespace kelto
