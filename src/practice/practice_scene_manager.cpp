/*
 * Runs the practice scene: it loads the car and the level at the start, brings in a ball when the
 * screen transition ends, and replaces the ball after each goal. The active balls and goals live
 * in lists shared by all callers, and the car reads the goal lists to choose its target. Goals
 * arrive through the Goal event and go out again as practice events, which this component also
 * observes in order to ask for the power shot reset. SetUp must load the car and level before
 * their accessors return anything.
 */
#include "practice/practice_scene_manager.h"

#include <algorithm>
#include <any>

#include "core/data/car_data.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/camera_follow2d.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "practice/car.h"
#include "practice/car_loader.h"
#include "practice/goal.h"
#include "practice/level.h"
#include "practice/level_loader.h"
#include "practice/player_controller.h"
#include "ui/effects/destroy_after_time.h"

namespace kelto {

KELTO_COMPONENT(PracticeSceneManager);

namespace {
constexpr float RespawnWait = 1.5f;        // real seconds from a goal to the next ball
constexpr float GoalSlowMotion = 0.8f;     // after a goal of player 2's
constexpr float RemovedBallLinger = 0.5f;  // a removed ball stays, untagged, this long

// A static inside a function is built on first use, so the static methods can reach the list
// without a manager object and whatever the order of static initialization.
std::vector<Ref<Rigidbody2D>>& Balls() {
    static std::vector<Ref<Rigidbody2D>> balls;
    return balls;
}
std::vector<Ref<SceneObject>>& P1Goals() {
    static std::vector<Ref<SceneObject>> goals;
    return goals;
}
std::vector<Ref<SceneObject>>& P2Goals() {
    static std::vector<Ref<SceneObject>> goals;
    return goals;
}

// Prunes dead references from the shared list itself, then returns plain pointers to what is left.
// Those pointers do not track lifetime, so callers should use them at once and not store them.
template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& list) {
    for (size_t i = list.size(); i-- > 0;)
        if (!list[i].Get()) list.erase(list.begin() + i);
    std::vector<T*> live;
    for (const Ref<T>& entry : list) live.push_back(entry.Get());
    return live;
}

// Takes the first object tagged as the main camera that has a follow component; callers must cope
// with null.
CameraFollow2D* Follow() {
    for (SceneObject* tagged : World::FindWithTag("MainCamera"))
        if (auto* follow = tagged->Get<CameraFollow2D>()) return follow;
    return nullptr;
}
}  // namespace

void PracticeSceneManager::Describe(Type<PracticeSceneManager>& type) {
    type.Field("defaultLevel", &PracticeSceneManager::_defaultLevel, Required)
        .Field("levelLoader", &PracticeSceneManager::_levelLoader, Required)
        .Field("carLoader", &PracticeSceneManager::_carLoader, Required)
        .Field("playerController", &PracticeSceneManager::_playerController, Required)
        .Field("ballPrefab", &PracticeSceneManager::_ballPrefab, Required)
        .Field("targetMarker", &PracticeSceneManager::_targetMarker)
        .Field("respawnEffectPrefab", &PracticeSceneManager::_respawnEffectPrefab);
}

std::vector<Rigidbody2D*> PracticeSceneManager::ActiveBalls() {
    return Live(Balls());
}
std::vector<SceneObject*> PracticeSceneManager::ActiveP1Goals() {
    return Live(P1Goals());
}
std::vector<SceneObject*> PracticeSceneManager::ActiveP2Goals() {
    return Live(P2Goals());
}
void PracticeSceneManager::AddActiveBall(Rigidbody2D& ball) {
    Balls().emplace_back(&ball);
}
void PracticeSceneManager::AddActiveGoal(PlayerType side, SceneObject& goal) {
    (side == PlayerType::Player1 ? P1Goals() : P2Goals()).emplace_back(&goal);
}
void PracticeSceneManager::ClearActiveLists() {
    Balls().clear();
    P1Goals().clear();
    P2Goals().clear();
}

PracticeSceneManager::~PracticeSceneManager() {
    Observe(false);
}

Level* PracticeSceneManager::ActiveLevel() const {
    // Null both before anything is loaded and after the loaded level has been destroyed, since the
    // list holds references that can die.
    return loadedLevels.empty() ? nullptr : loadedLevels.front().Get();
}

Car* PracticeSceneManager::LoadedCar() const {
    return loadedCars.empty() ? nullptr : loadedCars.front().Get();
}

// Joins or leaves all the events this component needs. Each is removed before it is added, so
// calling it twice with true still gives one subscription, and leaving when not observing does
// nothing, which lets the destructor follow OnDisable.
void PracticeSceneManager::Observe(bool on) {
    if (!on && !_observing) return;
    for (NBKeltoPracticeEvents member :
         {NBKeltoPracticeEvents::GoalP1, NBKeltoPracticeEvents::GoalP2, NBKeltoPracticeEvents::LoadCar,
          NBKeltoPracticeEvents::LoadLevel, NBKeltoPracticeEvents::DrawTargetMarker}) {
        NBKeltoEventManager::RemoveObserver(*this, member);
        if (on) NBKeltoEventManager::AddObserver(*this, member);
    }
    // This event belongs to another enum than the ones above and is registered by its name, the
    // same text EventHappened compares.
    const std::string transition = EnumName(NBMenuTransitionEvents::ScreenTransitionEnded);
    NBKeltoEventManager::RemoveObserver(*this, transition);
    if (on) NBKeltoEventManager::AddObserver(*this, transition);
    Goal::OnGoalEvent.Remove(*this);
    if (on) Goal::OnGoalEvent.Add(*this, [this](PlayerType player) { OnGoalEvent(player); });
    _observing = on;
}

void PracticeSceneManager::OnEnable() {
    Observe(true);
}

void PracticeSceneManager::OnDisable() {
    Observe(false);
}

// No ball is made here; the first one comes once the screen transition reports its end.
void PracticeSceneManager::OnStart() {
    Assets::Instantiate("Scene/ArenaBackgroundPractice", {0, 0, 0});
    SetUp();
}

void PracticeSceneManager::SetUp() {
    loadedCars.clear();
    if (CarLoader* loader = _carLoader.Get())
        if (Car* car = loader->LoadCar(CarID::formula, 1, false)) loadedCars.emplace_back(car);
    if (Car* car = LoadedCar()) {
        // The loader may find the Car on a child of the copied template, so this climbs to the top
        // to have the renderers removed from the whole copy.
        SceneObject* root = &car->Owner();
        while (root->Parent()) root = root->Parent();
        GameManager::RemoveAllDefaultRenderers(*root);
        car->Init();
        if (CameraFollow2D* follow = Follow()) follow->AddCameraTarget(car->Owner(), 1, 1, 0, {});
        if (PlayerController* input = _playerController.Get()) {
            input->CarToControl(car);
            input->Player(PlayerType::Player1);
        }
    }
    loadedLevels.clear();
    if (LevelLoader* loader = _levelLoader.Get(); loader && _defaultLevel)
        if (Level* level = loader->LoadLevel(_defaultLevel->Id())) loadedLevels.emplace_back(level);
    // Registers the goals for the car to aim at: Player 1's car takes its target from the Player 2
    // list. A level without one of them leaves that list without a new entry.
    if (Level* level = ActiveLevel()) {
        if (SceneObject* goal = level->P1Goal()) AddActiveGoal(PlayerType::Player1, *goal);
        if (SceneObject* goal = level->P2Goal()) AddActiveGoal(PlayerType::Player2, *goal);
    }
}

void PracticeSceneManager::EventHappened(const NBEvent& se) {
    if (se.EventName == EnumName(NBMenuTransitionEvents::ScreenTransitionEnded)) {
        Start(RespawnBall());
    } else if (se.EventName == EnumName(NBKeltoPracticeEvents::GoalP1)) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::ResetPowerShotP1);
    } else if (se.EventName == EnumName(NBKeltoPracticeEvents::GoalP2)) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::ResetPowerShotP2);
    } else if (se.EventName == EnumName(NBKeltoPracticeEvents::DrawTargetMarker)) {
        // The pointer form of any_cast gives null instead of throwing when the event carries
        // something other than a Vec2, and then no marker is drawn.
        const Vec2* point = std::any_cast<Vec2>(&se.EventObject);
        if (IsDebugBuild() && _targetMarker && point) Assets::Instantiate(*_targetMarker, {point->x, point->y, 0});
    }
}

// A goal of either side starts a new ball and is announced as a practice event; slow motion is
// added for Player 2 alone. The announcement comes back through EventHappened, which asks for that
// side's power shot to be reset.
void PracticeSceneManager::OnGoalEvent(PlayerType player) {
    Start(RespawnBall());
    if (player != PlayerType::Player2) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoPracticeEvents::GoalP1);
        return;
    }
    if (GameManager* game = GameManager::Instance()) game->StartSloMo(GoalSlowMotion);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoPracticeEvents::GoalP2);
}

// Retires the current balls, waits, then makes one new ball at the level's spawn point. After a
// goal at second 10 the old ball is set to go at about 10.5 and the new one appears at about 11.5.
// The wait is in real seconds, so slow motion does not stretch it.
Routine PracticeSceneManager::RespawnBall() {
    // Taking the list over leaves the member free for the new ball and keeps these balls from
    // being retired again by a later call.
    std::vector<Ref<Rigidbody2D>> old = std::move(createdBalls);
    createdBalls.clear();
    for (const Ref<Rigidbody2D>& ball : old)
        if (Rigidbody2D* body = ball.Get()) KillBall(body->Owner());
    Balls().clear();
    co_await RealSeconds(RespawnWait);
    // Looked up after the wait, because the level may have gone in the meantime; without a prefab,
    // level or spawn point no ball is made.
    Level* level = ActiveLevel();
    if (!_ballPrefab || !level || !level->BallSpawnLocation()) co_return;
    const Vec3 at = level->BallSpawnLocation()->Position();
    SceneObject& ball = Assets::Instantiate(*_ballPrefab, at);
    if (auto* body = ball.Get<Rigidbody2D>()) {
        createdBalls.emplace_back(body);
        AddActiveBall(*body);
    }
    if (CameraFollow2D* follow = Follow()) follow->AddCameraTarget(ball, 1, 1, 0, {});
    RespawnEffect(at);
}

void PracticeSceneManager::RespawnEffect(Vec3 position) {
    if (_respawnEffectPrefab) Assets::Instantiate(*_respawnEffectPrefab, position);
}

void PracticeSceneManager::KillBall(SceneObject& ball) {
    // The goals and the car react to the Football tag, so removing it keeps a lingering ball from
    // scoring again or being shot.
    ball.SetTag("Untagged");
    ball.Add<DestroyAfterTime>().SetTime(RemovedBallLinger).SetDeathEffect(_respawnEffectPrefab);
}

}  // namespace kelto
