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
#include "engine/base/log.h"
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
#include "match/items/item_collection.h"
#include "match/ui/kelto_hud_script.h"
#include "progression/leaderboards/kelto_leaderboard_manager.h"
#include "progression/missions/kelto_mission_template.h"
#include "progression/missions/new_kelto_mission_manager.h"
#include "save/player_data_object.h"
#include "tournament/koth/koth_challenge_manager.h"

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

KeltoHudScript* Hud() {
    GameUI* ui = GameUI::Find();
    return ui ? ui->Hud() : nullptr;
}

FootballModeUI* Panel() {
    return World::FindObjectOfType<FootballModeUI>();
}

const KeltoMissionTemplate* CurrentMission() {
    auto* missions = NewKeltoMissionManager::Instance();
    return missions ? missions->GetCurrentMission() : nullptr;
}

const DailyKothChallenge* CurrentChallenge() {
    GameManager* game = GameManager::Instance();
    return game ? game->kothChallengeManager().GetKothChallenge() : nullptr;
}

bool GoalMenuShowing() {
    GameUI* ui = GameUI::Find();
    return ui && ui->GoalMenu && ui->GoalMenu->ActiveInHierarchy();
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
    itemsCollected = 0;
    MatchState& state = MatchState::Current();
    state.footballScore1 = state.footballScore2 = 0;
    state.gameEnded = false;
}

void FootballScene::RestartRound() {
    _reloadPending = false;
    spawnedEnemies = 0;
    car1dup = car2dup = nullptr;
    _length = 0;
    ClassicScene::RestartRound();
    if (Mode() == FootballMission) SetupMission();
    if (Mode() == FootballKoth) SetupKoth();
    HandleFootballSoundReset();
}

void FootballScene::ListenToItems() {
    ItemCollection* items = _scoreCounter ? _scoreCounter->itemCollection.Get() : nullptr;
    if (!items && _arenaObject) items = _arenaObject->GetInChildren<ItemCollection>();
    if (!items) return;
    Ref<FootballScene> self(*this);
    items->AddDelegate(this, [self] {
        if (self) self->CollectItem();
    });
}

void FootballScene::SetupMission() {
    const KeltoMissionTemplate* mission = CurrentMission();
    if (!mission || !_scoreCounter) return;
    ScoreCounter& counter = *_scoreCounter;
    MatchSettings& match = MatchSettings::Current();
    KeltoHudScript* hud = Hud();
    FootballModeUI* panel = Panel();
    for (const KeltoMissionSetting& rule : mission->MissionSettings()) {
        const std::string& parameter = rule.GetMissionSettingParameter();
        const int kind = static_cast<int>(rule.GetMissionSettingType());
        if (kind < 0 || kind >= MissionSettingTypeCount) {
            Log::Fault(fmt::format("mission {} has a rule of no known kind ({})", mission->MissionID(), kind));
            return;
        }
        try {
            switch (rule.GetMissionSettingType()) {
                case KeltoMissionSettingType::CollectItems:
                    counter.trophiesToCollect = MissionInt(parameter);
                    if (panel) panel->HideStarCompletely();
                    // The items of the earlier rounds still count.
                    if (hud) hud->SetCollectionAmount(itemsCollected, counter.trophiesToCollect);
                    ListenToItems();
                    break;
                case KeltoMissionSettingType::CarAmountP1_P2: {
                    const std::vector<std::string> parts = SplitMissionParameter(parameter);
                    if (parts.size() < 2) throw std::out_of_range("CarAmountP1_P2 needs two numbers");
                    XVsY(MissionInt(parts[0]), MissionInt(parts[1]));
                    break;
                }
                case KeltoMissionSettingType::SuddenDeathAfterXSeconds:
                    if (parameter == "0")
                        counter.suddenDeathNow = true;
                    else if (parameter == "-1")
                        counter.useSuddenDeath = false;
                    break;
                case KeltoMissionSettingType::EndAfterTime_PlayerToWin:
                    match.timer = MissionFloat(SplitMissionParameter(parameter).at(0));
                    if (panel) panel->HideStarCompletely();
                    if (hud) hud->usePulse = true;
                    break;
                case KeltoMissionSettingType::FallingIsDeath_ForBoth: counter.fallMeansLosing = true; break;
                case KeltoMissionSettingType::ScoreIsCollectable: match.scoreIsCollectable = true; break;
                case KeltoMissionSettingType::NoEnemy:
                    if (panel) panel->HideRedStars();
                    break;
                default: break;  // set before the match
            }
        } catch (const std::exception& error) {
            Log::Fault(fmt::format("mission {}: {}", mission->MissionID(), error.what()));
            return;
        }
    }
}

void FootballScene::SetupKoth() {
    if (!_scoreCounter) return;
    ScoreCounter& counter = *_scoreCounter;
    MatchSettings& match = MatchSettings::Current();
    counter.useSuddenDeath = counter.enemyScoreEnds = counter.scoreIsTime = counter.scoreIsLength = false;
    counter.fallMeansLosing = false;
    counter.trophiesToCollect = -1;
    KeltoHudScript* hud = Hud();
    if (hud) hud->usePulse = true;
    if (FootballModeUI* panel = Panel()) panel->HideStarCompletely();
    ListenToItems();
    const DailyKothChallenge* challenge = CurrentChallenge();
    if (!challenge) return;
    bool showCount = false;
    switch (challenge->id) {
        case 0: counter.scoreIsTime = counter.useSuddenDeath = true; break;
        case 1:
        case 9:
            match.timer = 60;
            showCount = true;
            break;
        case 2:
            showCount = true;
            counter.enemyScoreEnds = true;
            break;
        case 3:
            match.timer = 30;
            showCount = true;
            break;
        case 4:
            counter.scoreIsTime = true;
            match.timer = 30;
            counter.trophiesToCollect = 3;
            break;
        case 5:
        case 10: counter.scoreIsTime = counter.fallMeansLosing = true; break;
        case 6:
            counter.scoreIsTime = true;
            counter.trophiesToCollect = 20;
            break;
        case 7:
        case 12: counter.scoreIsLength = true; break;
        case 8: counter.scoreIsTime = true; break;
        case 11:
            counter.scoreIsTime = true;
            counter.trophiesToCollect = 6;
            break;
        case 13:
            counter.scoreIsTime = true;
            counter.scoreIsLength = false;
            break;
        default: break;
    }
    if (!hud) return;
    // What a reload keeps is what the counter shows.
    if (showCount) hud->SetCollectionAmount(itemsCollected);
    if (counter.trophiesToCollect > 0) hud->SetCollectionAmount(itemsCollected, counter.trophiesToCollect);
    if (counter.scoreIsTime) {
        if (counter.trophiesToCollect <= 0) hud->HideCollection();
        hud->usePulse = false;
    }
}

void FootballScene::CollectItem() {
    if (MatchState::Current().gameEnded || GoalMenuShowing()) return;
    if (Mode() != FootballMission && Mode() != FootballKoth) return;
    ++itemsCollected;
    const int wanted = _scoreCounter ? _scoreCounter->trophiesToCollect : -1;
    KeltoHudScript* hud = Hud();
    if (wanted <= 0) {
        if (hud) hud->SetCollectionAmount(itemsCollected);
        return;
    }
    if (hud) hud->SetCollectionAmount(itemsCollected, wanted);
    if (itemsCollected >= wanted && _scoreCounter) _scoreCounter->ScoreForPlayer(1, true, nullptr);
}

void FootballScene::HideTimer() {
    if (KeltoHudScript* hud = Hud()) hud->Hide();
}

bool FootballScene::isOutOfTime() const {
    const float timer = MatchSettings::Current().timer;
    return timer > 0 && Mode() == FootballMission && gameTime >= timer;
}

void FootballScene::MissionTimerStep() {
    const float timer = MatchSettings::Current().timer;
    if (KeltoHudScript* hud = Hud()) hud->UpdateTime(std::max(0.f, timer - _gameTimer), true);
    if (_gameTimer <= timer || !_scoreCounter) return;
    const KeltoMissionTemplate* mission = CurrentMission();
    if (!mission) return;
    // Each frame until the goal is handled; the counter takes only the first.
    for (const KeltoMissionSetting& rule : mission->MissionSettings()) {
        if (rule.GetMissionSettingType() != KeltoMissionSettingType::EndAfterTime_PlayerToWin) continue;
        const std::string& parameter = rule.GetMissionSettingParameter();
        const int winner = !parameter.empty() && parameter.back() == '1' ? 1 : 2;
        _scoreCounter->ScoreForPlayer(winner, true, nullptr);
    }
}

void FootballScene::KothTimerStep() {
    if (!_scoreCounter) return;
    const float timer = MatchSettings::Current().timer;
    const bool timed = Mode() == FootballKoth && timer > 0;
    if (!timed && !_scoreCounter->scoreIsTime) return;
    KeltoHudScript* hud = Hud();
    if (_scoreCounter->scoreIsTime) {
        if (hud) hud->UpdateTime(_gameTimer, false);
        return;
    }
    if (hud) hud->UpdateTime(std::max(0.f, timer - _gameTimer), true);
    if (_gameTimer > timer) _scoreCounter->ScoreForPlayer(1, true, nullptr);
}

void FootballScene::DistanceStep() {
    SceneObject* car = cars.empty() ? nullptr : cars.front().Get();
    SceneObject* body = car ? car->Find("Body") : nullptr;
    const float x = body ? body->Position().x : car ? car->Position().x : 0;
    _length = std::max(0.f, x);
    if (KeltoHudScript* hud = Hud()) hud->UpdateScore(fmt::format("{:.2f}", _length / 100));
}

void FootballScene::HandleFootballSoundReset() {
    auto* audio = AudioManager::Instance();
    if (audio && mapScript) audio->ChangeMusicTo(mapScript->theme);
}

void FootballScene::OnFrame() {
    BaseScene::OnFrame();
    gameTime += Time::Delta();
    if (_scoreCounter && _scoreCounter->useSuddenDeath && !SuddenDeathStep()) return;
    // The rules' clocks stand still while a goal is being shown and after the end.
    if (MatchState::Current().gameEnded || GoalMenuShowing()) return;
    if (Mode() == FootballMission && MatchSettings::Current().timer > 0) MissionTimerStep();
    SpawnExtraOpponents();
    KothTimerStep();
    if (_scoreCounter && _scoreCounter->scoreIsLength) DistanceStep();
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
    if (Mode() == FootballKoth) {
        HandleHitsFootballKoth();
        return;
    }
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
        // A flawless mission is lost with the first goal conceded.
        const GameManager* game = GameManager::Instance();
        const bool flawless = Mode() == FootballMission && game && game->foundFlawless;
        if (state.footballScore2 >= length || flawless) {
            EndGame();
            PlayerScored.Raise(2, state.footballScore2, Player2WinCounts());
        } else {
            ShowGoalBanner(2);
            PlayerScored.Raise(2, state.footballScore2, false);
        }
    }
}

void FootballScene::HandleHitsFootballKoth() {
    if (!_p1Goal && !_p2Goal) return;
    GameManager* game = GameManager::Instance();
    const DailyKothChallenge* challenge = CurrentChallenge();
    if (game && challenge) {
        PlayerDataObject& profile = game->PlayerData();
        KothChallengeManager& koth = game->kothChallengeManager();
        const int old = profile.currentKothScore;
        game->oldKothScore = old;
        int score = itemsCollected;
        if (challenge->ScoreIsLength())
            score = static_cast<int>(_length);
        else if (challenge->ScoreIsTime())
            score = static_cast<int>(_gameTimer * 100);
        const bool better = challenge->IsBetterThan(score, old);
        const int gained = challenge->GetStars(score) - challenge->GetStars(old);
        if (better && gained != 0 && !(profile.kothCoins && profile.kothTickets && profile.kothUpgradePoints)) {
            std::vector<bool*> open;
            if (!profile.kothTickets) open.push_back(&koth.AwardTickets);
            if (!profile.kothCoins) open.push_back(&koth.AwardCoins);
            if (!profile.kothUpgradePoints) open.push_back(&koth.AwardUpgradePoints);
            for (int star = 0; star < gained && !open.empty(); ++star) {
                const int pick = Random::Range(0, static_cast<int>(open.size()));
                *open[static_cast<size_t>(pick)] = true;
                open.erase(open.begin() + pick);
            }
        }
        if (old < 0 || better) {
            profile.currentKothScore = score;
            if (!profile.kothHighScores) profile.kothHighScores.emplace();
            auto& best = *profile.kothHighScores;
            const int32_t* stored = best.Find(challenge->id);
            if (!stored || challenge->IsBetterThan(score, *stored)) {
                best.Set(challenge->id, score);
                if (KeltoLeaderboardManager* board = game->GetLeaderBoard())
                    board->ReportScore(score, challenge->leaderboardIdAndroid);
            }
            game->SaveGame();
        }
    }
    EndGame();
    PlayerScored.Raise(1, MatchState::Current().footballScore1, true);
    _p1Goal = _p2Goal = false;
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

void FootballScene::PlayOnAfterGoal() {
    StopSlowMotion();
    if (MatchState::Current().gameEnded) return;
    if (GameUI* ui = GameUI::Find()) ui->HideGoalBanner();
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
    itemsCollected = 0;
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
