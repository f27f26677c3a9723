#include "ballgames/scene/football_scene.h"

#include "ballgames/balls/ball_explosion.h"
#include "ballgames/cannon/ball_launcher.h"
#include "ballgames/scene/score_counter.h"
#include "core/audio/audio_manager.h"
#include "core/game/player_settings.h"
#include "engine/assets/assets.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/arena/arena.h"
#include "match/scene/match_settings.h"

namespace kelto {
namespace {

constexpr int FootballMission = 4, FootballKoth = 5;
constexpr float QuickMatchSuddenDeath = 12;  // seconds of play
constexpr float AlarmAfter = 3;               // seconds after sudden death starts
constexpr float ClockAfterGoal = -10;
constexpr float FirstSuddenDeathBallDelay = 5;
constexpr float ForcedSuddenDeathInterval = 0.8f;
constexpr float ScoredBallBlast = 4500, ClearedBallBlast = 500;
constexpr float BlastDelay = 0.3f, MissionBlastDelay = 0.8f, BetweenBlasts = 0.1f;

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
    BaseScene::RestartRound();
    const MatchSettings& match = MatchSettings::Current();
    if (mapScript) {
        LoadCar(match.p1CarId, match.p1HelmetId, 1, match.p1AIOn, mapScript->SpawnPositionP1());
        LoadCar(match.p2CarId, match.p2HelmetId, 2, match.p2AIOn, mapScript->SpawnPositionP2());
    }
    HandleFootballSoundReset();
}

void FootballScene::HandleFootballSoundReset() {
    auto* audio = AudioManager::Instance();
    if (audio && mapScript) audio->ChangeMusicTo(mapScript->theme);
}

void FootballScene::OnFrame() {
    BaseScene::OnFrame();
    gameTime += Time::Delta();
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
    const float suddenDeathTime =
        MatchSettings::Current().gameMode == FootballMission ? MatchSettings::Current().suddenDeathTime : QuickMatchSuddenDeath;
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
        const int mode = MatchSettings::Current().gameMode;
        const bool plain = PlayerSettings().GetInt("SpecialBallsEnabled") == -1 && mode != FootballMission && mode != FootballKoth;
        SceneObject* ball = _scoreCounter->SpawnBall(plain ? BallType::Classic : BallType::SuddenDeath);
        _scoreCounter->SpawnedSuddenDeathBalls().emplace_back(ball);
    };
    if (_scoreCounter)
        if (BallLauncher* cannon = _scoreCounter->Launcher()) cannon->StartDelayedSuddenDeath(FirstSuddenDeathBallDelay);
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
    const int mode = MatchSettings::Current().gameMode;
    const float delay = mode == FootballMission || mode == FootballKoth ? MissionBlastDelay : BlastDelay;
    _explodeWithDelayRoutine.Stop();
    _explodeWithDelayRoutine = Start(ExplodeBallWithDelay(delay));
    PlayGoalSoundEffects();
    StartSlowMotion();
    Ref<FootballScene> self(*this);
    Invoke([self] { if (self && !self->Paused() && self->SlowMotionActive()) self->StopSlowMotion(); }, 1);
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
    const int length = MatchSettings::Current().matchLength;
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
    const int length = MatchSettings::Current().matchLength;
    if (_p1Goal) {
        _p1Goal = false;
        if (state.footballScore1 >= length) {
            player1Won = true;
            EndGame();
            PlayerScored.Raise(1, state.footballScore1, true);
        } else {
            player1Won = false;
            PlayerScored.Raise(1, state.footballScore1, false);
        }
    } else if (_p2Goal) {
        _p2Goal = false;
        if (state.footballScore2 >= length) {
            EndGame();
            PlayerScored.Raise(2, state.footballScore2, true);
        } else {
            PlayerScored.Raise(2, state.footballScore2, false);
        }
    }
}

void FootballScene::EndGame() {
    if (_scoreCounter) _scoreCounter->suddenDeathNow = false;
    MatchState::Current().gameEnded = true;
    BaseScene::EndGame();
}

void FootballScene::ReloadGameAfterGoal() {
    CleanOldBalls();
    GameStateChanged.Raise(GameStateEvent::GameStarted);
    MatchState::Current().gameStarted = true;
    RestartRound();
    if (_paused) Unpause();
    _explodeWithDelayRoutine.Stop();
    suddenDeathStarted = suddenDeathAlarmStarted = false;
    gameTime = 0;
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
    BaseScene::Retry();
    _explodeWithDelayRoutine.Stop();
    suddenDeathStarted = suddenDeathAlarmStarted = false;
    gameTime = 0;
}

void FootballScene::BallOutOfBounds() {
    if (_scoreCounter) _scoreCounter->RespawnBall();
}

void FootballScene::CarOutOfBounds(SceneObject& car) {
    if (!mapScript) return;
    const bool second = &car == GetCarByTeam(2);
    car.SetPosition(second ? mapScript->SpawnPositionP2() : mapScript->SpawnPositionP1());
}

}  // namespace kelto
