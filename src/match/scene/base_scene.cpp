#include "match/scene/base_scene.h"

#include <algorithm>
#include <limits>

#include "core/audio/audio_manager.h"
#include "core/data/kelto_mission_template.h"
#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "core/kelto_type.h"
#include "core/remote/event_dates.h"
#include "core/scenes/scene_controller.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/arena/arena.h"
#include "match/arena/arena_background.h"
#include "match/arena/bg_screen.h"
#include "match/car/car_assembly.h"
#include "match/car/car_behavior.h"
#include "match/car/car_skin_anchors.h"
#include "match/scene/match_field.h"
#include "match/scene/match_hooks.h"
#include "match/scene/match_state.h"
#include "match/scene/random_car.h"
#include "match/scene/scene_match_view.h"
#include "save/player_data_object.h"
#include "save/records/shared_records.h"
#include "services/analytics/analytics_manager.h"
#include "services/recording/recording_manager.h"
#include "ui/themes/theme_manager.h"

namespace kelto {
namespace {

constexpr float FixedStep = 0.02f;  // game seconds a physics step at normal speed
constexpr float LevelHeight = 307;  // the height the arenas are laid out for, in units
constexpr float CameraZ = -10;
constexpr float BallMargin = 25;               // units kept round a ball
constexpr int MaxFramedSuddenDeathBalls = 19;  // more than this and the camera frames none of them
constexpr float GoalHalfHeight = 100;
constexpr float BelowGoalFoot = 50;  // units of the ground the view keeps under a goal's foot
constexpr float CannonHeadroom = 150;  // the view never rises further above the cannon
constexpr float PitchHeadroom = 60;    // above the goals' tops, where there is no cannon to say
constexpr float BehindGoal = 52;       // the view ends this far behind a goal's centre, at its back wall
constexpr float Unbounded = 1'000'000;
constexpr float TrackLimitBelow = -230, TrackLimitAbove = 280;
// In normal play a car fills at least a tenth of the view's width: the view is at most this many cars wide.
constexpr float CarsAcrossTheView = 10;
// The widest shape the game is laid out for (the screens' 454 x 255). On a wider screen a track's view keeps that
// shape's height and shows more of the road ahead and behind, as the screens do, rather than cut its edge off.
constexpr float WidestLaidOutAspect = 454.f / 255.f;
constexpr float GroundShare = 0.25f;                              // of the view's height, kept under the lowest car
constexpr float BelowGoals = 30;                                  // the view's lowest edge under a goal's foot
constexpr float BelowSpawns = 110;                                // and under the cars' spawn points
constexpr float DesignCarWidth = 58;                              // wheel to wheel, when no car is there to measure
constexpr float CameraSmoothTime = 0.25f, ZoomSmoothTime = 0.4f;  // seconds
constexpr const char* BigScreenTemplate = "Scene/BgScreen";
constexpr int SuperSoccerCarId = 5;                      // the formula's skins dress the super-soccer car
constexpr float HighHeadSeconds = 1, TargetSeconds = 3;  // real seconds the big screen keeps a target

}  // namespace

Event<int, int, bool> BaseScene::PlayerScored;
Event<GameStateEvent> BaseScene::GameStateChanged;
Event<SceneObject&> BaseScene::CarAdded;
Event<SceneObject&> BaseScene::CarRemoved;
Event<int> BaseScene::SuddenDeathTimerTick;

KELTO_ABSTRACT(BaseScene);

BaseScene::BaseScene() = default;
BaseScene::~BaseScene() = default;

void BaseScene::Describe(Type<BaseScene>& type) {
    type.Field("slowmotionSpeed", &BaseScene::slowmotionSpeed)
        .Field("newRoundDelay", &BaseScene::newRoundDelay)
        .Operation("StartGame", &BaseScene::StartGame)
        .Operation("Retry", &BaseScene::Retry)
        .Operation("Back", &BaseScene::Back)
        .Operation("Pause", &BaseScene::Pause)
        .Operation("Unpause", &BaseScene::Unpause);
}

void BaseScene::SetUp(const std::string& effect, float slowmotion, float delay) {
    helmetHitEffect = effect;
    slowmotionSpeed = slowmotion;
    newRoundDelay = delay;
}

BaseScene* BaseScene::Find() {
    SceneObject* manager = World::Find(Loader::SCENE_MANAGER_NAME);
    return manager ? manager->Get<BaseScene>() : nullptr;
}

void BaseScene::OnStart() {
    Initialize();
    // A phone's view is narrower: a car may lag less on a track before it gives a point away.
    if (_levelCamera && _levelCamera->Aspect() > GameManager::TabletRatio) maxDistanceBetweenPlayers = 850;
    RestartRound();
    Pause();
}

void BaseScene::TakeMenuSettings() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    MatchState::Current().matchLength = game->overrideMatchLength > 0 ? game->overrideMatchLength : game->matchLength;
    // The opponent's strength is the profile's: a new one meets the weakest, and goals move it (the score counter).
    if (game->HasProfile()) MatchState::Current().aiDifficulty = game->PlayerData().AIDifficulty;
}

void BaseScene::OnDisable() {
    if (_view && &MatchView::Current() == _view.get()) MatchView::SetCurrent(nullptr);
}

void BaseScene::Initialize() {
    TakeMenuSettings();
    AttachMatchView();
    MatchState::Current().gameStarted = false;
    for (SceneObject* tagged : World::FindWithTag("MainCamera"))
        if (auto* camera = tagged->Get<Camera>()) _levelCamera = *camera;
    const float restingHeight = _levelCamera ? _levelCamera->orthographicSize : LevelHeight * 0.5f;
    _cameraHeight = LevelHeight * 0.5f - restingHeight;
    if (slowmotionSpeed == 0) slowmotionSpeed = 1;
    CreateBgScreen();
}

void BaseScene::AttachMatchView() {
    _view = std::make_unique<SceneMatchView>(*this);
    MatchView::SetCurrent(_view.get());
}

int BaseScene::RandomCarId() {
    std::vector<int> offered;
    for (const std::string& name : Assets::TemplatesIn("Cars/")) {
        const Template* car = Assets::FindTemplate(name);
        const CarBehavior* behavior = car ? car->Prototype().Get<CarBehavior>() : nullptr;
        if (behavior && behavior->unlockedBy != UnlockedBy::None) offered.push_back(behavior->id);
    }
    return offered.empty() ? 0 : offered[Random::Range(0, static_cast<int>(offered.size()))];
}

void BaseScene::CreateBgScreen() {
    if (_bgScreenObj) SceneObject::Destroy(*_bgScreenObj);
    _bgScreenObj = nullptr;
    _bgScreenScript = nullptr;
    if (!Assets::FindTemplate(BigScreenTemplate)) return;
    SceneObject* made = Assets::Instantiate(BigScreenTemplate);
    if (!made) return;
    _bgScreenObj = *made;
    if (SceneObject* camera = made->Find("BgScreenCamera"))
        if (auto* screen = camera->Get<BgScreen>()) _bgScreenScript = *screen;
}

void BaseScene::RestartRound() {
    MatchSettings::Current().rules = SpecialRules::None;
    CleanUpCars();
    if (_arenaObject) SceneObject::Destroy(*_arenaObject);
    if (_backgroundObject) SceneObject::Destroy(*_backgroundObject);
    _arenaObject = nullptr;
    _backgroundObject = nullptr;
    _arenaBackgroundScript = nullptr;
    mapScript = nullptr;
    _field = nullptr;
    roundOver = false;
    haltCamera = false;
    _viewRecording = true;
    _gameTimer = 0;
    GameStateChanged.Raise(GameStateEvent::RoundStarted);
    StopSlowMotion();
    if (auto* recording = RecordingManager::Instance(); recording && RecordsVideo()) recording->StartRecordingVideo();
    // The big screen stays from round to round: what it caught of the last one is the replay of this one's start.
    if (!_bgScreenScript) CreateBgScreen();
    LoadLevel(MatchSettings::Current().level);
    if (mapScript) {
        if (ArenaBackground* backdrop = LoadLevelBackground(*mapScript)) _arenaBackgroundScript = *backdrop;
    }
    const bool track =
        mapScript && (mapScript->theme == LevelTheme::MotorSports || mapScript->id == 320 || mapScript->id == 321);
    _track = nullptr;
    if (track && _arenaObject) {
        if (auto* builder = _arenaObject->GetInChildren<MatchTrack>()) {
            _track = *builder;
            builder->Lay(mapScript->id, _arenaBackgroundScript.Get());
        }
        if (_field) _field->UseSuddenDeath(false);
    }
    if (_bgScreenObj && _arenaBackgroundScript) _bgScreenObj->SetPosition(_arenaBackgroundScript->GetScreenPosition());
    if (_bgScreenScript && _arenaBackgroundScript) _bgScreenScript->AttachToBackdrop(*_arenaBackgroundScript);
    if (auto* audio = AudioManager::Instance()) audio->SetEffectFloat("ambientVol", 0);
    // The football family keeps its own sudden-death clock; this tick only hides the HUD's countdown.
    SuddenDeathTimerTick.Raise(static_cast<int>(mapScript ? mapScript->suddenDeathTime : 10));
    PlaceCamera();
}

void BaseScene::PlaceCamera() {
    if (!_levelCamera) return;
    SceneObject& camera = _levelCamera->Owner();
    camera.SetParent(nullptr);
    const bool motordrome = mapScript && mapScript->cameraPosition == LevelCameraPosition::Motordrome;
    camera.SetPosition({0, motordrome ? _cameraHeight * -0.33f : _cameraHeight, CameraZ});
    camera.SetAngle(0);
    _levelCamera->limits = CameraLimits();
}

Rect BaseScene::CameraLimits() const {
    if (mapScript && mapScript->cameraLimits.Width() > 0 && mapScript->cameraLimits.Height() > 0)
        return mapScript->cameraLimits;
    const MatchField* counter = _field.Get();
    if (!counter) return {};
    // A track runs on to the right as it is laid: only its height is held, between the ground under the cars and
    // the sky over the stands.
    if (counter->IsTrack())
        return {{-Unbounded, TrackLimitBelow}, {Unbounded, TrackLimitAbove}};
    // A pitch ends just behind its goals, a little under their floor and a little above the cannon.
    SceneObject* blue = counter->BlueGoal();
    SceneObject* red = counter->RedGoal();
    if (!blue || !red) return {};
    float left = std::min(blue->Position().x, red->Position().x),
          right = std::max(blue->Position().x, red->Position().x);
    if (SceneObject* mark = counter->CameraLeftPosition()) left = std::min(left, mark->Position().x);
    if (SceneObject* mark = counter->CameraRightPosition()) right = std::max(right, mark->Position().x);
    float bottom = std::min(blue->Position().y, red->Position().y) - GoalHalfHeight - BelowGoals;
    // Hoops hang high: the cars' ground is lower still, and the ground under it shows too.
    if (mapScript)
        bottom =
            std::min(bottom, std::min(mapScript->SpawnPositionP1().y, mapScript->SpawnPositionP2().y) - BelowSpawns);
    float top = std::max(blue->Position().y, red->Position().y) + GoalHalfHeight + PitchHeadroom;
    if (SceneObject* cannon = counter->Cannon()) top = std::max(top, cannon->Position().y + CannonHeadroom);
    return {{left - BehindGoal, bottom}, {right + BehindGoal, top}};
}

int BaseScene::LoadLevel(int levelId) {
    // Listing the arenas offered reads every arena's template, some 40 ms the first time: only when one is drawn
    // from them, or stands in for an arena that is missing.
    auto offeredArenas = [] {
        std::vector<std::string> offered;
        for (const std::string& name : Assets::TemplatesIn("LevelsActual/")) {
            const Template* level = Assets::FindTemplate(name);
            const Arena* arena = level ? level->Prototype().Get<Arena>() : nullptr;
            if (arena && arena->unlockedBy != UnlockedBy::None) offered.push_back(name);
        }
        return offered;
    };
    std::string chosen = "LevelsActual/Level" + std::to_string(levelId);
    if (std::vector<std::string> offered; levelId <= 0 && !(offered = offeredArenas()).empty()) {
        chosen = offered[Random::Range(0, static_cast<int>(offered.size()))];
    } else if (!Assets::FindTemplate(chosen)) {
        offered = offeredArenas();
        Log::Error(fmt::format("there is no arena {}; playing the first one offered", levelId));
        if (offered.empty()) return 0;
        chosen = offered.front();
    }
    SceneObject* level = Assets::Instantiate(chosen);
    if (!level) return 0;
    _arenaObject = *level;
    if (auto* arena = level->Get<Arena>()) {
        mapScript = *arena;
        arena->Init();
    }
    if (auto* field = level->GetInChildren<MatchField>()) _field = *field;
    return mapScript ? mapScript->id : 0;
}

const char* BaseScene::BackdropFor(const Arena& arena) {
    // A season's backdrop stands in for every sport's while the season lasts.
    ThemeManager* themes = ThemeManager::Instance();
    switch (themes ? themes->GetThemeEventType() : SpecialEventType::None) {
        case SpecialEventType::Halloween: return "Scene/ArenaBackgroundHalloween";
        case SpecialEventType::Winter: return "Scene/ArenaBackgroundWinter";
        case SpecialEventType::ChineseNewYear: return "Scene/ArenaBackgroundChineseNewYear";
        default: break;
    }
    if (EventDates::IsHalloween()) return "Scene/ArenaBackgroundHalloween";
    if (arena.id == 320 || arena.id == 321) return "Scene/ArenaBackgroundMotorsports";
    switch (arena.theme) {
        case LevelTheme::Football: return "Scene/ArenaBackgroundFootball";
        case LevelTheme::Volleyball: return "Scene/ArenaBackgroundVolleyball";
        case LevelTheme::Icehockey: return "Scene/ArenaBackgroundIcehockey";
        case LevelTheme::AmericanFootball: return "Scene/ArenaBackgroundAmericanFootball";
        case LevelTheme::Golf: return "Scene/ArenaBackgroundGolf";
        case LevelTheme::Basketball: return "Scene/ArenaBackgroundBasketball";
        case LevelTheme::StreetBasketball: return "Scene/ArenaBackgroundStreetBasketball";
        case LevelTheme::MotorSports: return "Scene/ArenaBackgroundMotorsports";
        default: return "Scene/ArenaBackground";
    }
}

ArenaBackground* BaseScene::LoadLevelBackground(const Arena& arena) {
    const char* backdrop = BackdropFor(arena);
    SceneObject* made = Assets::Instantiate(backdrop);
    if (!made) return nullptr;
    _backgroundObject = *made;
    return made->Get<ArenaBackground>();
}

bool BaseScene::OpponentPlays() {
    const MatchSettings& match = MatchSettings::Current();
    if (match.gameMode == GameMode::FootballMission) {
        const KeltoMissionTemplate* mission = MatchHooks::CurrentMission();
        if (!mission) return true;
        for (const KeltoMissionSetting& rule : mission->MissionSettings())
            if (rule.GetMissionSettingType() == KeltoMissionSettingType::NoEnemy) return false;
        return true;
    }
    if (match.gameMode == GameMode::FootballKoth) {
        const DailyKothChallenge* challenge = KothChallengeManager::Today();
        if (!challenge) return true;
        // The solo runs: collecting, racing and jumping.
        for (int solo : {3, 6, 7, 8, 11, 12, 13})
            if (challenge->id == solo) return false;
    }
    return true;
}

SceneObject* BaseScene::LoadCar(int carId, int helmetId, int player, bool ai, Vec3 spawn) {
    if (player == 2 && !OpponentPlays()) return nullptr;
    if (carId == 0) carId = RandomCarId(player);
    // Super soccer has one car of its own, whichever character was picked, dressed as the formula.
    const MatchSettings& settings = MatchSettings::Current();
    const GameManager* game = GameManager::Instance();
    const GameMode selected = game ? game->selectedGameMode : settings.gameMode;
    const bool superSoccer =
        selected == settings.gameMode && (selected == GameMode::SecretSoccer || selected == GameMode::Tournament);
    if (superSoccer) carId = SuperSoccerCarId;
    const std::string carTemplate = (superSoccer ? "SecretSoccerCars/Car" : "Cars/Car") + std::to_string(carId);
    const std::string lookTemplate =
        (superSoccer ? "SecretSoccerCarsActual/Car" : "CarsActual/Car") + std::to_string(carId);
    if (!Assets::FindTemplate(carTemplate)) {
        Log::Error(fmt::format("there is no car {}", carTemplate));
        return nullptr;
    }
    CarBehavior* car = AssembleCar(carTemplate, lookTemplate, spawn);
    if (!car) return nullptr;
    SceneObject& root = car->Owner();
    const MatchSettings& match = MatchSettings::Current();
    // Missions scale cars by their rules, and the stay-on-the-arena challenge makes its opponents giants.
    const bool scaledMode = match.gameMode == GameMode::FootballMission || match.gameMode == GameMode::FootballKoth;
    if (scaledMode && (match.p1Scale != 1 || match.p2Scale != 1)) {
        // A scaled car keeps its weight: only its size changes.
        std::vector<std::pair<Rigidbody2D*, float>> masses;
        for (Rigidbody2D* body : root.GetAllInChildren<Rigidbody2D>(true)) {
            masses.emplace_back(body, body->Mass());
            body->SetUseAutoMass(false);
        }
        root.SetLocalScale(root.LocalScale() * (player == 1 ? match.p1Scale : match.p2Scale));
        for (auto [body, mass] : masses) body->SetMass(mass);
    }
    root.SetName("Car" + std::to_string(player));
    car->Init();
    if (helmetId == -1) helmetId = car->defaultHelmet;
    const std::vector<std::string> upgraded = car->InitCar(player, helmetId, ai);
    cars.emplace_back(root);
    CarAdded.Raise(root);
    MatchView::CarAdded().Raise(*car);
    if (MatchHooks::dressCar) MatchHooks::dressCar(root, carId, player, ai, upgraded);
    return &root;
}

// Car 0 is a random one: the computer's by its strength, a player's among the cars the player owns.
int BaseScene::RandomCarId(int player) const {
    const MatchSettings& match = MatchSettings::Current();
    const GameManager* game = GameManager::Instance();
    const bool hasProfile = game && game->HasProfile();
    if (match.demoMode) return RandomCar::ByDifficulty(RandomCar::DemoDifficulty);
    if (player == 2 && match.p2AIOn) return RandomCar::ByDifficulty(hasProfile ? game->PlayerData().AIDifficulty : 0);
    std::vector<int> owned;
    if (hasProfile && game->PlayerData().openCarIds)
        for (int id : *game->PlayerData().openCarIds) owned.push_back(id);
    return RandomCar::FromPool(owned);
}

void BaseScene::RemoveCar(SceneObject& car, float) {
    std::erase_if(cars, [&](const Ref<SceneObject>& entry) { return entry.Get() == &car; });
    CarRemoved.Raise(car);
    SceneObject::Destroy(car, 0.7f);
}

void BaseScene::CleanUpCars() {
    for (const Ref<SceneObject>& car : cars)
        if (car) SceneObject::Destroy(*car);
    cars.clear();
}

Arena* BaseScene::MapScript() const {
    return mapScript.Get();
}

MatchField* BaseScene::Field() const {
    return _field.Get();
}

BgScreen* BaseScene::GetBgScreen() const {
    return _bgScreenScript.Get();
}

void BaseScene::HelmetHit(int player, bool ai, SceneObject& head) {
    if (!helmetHitEffect.empty() && Assets::FindTemplate(helmetHitEffect))
        Assets::Instantiate(helmetHitEffect, head.Position());
    if (player == 2) _helmet2Hit = true;
    if (player == 1) _helmet1Hit = true;
    if (ai) _aiHelmetsHit.emplace_back(head);
}

SceneObject* BaseScene::GetCarByTeam(int team) const {
    const std::string name = "Car" + std::to_string(team);
    for (const Ref<SceneObject>& car : cars)
        if (car && car->Name() == name) return car.Get();
    return nullptr;
}

void BaseScene::StartGame() {
    if (auto* recording = RecordingManager::Instance(); recording && RecordsVideo()) recording->StartRecordingVideo();
    MatchState::Current().gameStarted = true;
    _matchTimer = 0;
    AnnounceGameStarted();
    gameState = GameStateEvent::GameStarted;
    Unpause();
}

void BaseScene::EndRound(bool gameOver) {
    roundOver = true;
    if (auto* recording = RecordingManager::Instance()) recording->StopRecordingVideo();
    GameStateChanged.Raise(GameStateEvent::RoundEnded);
    MatchState::Current().gameStarted = false;
    StartSlowMotion();
    if (gameOver) {
        EndGame();
    } else {
        Ref<BaseScene> self(*this);
        Invoke(
            [self] {
                if (self) self->RestartRound();
            },
            newRoundDelay * slowmotionSpeed);
    }
    if (auto* audio = AudioManager::Instance())
        audio->PlayRandomFXOneShot({"crowd_cheer", "crowd_cheer2", "crowd_cheer3"});
}

void BaseScene::AnnounceGameStarted() {
    if (GameManager* game = GameManager::Instance(); game && game->HasProfile() && game->PlayerData().statistics)
        game->PlayerData().statistics->footballGamesStarted += 1;
    GameStateChanged.Raise(GameStateEvent::GameStarted);
}

MatchResult BaseScene::BuildResult() const {
    const MatchSettings& match = MatchSettings::Current();
    MatchResult result;
    result.mode = match.gameMode;
    result.arena = match.level;
    result.p1Computer = match.p1AIOn;
    result.p2Computer = match.p2AIOn;
    result.playSeconds = _matchTimer;
    return result;
}

void BaseScene::EndGame() {
    MatchResults::Hand(BuildResult());
    GameStateChanged.Raise(GameStateEvent::GameEnded);
    gameState = GameStateEvent::GameEnded;
    // On a track the computer's cars stop where they are.
    if (mapScript && mapScript->theme == LevelTheme::MotorSports)
        for (const Ref<SceneObject>& car : cars)
            if (auto* behavior = car ? car->Get<CarBehavior>() : nullptr; behavior && behavior->AIControlled())
                behavior->alive = false;
}

void BaseScene::Retry() {
    _matchTimer = 0;
    if (auto* recording = RecordingManager::Instance()) recording->StopRecordingVideo();
    AnnounceGameStarted();
    gameState = GameStateEvent::GameStarted;
    RestartRound();
    if (_paused) Unpause();
    MatchState::Current().footballScore1 = 0;
    MatchState::Current().footballScore2 = 0;
}

void BaseScene::Back() {
    if (auto* recording = RecordingManager::Instance()) recording->StopRecordingVideo();
    StopSlowMotion();
    // The menus open on the screens the match was launched from; a quick match leaves the order as it is.
    const GameMode mode = MatchSettings::Current().gameMode;
    if (GameManager* game = GameManager::Instance()) {
        switch (mode) {
            case GameMode::FootballMission:
                game->initialMenuOrder = {Menus::GameModesMenu, Menus::Main, Menus::NewProgressionMenu};
                break;
            case GameMode::SecretSoccer: game->initialMenuOrder = {Menus::GameModesMenu, Menus::SuperSoccerMenu}; break;
            // A challenge is launched from the classic menu, which the hub's daily-challenge button opens.
            case GameMode::FootballKoth: game->initialMenuOrder = {Menus::GameModesMenu, Menus::ClassicMain}; break;
            case GameMode::Tournament:
                game->initialMenuOrder = {Menus::GameModesMenu, Menus::SuperSoccerMenu, Menus::SuperSoccer1PTournament};
                break;
            default: break;
        }
    }
    // A mission left while it runs is quit; one that has ended was reported with its result.
    if (mode == GameMode::FootballMission && !MatchState::Current().gameEnded)
        if (const KeltoMissionTemplate* mission = MatchHooks::CurrentMission())
            AnalyticsManager::LogMissionEvent(AnalyticsManager::MissionEvent::Quit, mission->MissionID());
    if (auto* scenes = SceneController::Instance())
        scenes->LoadScene("Menu");
    else
        World::LoadScene("Menu");
}

void BaseScene::Pause() {
    _paused = true;
    if (auto* scenes = SceneController::Instance())
        scenes->Pause();
    else
        Time::SetScale(0);
}

void BaseScene::Unpause() {
    _paused = false;
    if (auto* scenes = SceneController::Instance())
        scenes->UnPause();
    else
        Time::SetScale(1);
    if (_slowMotionActive)
        StartSlowMotion();
    else
        StopSlowMotion();
}

void BaseScene::StartSlowMotion() {
    _slowMotionActive = true;
    Time::SetScale(slowmotionSpeed);
    Time::SetFixedDelta(FixedStep * slowmotionSpeed);
}

void BaseScene::StopSlowMotion() {
    _slowMotionActive = false;
    if (!_paused) Time::SetScale(1);
    Time::SetFixedDelta(FixedStep);
}

void BaseScene::OnFrame() {
    const GameMode mode = MatchSettings::Current().gameMode;
    if (mode == GameMode::Classic) {
        HandleHits();
        _helmet1Hit = _helmet2Hit = false;
        _aiHelmetsHit.clear();
    } else if (IsBallGame(mode)) {
        HandleHits();
    } else {
        return;
    }
    if (Time::Scale() != 0) {
        UpdateBgScreen(Time::Delta() / Time::Scale());
        _gameTimer += Time::Delta();
        _matchTimer += Time::Delta();
    }
}

void BaseScene::UpdateBgScreen(float dt) {
    BgScreen* screen = _bgScreenScript.Get();
    if (!screen) return;
    if (_viewRecording) {
        if (screen->CanShowRecording()) {
            screen->StartPlayback();
            _timeUntilCameraTargetChange = screen->GetRecordingDuration();
        }
        _viewRecording = false;
    }
    if (cars.empty()) return;
    auto headOf = [](SceneObject* car) -> SceneObject* {
        auto* behavior = car ? car->Get<CarBehavior>() : nullptr;
        Rigidbody2D* head = behavior ? behavior->Helmet() : nullptr;
        return head ? &head->Owner() : nullptr;
    };
    SceneObject* highest = nullptr;
    for (const Ref<SceneObject>& car : cars) {
        SceneObject* head = headOf(car.Get());
        if (head && head->Position().y > 0 && (!highest || head->Position().y > highest->Position().y)) highest = head;
    }
    if (highest && highest->Position().y > LevelHeight * 0.5f) {
        screen->FollowTransform(*highest);
        _timeUntilCameraTargetChange = HighHeadSeconds;
    }
    _timeUntilCameraTargetChange -= dt;
    if (_timeUntilCameraTargetChange > 0) return;
    _timeUntilCameraTargetChange = TargetSeconds;
    ++_cameraTarget;
    // A random side's head; the other side's when that car is gone.
    auto followTeam = [&](bool orOther) {
        int team = Random::Chance(0.5f) ? 1 : 2;
        SceneObject* head = headOf(GetCarByTeam(team));
        if (!head && orOther) {
            team = 3 - team;
            head = headOf(GetCarByTeam(team));
        }
        if (!head) return;
        screen->FollowTransform(*head);
        _cameraTarget = team;
    };
    const bool motorSports = mapScript && mapScript->theme == LevelTheme::MotorSports;
    if (IsBallGame(MatchSettings::Current().gameMode)) {
        if (_cameraTarget >= 2) _cameraTarget = 0;
        if (_cameraTarget == 0) {
            if (motorSports)
                followTeam(true);
            else
                screen->ViewWholeScene();
        } else if (_field) {
            if (SceneObject* ball = _field->Ball(); ball && ball->ActiveInHierarchy())
                screen->FollowTransform(*ball);
            else
                followTeam(false);
        }
        return;
    }
    if (_cameraTarget >= 3) _cameraTarget = 0;
    if (_cameraTarget == 0) {
        screen->ViewWholeScene();
    } else if (SceneObject* head = headOf(GetCarByTeam(_cameraTarget))) {
        screen->FollowTransform(*head);
    }
}

void BaseScene::OnPhysicsStep() {
    FrameCamera();
}

namespace {

/// Widens `extent` by the solid colliders of an active object and its active descendants, and by their triggers
/// too if asked; asked every physics step, so it makes no list of them.
void WidenByColliders(const SceneObject& object, std::optional<Rect>& extent, bool triggers) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        Collider* collider = ComponentCast<Collider>(component.get());
        if (!collider || SceneObject::IsGone(*collider) || (collider->IsTrigger() && !triggers)) continue;
        if (std::optional<Rect> bounds = collider->Bounds())
            extent = extent ? Rect{{std::min(extent->min.x, bounds->min.x), std::min(extent->min.y, bounds->min.y)},
                                   {std::max(extent->max.x, bounds->max.x), std::max(extent->max.y, bounds->max.y)}}
                            : *bounds;
    }
    for (const SceneObject* child : object.Children()) WidenByColliders(*child, extent, triggers);
}

void WidenBySolids(const SceneObject& object, std::optional<Rect>& extent) {
    WidenByColliders(object, extent, false);
}

/// The lowest edge the view keeps under a goal: a little under its foot, the lowest point of its frame and its
/// scoring trigger, wherever the goal's origin sits (a net's is the middle of its mouth, a court's on the sand).
float UnderGoal(const SceneObject& goal) {
    std::optional<Rect> extent;
    WidenByColliders(goal, extent, true);
    return extent ? extent->min.y - BelowGoalFoot : goal.Position().y - GoalHalfHeight;
}

}  // namespace

float BaseScene::NarrowestCarWidth() const {
    std::erase_if(_carWidths, [](const auto& entry) { return !entry.first; });
    float narrowest = 0;
    for (const Ref<SceneObject>& car : cars) {
        if (!car) continue;
        auto kept = std::find_if(_carWidths.begin(), _carWidths.end(),
                                 [&](const auto& entry) { return entry.first.Get() == car.Get(); });
        if (kept == _carWidths.end()) {
            // Wheel to wheel: the width of its colliders, once they stand in the world.
            std::optional<Rect> extent;
            WidenBySolids(*car, extent);
            if (!extent) continue;
            kept = _carWidths.emplace(_carWidths.end(), car, extent->Width());
        }
        const float width = kept->second;
        if (narrowest == 0 || width < narrowest) narrowest = width;
    }
    return narrowest > 0 ? narrowest : DesignCarWidth;
}

float BaseScene::WidestViewSize(float aspect) const {
    return CarsAcrossTheView * NarrowestCarWidth() / (2 * std::min(aspect, WidestLaidOutAspect));
}

void BaseScene::FrameCamera() {
    if (!_levelCamera) return;
    if (_field && _field->IsTrack()) {
        if (!haltCamera) FrameTrack();
        return;
    }
    if (haltCamera) return;
    constexpr float Far = 1'000'000;
    float minX = Far, maxX = -Far, minY = Far, maxY = -Far;
    auto widen = [&](Vec3 at, float margin, float below) {
        minX = std::min(minX, at.x - margin);
        maxX = std::max(maxX, at.x + margin);
        maxY = std::max(maxY, at.y + margin);
        minY = std::min(minY, at.y - margin - below);
    };
    float lowestCar = Far;
    for (const Ref<SceneObject>& car : cars) {
        if (!car) continue;
        SceneObject* body = car->Find("Body");
        const Vec3 at = (body ? *body : *car).Position();
        widen(at, 0, 50);
        lowestCar = std::min(lowestCar, at.y);
    }
    float leftGoal = 0, rightGoal = 0;
    MatchField* counter = _field.Get();
    if (counter) {
        if (SceneObject* ball = counter->Ball(); ball && ball->ActiveInHierarchy())
            widen(ball->Position(), BallMargin, 0);
        const auto& extra = counter->SpawnedSuddenDeathBalls();
        if (static_cast<int>(extra.size()) <= MaxFramedSuddenDeathBalls)
            for (const Ref<SceneObject>& ball : extra)
                if (ball) widen(ball->Position(), BallMargin, 0);
        if (SceneObject* blue = counter->BlueGoal()) {
            leftGoal = blue->Position().x;
            maxY = std::max(maxY, blue->Position().y + GoalHalfHeight);
            minY = std::min(minY, UnderGoal(*blue));
        }
        if (SceneObject* red = counter->RedGoal()) {
            rightGoal = red->Position().x;
            maxY = std::max(maxY, red->Position().y + GoalHalfHeight);
            minY = std::min(minY, UnderGoal(*red));
        }
        if (SceneObject* mark = counter->CameraLeftPosition(); mark && mark->Position().x < leftGoal)
            leftGoal = mark->Position().x;
        if (SceneObject* mark = counter->CameraRightPosition(); mark && mark->Position().x > rightGoal)
            rightGoal = mark->Position().x;
        if (SceneObject* cannon = counter->Cannon()) {
            const Vec3 at = cannon->Position();
            if (counter->CannonServing()) widen(at, 0, 0);
            maxY = std::min(maxY, at.y + CannonHeadroom);
        }
    }
    const float aspect = _levelCamera->Aspect();
    const float side = aspect <= 1.5f ? 100.f : 50.f, top = 15;
    // The view never reaches further than a margin beyond the goals.
    minX = std::max(minX, leftGoal - side);
    maxX = std::min(maxX, rightGoal + side);
    maxY += top;
    if (minX > maxX) return;  // nothing to frame
    // Big enough for what is framed, in the screen's own shape, but never so far out that the cars turn small: the
    // view is at most ten of the narrowest car wide, and a ball or a car beyond that leaves it for a moment.
    const float cap = CarsAcrossTheView * NarrowestCarWidth() / (2 * aspect);
    const float tall = std::abs(maxY - minY) / 2 + 20, wide = std::abs(maxX - minX) / (2 * aspect) + 20;
    const float size = std::min(std::max(tall, wide), cap);
    // A view taller than what it frames stands on the lowest of it and shows more of the stands above, not a slab
    // of earth below; the lowest car keeps the lower part of the screen under it, where the controls sit.
    SceneObject& camera = _levelCamera->Owner();
    float centreY = std::max((minY + maxY) / 2, minY + size);
    if (lowestCar < Far) centreY = std::min(centreY, lowestCar + size * (1 - 2 * GroundShare));
    const Vec3 target{(minX + maxX) / 2, centreY, camera.Position().z};
    const float step = Time::FixedDelta();
    camera.SetPosition(SmoothDamp(camera.Position(), target, _cameraVelocity, CameraSmoothTime, step));
    _levelCamera->orthographicSize =
        SmoothDamp(_levelCamera->orthographicSize, size, _cameraSizeVelocity, ZoomSmoothTime, step);
}

}  // namespace kelto

namespace kelto {

namespace {

bool FarJumpChallenge() {
    constexpr int FarJumpId = 12;
    if (MatchSettings::Current().gameMode != GameMode::FootballKoth) return false;
    const DailyKothChallenge* challenge = KothChallengeManager::Today();
    return challenge && challenge->id == FarJumpId;
}

}  // namespace

void BaseScene::FrameTrack() {
    if (!_track && _arenaObject)
        if (auto* builder = _arenaObject->GetInChildren<MatchTrack>()) _track = *builder;
    constexpr float Far = 1'000'000;
    constexpr float Ahead = 150, Stretch = 300, Lead = 50, SpawnBehind = 150;
    constexpr float MaxSize = 360, ZoomRate = 0.03f;
    constexpr float LeaderRoom = 60;          // units kept between the leader's middle and the view's right edge
    constexpr float RestingViewY = 0.5f;      // the view's middle over cars on the road
    constexpr float FarJumpHeadroom = 60;     // units kept over a car in the far jump's flight
    constexpr float FarJumpRiseLead = 0.4f;   // seconds of a rising car's climb the view grows ahead of it
    constexpr float FarJumpZoomTime = 0.15f;  // seconds
    const bool tablet = _levelCamera->Aspect() <= GameManager::TabletRatio;
    const bool mission = MatchSettings::Current().gameMode == GameMode::FootballMission;
    auto bodyOf = [](SceneObject& car) -> SceneObject& {
        SceneObject* body = car.Find("Body");
        return body ? *body : car;
    };
    SceneObject* leader = nullptr;
    float leaderX = -std::numeric_limits<float>::infinity();
    float front = -Far, back = -Far, maxY = -Far, minY = Far;
    for (const Ref<SceneObject>& car : cars) {
        if (!car) continue;
        const Vec3 at = bodyOf(*car).Position();
        if (at.x > leaderX) {
            leaderX = at.x;
            leader = &bodyOf(*car);
        }
        if (at.x > front) front = at.x + Ahead;
        back = front - Stretch;
        maxY = std::max(maxY, at.y);
        minY = std::min(minY, at.y);
    }
    if (!leader) return;
    const float d = maxDistanceBetweenPlayers;
    std::vector<Ref<SceneObject>> bringForward;
    for (const Ref<SceneObject>& car : cars) {
        if (!car) continue;
        const float x = bodyOf(*car).Position().x;
        if (x < back) back = x + (d - Stretch) > front ? x : front - (d - Stretch);
        const int player = car->Get<CarBehavior>() ? car->Get<CarBehavior>()->GetPlayer() : 1;
        const bool lagging = tablet ? x + (d - 80) < front : x + d < front;
        if (lagging && _field) _field->ScoreForPlayer(player == 1 ? 2 : 1, false, nullptr);
        if (tablet && mission && player != 1 && x < front - (d + 120)) bringForward.push_back(car);
    }
    if (SpawnCounterY > 10) SpawnCounterY = 0;
    const bool bringsBack = BringsCarsBack();
    const Rigidbody2D* leaderBody = leader->Get<Rigidbody2D>();
    for (const Ref<SceneObject>& car : bringForward) {
        if (!car || !bringsBack) continue;
        const float chase = Random::Range(1.1f, 1.3f) * (leaderBody ? leaderBody->Velocity().x : 0);
        const float vx = std::min(600.f, std::max(chase, static_cast<float>(Random::Range(200, 400))));
        const float vy = static_cast<float>(Random::Range(100, 150));
        CarOutOfBoundsWithNewSpawnPoint(*car, {back - SpawnBehind, SpawnCounterY * 25.f + 200, 0}, {vx, vy, 0}, false);
        ++SpawnCounterY;
    }
    SceneObject& camera = _levelCamera->Owner();
    const float cap = WidestViewSize(_levelCamera->Aspect());
    if (FarJumpChallenge()) {
        // The far jump is scored where the car comes down: the view keeps the road's level at its foot, where it
        // rests before the jump, and grows upwards with the flying car rather than rise away from the strip.
        // The foot is taken once, on the run-up: the width of a turning car would move it.
        if (!_farJumpViewFoot) _farJumpViewFoot = RestingViewY - cap;
        const float foot = *_farJumpViewFoot;
        const float rising = leaderBody ? std::max(0.f, leaderBody->Velocity().y) * FarJumpRiseLead : 0;
        const float size = std::clamp((maxY + FarJumpHeadroom + rising - foot) / 2, cap, MaxSize);
        const float step = Time::FixedDelta();
        _levelCamera->orthographicSize =
            SmoothDamp(_levelCamera->orthographicSize, size, _cameraSizeVelocity, FarJumpZoomTime, step);
        const Vec3 target{(front + back) / 2 + Lead, foot + _levelCamera->orthographicSize, camera.Position().z};
        camera.SetPosition(SmoothDamp(camera.Position(), target, _cameraVelocity, CameraSmoothTime, step));
        if (_track) _track->ExtendAhead(*leader);
        return;
    }
    const Vec3 target{(front + back) / 2 + Lead, std::max(0.f, std::min((maxY + minY) / 2, 100.f)) + RestingViewY,
                      camera.Position().z};
    Vec3 eased = SmoothDamp(camera.Position(), target, _cameraVelocity, CameraSmoothTime, Time::FixedDelta());
    const float spanX = back - front, spanY = maxY - minY;
    const float span = std::abs(spanX) >= std::abs(spanY) ? spanX : spanY;
    float size = _levelCamera->orthographicSize;
    size += ((MaxSize - size + std::abs(span)) * 0.5f - size) * ZoomRate;
    // As on a pitch, the cars stay at least a tenth of the view's width.
    _levelCamera->orthographicSize = std::min({size, MaxSize, cap});
    // The easing trails a car as fast as a blast throws it: the view never lets the leader reach its right edge,
    // and goes on at the leader's speed while it holds it there.
    const float reach = leaderX + LeaderRoom - _levelCamera->orthographicSize * _levelCamera->Aspect();
    if (eased.x < reach) {
        eased.x = reach;
        if (leaderBody) _cameraVelocity.x = std::max(_cameraVelocity.x, leaderBody->Velocity().x);
    }
    camera.SetPosition(eased);
    if (_track) _track->ExtendAhead(*leader);
}

}  // namespace kelto
