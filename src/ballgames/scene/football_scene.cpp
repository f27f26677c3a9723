#include "ballgames/scene/football_scene.h"

#include "ballgames/ui/football_mode_ui.h"

#include "ballgames/balls/ball_explosion.h"
#include "ballgames/cannon/ball_launcher.h"
#include "ballgames/scene/score_counter.h"
#include "ballgames/ui/football_mode_ui.h"
#include "core/audio/audio_manager.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/arena/arena.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"
#include "match/scene/match_settings.h"
#include "match/ui/game_ui.h"
#include "core/localization/localized_label.h"
#include "engine/ui/text.h"

namespace kelto {
namespace {

constexpr int FootballMission = 4, FootballKoth = 5;
constexpr float QuickMatchSuddenDeath = 12;  // seconds of play
constexpr float AlarmAfter = 3;              // seconds after sudden death starts
constexpr float ClockAfterGoal = -10;
constexpr float GoalBannerDelay = 0.25f;  // game seconds after the goal
constexpr Color BlueGoalColour = Color::Bytes(0x8c, 0xc4, 0xff), RedGoalColour = Color::Bytes(0xff, 0xa3, 0xa8);
constexpr float FirstSuddenDeathBallDelay = 5;
constexpr float ForcedSuddenDeathInterval = 0.8f;
constexpr float ScoredBallBlast = 4500, ClearedBallBlast = 500;
constexpr float BlastDelay = 0.3f, MissionBlastDelay = 0.8f, BetweenBlasts = 0.1f;
constexpr int BothSidesArena = 311, MovedCarArena = 315;  // opponents from both sides; a car moved, not replaced
constexpr float FreeRadius = 30;                          // units round a spawn point kept clear of cars and balls
constexpr int SearchColumns = 50, SearchRows = 4;
constexpr float SearchRetry = 0.3f;      // real seconds between searches while there is no room
constexpr float ExtraOpponentEvery = 5;  // seconds of play
constexpr int LowQuality = 0, MostDoublesOnLowQuality = 9, ManyDoubles = 11;

int Mode() {
    return static_cast<int>(MatchSettings::Current().gameMode);
}

bool LeavingLoses(int arena) {
    return arena == 309 || arena == 313 || arena == 324;
}

int PlayerOf(const SceneObject& car) {
    const auto* behavior = car.Get<CarBehavior>();
    if (behavior) return behavior->GetPlayer();
    return car.Name() == "Car1" ? 1 : 2;
}

}  // namespace

KELTO_COMPONENT(FootballScene);

void FootballScene::Describe(Type<FootballScene>& type) {
    type.Field("SuddenDeathBallInterval", &FootballScene::SuddenDeathBallInterval)
        .Field("maxNumberOfSuddenDeathBalls", &FootballScene::maxNumberOfSuddenDeathBalls)
        .Operation("ReloadGameAfterGoal", &FootballScene::ReloadGameAfterGoal)
        .Operation("CleanOldBalls", &FootballScene::CleanOldBalls)
        .Operation("BallOutOfBounds", &FootballScene::BallOutOfBounds);
}

void FootballScene::OnEnable() {
    MatchSettings::Current().demoMode = false;
    MatchState& state = MatchState::Current();
    state.footballScore1 = state.footballScore2 = 0;
    state.gameEnded = false;
}

void FootballScene::RestartRound() {
    _reloadPending = false;
    spawnedEnemies = 0;
    car1dup = car2dup = nullptr;
    ClassicScene::RestartRound();
    HandleFootballSoundReset();
}

void FootballScene::HandleFootballSoundReset() {
    auto* audio = AudioManager::Instance();
    if (audio && mapScript) audio->ChangeMusicTo(mapScript->theme);
}

void FootballScene::OnFrame() {
    BaseScene::OnFrame();
    gameTime += Time::Delta();
    SpawnExtraOpponents();
    if (_scoreCounter && _scoreCounter->useSuddenDeath && !SuddenDeathStep()) return;
}

bool FootballScene::SuddenDeathStep() {
    ScoreCounter& counter = *_scoreCounter;
    int live = 0;
    for (const Ref<SceneObject>& ball : counter.SpawnedSuddenDeathBalls())
        if (ball) ++live;
    if (live >= maxNumberOfSuddenDeathBalls) {
        StopSpawning();
        return true;
    }
    if (counter.suddenDeathNow) {
        if (!suddenDeathStarted) {
            BallLauncher* cannon = counter.Launcher();
            if (!cannon) return false;
            cannon->SpeedUpSuddenDeath();
            SuddenDeathBallInterval = ForcedSuddenDeathInterval;
            suddenDeathStarted = true;
            _spawning = Start(SpawnSuddenDeathBalls());
        }
        if (!suddenDeathAlarmStarted && gameTime > AlarmAfter) SoundAlarm();
        return true;
    }
    const float missionTime = MatchSettings::Current().suddenDeathTime;
    const float suddenDeathTime =
        Mode() == FootballMission && missionTime > 0 ? missionTime : QuickMatchSuddenDeath;
    if (gameTime > suddenDeathTime && !suddenDeathStarted) {
        suddenDeathStarted = true;
        _spawning = Start(SpawnSuddenDeathBalls());
    }
    if (gameTime > suddenDeathTime + AlarmAfter && !suddenDeathAlarmStarted) SoundAlarm();
    return true;
}

void FootballScene::SoundAlarm() {
    suddenDeathAlarmStarted = true;
    if (!_scoreCounter || !_scoreCounter->Launcher() || !_scoreCounter->Owner().ActiveInHierarchy()) return;
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("Sudden_Death_Counter", 1, 1, 0, false);
}

void FootballScene::StopSpawning() {
    _spawning.Stop();
    suddenDeathStarted = false;
}

Routine FootballScene::SpawnSuddenDeathBalls() {
    auto spawnOne = [this] {
        if (!_scoreCounter) return;
        const int mode = Mode();
        const bool plain =
            PlayerSettings().GetInt("SpecialBallsEnabled") == -1 && mode != FootballMission && mode != FootballKoth;
        SceneObject* ball = _scoreCounter->SpawnBall(plain ? BallType::Classic : BallType::SuddenDeath);
        _scoreCounter->SpawnedSuddenDeathBalls().emplace_back(ball);
    };
    if (_scoreCounter)
        if (BallLauncher* cannon = _scoreCounter->Launcher())
            cannon->StartDelayedSuddenDeath(FirstSuddenDeathBallDelay);
    co_await Seconds(FirstSuddenDeathBallDelay);
    if (suddenDeathStarted) spawnOne();
    while (suddenDeathStarted) {
        spawnOne();
        co_await Seconds(SuddenDeathBallInterval);
    }
}

void FootballScene::GoalScored(int player) {
    if (player == 1) _p1Goal = true;
    if (player == 2) _p2Goal = true;
    gameTime = ClockAfterGoal;
    suddenDeathStarted = suddenDeathAlarmStarted = false;
    const int mode = Mode();
    const float delay = mode == FootballMission || mode == FootballKoth ? MissionBlastDelay : BlastDelay;
    _explodeWithDelayRoutine.Stop();
    _explodeWithDelayRoutine = Start(ExplodeBallWithDelay(delay));
    PlayGoalSoundEffects();
    StartGoalSlowMotion();
}

void FootballScene::StartGoalSlowMotion() {
    StartSlowMotion();
    Ref<FootballScene> self(*this);
    Invoke(
        [self] {
            if (self && !self->Paused() && self->SlowMotionActive()) self->StopSlowMotion();
        },
        1);
}

Routine FootballScene::ExplodeBallWithDelay(float delay) {
    SceneObject* ball = _scoreCounter ? _scoreCounter->Ball() : nullptr;
    if (!ball || !ball->Get<BallExplosion>()) co_return;
    co_await Seconds(delay);
    if (!_scoreCounter || !_scoreCounter->Ball()) co_return;
    SceneObject& scored = *_scoreCounter->Ball();
    scored.Get<BallExplosion>()->Explode(ScoredBallBlast);
    scored.SetActive(false);
    if (SceneObject* hidden = _scoreCounter->BallHiddenPosition()) scored.SetPosition(hidden->Position());
    co_await Seconds(BetweenBlasts);
    if (!_scoreCounter) co_return;
    auto& balls = _scoreCounter->SpawnedSuddenDeathBalls();
    for (size_t i = 0; i < balls.size(); ++i) {
        if (!_scoreCounter) co_return;
        Ref<SceneObject>& entry = _scoreCounter->SpawnedSuddenDeathBalls()[i];
        if (!entry) continue;
        if (auto* blast = entry->Get<BallExplosion>()) blast->Explode(ClearedBallBlast);
        SceneObject::Destroy(*entry);
        entry = nullptr;
        co_await Seconds(BetweenBlasts);
    }
}

void FootballScene::PlayGoalSoundEffects() {
    auto* audio = AudioManager::Instance();
    if (!audio || !mapScript) return;
    const MatchState& state = MatchState::Current();
    const int length = MatchState::Current().matchLength;
    const bool decides = state.footballScore1 >= length || state.footballScore2 >= length;
    const char* horn = nullptr;
    switch (mapScript->theme) {
        case LevelTheme::Football:
        case LevelTheme::AmericanFootball: horn = decides ? "Goal_Horn" : "Goal_Horn_var2"; break;
        case LevelTheme::Icehockey: horn = "ice_hockey_goal_buzzer"; break;
        case LevelTheme::Basketball:
        case LevelTheme::StreetBasketball: horn = "GoalHornBasketBall"; break;
        default: break;
    }
    if (horn) audio->FXPlayOneShot(horn, 1, 1, 0, false);
    if (decides)
        audio->FXPlayOneShot("Crowd_Victory", 1, 1, 0, false);
    else
        audio->PlayRandomFXOneShot({"Crowd_Goal_01", "Crowd_Goal_02"}, 1, 1, 0);
}

void FootballScene::HandleHits() {
    const MatchState& state = MatchState::Current();
    const int length = MatchState::Current().matchLength;
    if (_p1Goal) {
        _p1Goal = false;
        if (state.footballScore1 >= length) {
            player1Won = true;
            EndGame();
            PlayerScored.Raise(1, state.footballScore1, true);
        } else {
            ShowGoalBanner(1);
            player1Won = false;
            PlayerScored.Raise(1, state.footballScore1, false);
        }
    } else if (_p2Goal) {
        _p2Goal = false;
        if (state.footballScore2 >= length) {
            EndGame();
            PlayerScored.Raise(2, state.footballScore2, Player2WinCounts());
        } else {
            ShowGoalBanner(2);
            PlayerScored.Raise(2, state.footballScore2, false);
        }
    }
}

void FootballScene::ShowGoalBanner(int player) {
    GameUI* ui = GameUI::Find();
    if (!ui) return;
    if (ui->panel1PControls) ui->panel1PControls->SetActive(false);
    if (ui->panel2PControls) ui->panel2PControls->SetActive(false);
    ui->blockBackButton = true;
    if (!ui->GoalMenu) return;
    if (SceneObject* text = ui->GoalMenu->Find("GoalText")) {
        if (auto* label = text->Get<Text>()) label->color = player == 1 ? BlueGoalColour : RedGoalColour;
        if (auto* label = text->Get<LocalizedLabel>()) {
            if (MatchSettings::Current().p2AIOn)
                label->SetKey(RandomGoalText(player));
            else
                label->SetKey(player == 1 ? "blue_scores" : "red_scores");
        }
    }
    Ref<GameUI> overlay(*ui);
    Invoke(
        [overlay] {
            if (overlay && overlay->GoalMenu && !MatchState::Current().gameEnded) overlay->GoalMenu->SetActive(true);
        },
        GoalBannerDelay);
}

std::string FootballScene::RandomGoalText(int player) const {
    const LevelTheme theme = mapScript ? mapScript->theme : LevelTheme::Football;
    std::vector<std::string> keys;
    if (player == 1) {
        keys = {"wow", "awesome", "blue_scores"};
        if (theme == LevelTheme::Football) keys.insert(keys.end(), {"nice_goal", "goal"});
        if (theme != LevelTheme::MotorSports) keys.push_back("great_shot");
    } else {
        keys = {"red_scores", "whoops"};
        if (theme == LevelTheme::Football) keys.push_back("goal");
    }
    return keys[Random::Range(0, static_cast<int>(keys.size()))];
}

void FootballScene::EndGame() {
    if (GameUI* ui = GameUI::Find()) ui->blockBackButton = true;
    if (_scoreCounter) _scoreCounter->suddenDeathNow = false;
    MatchState::Current().gameEnded = true;
    ClassicScene::EndGame();
}

void FootballScene::ReloadGameAfterGoal() {
    ReloadAfterGoal(true);
}

void FootballScene::ReloadAfterGoal(bool markStarted) {
    CleanOldBalls();
    GameStateChanged.Raise(GameStateEvent::GameStarted);
    // The start cleared the stars; the score of this game goes on.
    if (auto* panel = World::FindObjectOfType<FootballModeUI>()) panel->SetStarsBasedOnScore();
    if (markStarted) MatchState::Current().gameStarted = true;
    RestartRound();
    if (_paused) Unpause();
    _explodeWithDelayRoutine.Stop();
    suddenDeathStarted = suddenDeathAlarmStarted = false;
    gameTime = 0;
    if (GameUI* ui = GameUI::Find()) {
        ui->blockBackButton = false;
        if (ui->GoalMenu) ui->GoalMenu->SetActive(false);
    }
}

void FootballScene::CleanOldBalls() {
    _spawning.Stop();
    if (!_scoreCounter) return;
    if (BallLauncher* cannon = _scoreCounter->Launcher()) cannon->ClearQueue();
    for (Ref<SceneObject>& ball : _scoreCounter->SpawnedSuddenDeathBalls()) {
        if (ball) SceneObject::Destroy(*ball);
        ball = nullptr;
    }
}

void FootballScene::Retry() {
    MatchState::Current().gameEnded = false;
    player1Won = false;
    CleanOldBalls();
    suddenDeathStarted = false;
    ClassicScene::Retry();
    _explodeWithDelayRoutine.Stop();
    suddenDeathStarted = suddenDeathAlarmStarted = false;
    gameTime = 0;
}

void FootballScene::BallOutOfBounds() {
    if (_scoreCounter) _scoreCounter->RespawnBall();
}

void FootballScene::CarOutOfBounds(SceneObject& car) {
    if (!mapScript || car.IsDestroying()) return;
    // A car counts once: the first of its parts to leave takes it out of the match's list.
    if (std::find_if(cars.begin(), cars.end(), [&](const Ref<SceneObject>& c) { return c.Get() == &car; }) ==
        cars.end())
        return;
    const int player = PlayerOf(car);
    const bool ai = RespawnsAsComputer(car, player);
    if (_scoreCounter && _scoreCounter->fallMeansLosing && player == 1) {
        _scoreCounter->ScoreForPlayer(2, true, nullptr);
        spawnedEnemies = 0;
    }
    if (mapScript->id == BothSidesArena && player == 2) {
        const Vec3 at = Random::Chance(0.5f) ? mapScript->SpawnPositionP1() : mapScript->SpawnPositionP2();
        CarOutOfBoundsWithNewSpawnPoint(car, at, {}, false);
        return;
    }
    if (!_reloadPending && !MatchState::Current().gameEnded) Start(TryToSpawn(player, ai));
    RemoveCar(car, 0);
}

bool FootballScene::RespawnsAsComputer(const SceneObject& car, int player) const {
    const auto* behavior = car.Get<CarBehavior>();
    return behavior ? behavior->AIControlled()
                    : player == 1 ? MatchSettings::Current().p1AIOn
                                  : MatchSettings::Current().p2AIOn;
}

void FootballScene::CarOutOfBoundsWithNewSpawnPoint(SceneObject& car, Vec3 pos, Vec3 forceOnStart, bool moveCar) {
    if (!mapScript || car.IsDestroying()) return;
    // Only a pending reload or the match's end holds a car back: the next round brings fresh cars anyway.
    if (_reloadPending || MatchState::Current().gameEnded) return;
    const int player = PlayerOf(car);
    if (_scoreCounter && _scoreCounter->fallMeansLosing && player == 1 &&
        Mode() == FootballMission)
        _scoreCounter->ScoreForPlayer(2, true, nullptr);
    if (LeavingLoses(mapScript->id)) {
        if (_scoreCounter) _scoreCounter->ScoreForPlayer(2, true, nullptr);
        haltCamera = true;
    } else {
        const bool moved = mapScript->id == MovedCarArena && moveCar;
        Start(TryToSpawnAt(player, pos, forceOnStart, moved, moved ? Ref<SceneObject>(car) : Ref<SceneObject>()));
    }
    if (!moveCar) RemoveCar(car, 0);
}

std::optional<Vec3> FootballScene::GetSpawnPointForCar(Vec3 initialPoint, int player) const {
    auto free = [&](Vec3 at) {
        for (Collider* found : Physics2D::OverlapCircleAll(at.XY(), FreeRadius)) {
            if (found->IsTrigger()) continue;
            const SceneObject& what = found->Owner();
            if (what.HasTag("Football") || what.HasTag("UntaggedBall")) return false;
            for (const Ref<SceneObject>& car : cars)
                if (car && (&what == car.Get() || what.IsChildOf(*car))) return false;
        }
        return true;
    };
    if (free(initialPoint)) return initialPoint;
    if (player != 1 && player != 2) return std::nullopt;
    const float side = player == 1 ? 1.f : -1.f;
    for (int k = 0; k < SearchColumns; ++k) {
        const float step = 15 + 3.f * k;
        for (int row = 0; row < SearchRows; ++row) {
            const Vec3 at = initialPoint + Vec3{side * 15 * k, step * row, 0};
            if (free(at)) return at;
        }
    }
    return std::nullopt;
}

void FootballScene::ClearJumped(int player) {
    if (GameManager* game = GameManager::Instance()) (player == 1 ? game->Player1Jumped : game->Player2Jumped) = false;
}

SceneObject* FootballScene::LoadCarAtFreePoint(int player, bool ai, Vec3 from) {
    const std::optional<Vec3> at = GetSpawnPointForCar(from, player);
    if (!at) return nullptr;
    const MatchSettings& match = MatchSettings::Current();
    return LoadCar(player == 1 ? match.p1Car : match.p2Car, -1, player == 1 ? 1 : 2, ai, *at);
}

Routine FootballScene::TryToSpawn(int player, bool aiOn) {
    const MatchSettings& match = MatchSettings::Current();
    const bool ai = aiOn || (player == 1 ? match.p1AIOn : match.p2AIOn);
    const Vec3 from = player == 1 ? mapScript->SpawnPositionP1() : mapScript->SpawnPositionP2();
    std::optional<Vec3> at = GetSpawnPointForCar(from, player);
    while (!at) {
        co_await RealSeconds(SearchRetry);
        if (_reloadPending || MatchState::Current().gameEnded || !mapScript) co_return;
        at = GetSpawnPointForCar(from, player);
    }
    LoadCar(player == 1 ? match.p1Car : match.p2Car, -1, player == 1 ? 1 : 2, ai, *at);
    ClearJumped(player);
}

Routine FootballScene::TryToSpawnAt(int player, Vec3 pos, Vec3 forceOnStart, bool moveCar, Ref<SceneObject> oldCar) {
    const MatchSettings& match = MatchSettings::Current();
    std::optional<Vec3> at = GetSpawnPointForCar(pos, player);
    while (!at) {
        co_await RealSeconds(SearchRetry);
        if (_reloadPending || MatchState::Current().gameEnded) co_return;
        at = GetSpawnPointForCar(pos, player);
    }
    SceneObject* car = moveCar ? oldCar.Get() : nullptr;
    if (!car)
        car = LoadCar(player == 1 ? match.p1Car : match.p2Car, -1, player == 1 ? 1 : 2,
                      player == 1 ? match.p1AIOn : match.p2AIOn, *at);
    if (!car) co_return;
    for (auto* body : car->GetAllInChildren<Rigidbody2D>()) body->SetVelocity(forceOnStart.XY());
    ClearJumped(player);
    if (moveCar)
        if (auto* behavior = car->Get<CarBehavior>()) behavior->MoveCarTo(at->XY());
}

void FootballScene::RemoveCar(SceneObject& car, float) {
    std::erase_if(cars, [&](const Ref<SceneObject>& entry) { return !entry || entry.Get() == &car; });
    CarRemoved.Raise(car);
    if (auto* behavior = car.Get<CarBehavior>()) {
        MatchView::CarRemoved().Raise(*behavior);
        Component::Destroy(*behavior);  // no longer driven
    }
    Start(FadeOut(Ref<SceneObject>(car)));
}

Routine FootballScene::FadeOut(Ref<SceneObject> car) {
    for (float t = 1; car; t -= Time::Delta()) {
        if (t <= 0) {
            SceneObject::Destroy(*car);
            co_return;
        }
        for (auto* sprite : car->GetAllInChildren<SpriteRenderer>(true)) sprite->color.a = t;
        co_await NextFrame();
    }
}

void FootballScene::SpawnExtraOpponents() {
    if (!mapScript || !_scoreCounter || !_scoreCounter->fallMeansLosing) return;
    if (Mode() == FootballMission) return;
    const int due = static_cast<int>(_gameTimer / ExtraOpponentEvery);
    if (spawnedEnemies == due) return;
    ++spawnedEnemies;
    const bool ai = MatchSettings::Current().p2AIOn;
    LoadCarAtFreePoint(2, ai, mapScript->SpawnPositionP2());
    if (mapScript->id == BothSidesArena) LoadCarAtFreePoint(2, ai, mapScript->SpawnPositionP1());
}

void FootballScene::DuplicateCar(bool p1) {
    if (!mapScript) return;
    // A double is the computer's, and stays so: its driver comes with it.
    SceneObject* made =
        LoadCarAtFreePoint(p1 ? 1 : 2, true, p1 ? mapScript->SpawnPositionP1() : mapScript->SpawnPositionP2());
    if (!made) return;
    (p1 ? car1dup : car2dup) = *made;
}

void FootballScene::CreateCarDoubles() {
    DuplicateCar(true);
    DuplicateCar(false);
}

void FootballScene::XVsY(int x, int y) {
    for (int i = 1; i < x; ++i) DuplicateCar(true);
    for (int i = 1; i < y; ++i) DuplicateCar(false);
}

void FootballScene::XVsX(int x) {
    for (int i = 1; i < x; ++i) {
        DuplicateCar(true);
        DuplicateCar(false);
    }
}

void FootballScene::OneVsX(int x) {
    // Every device of this build draws at the full quality level; the cap is for the low one.
    constexpr int quality = 1;
    if (quality == LowQuality && x >= ManyDoubles) x = MostDoublesOnLowQuality;
    for (int i = 1; i < x; ++i) DuplicateCar(false);
}

void FootballScene::DestroyCarDoubles() {
    for (Ref<SceneObject>* double_ : {&car1dup, &car2dup}) {
        if (!*double_) continue;
        SceneObject& car = **double_;
        std::erase_if(cars, [&](const Ref<SceneObject>& entry) { return entry.Get() == &car; });
        SceneObject::Destroy(car);
        *double_ = nullptr;
    }
}

}  // namespace kelto
