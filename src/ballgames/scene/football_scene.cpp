/*
 * Runs a match of the football modes from goal to goal until one side wins, a mission rule decides
 * it or a challenge run ends. GoalScored only raises a flag and starts the blasts, sounds and slow
 * motion. HandleHits later takes the flag and either ends the match or shows the banner, after
 * which ReloadAfterGoal restarts the round or PlayOnAfterGoal carries on with the field as it is.
 * Two clocks run side by side: gameTime paces sudden death and is set back by a goal, while
 * _gameTimer drives the limits and time scores of missions and challenges. The rules themselves
 * are written to the ScoreCounter and MatchSettings at each round restart.
 */
#include "ballgames/scene/football_scene.h"

#include "ballgames/balls/ball_explosion.h"
#include "ballgames/props/ball_launcher.h"
#include "ballgames/scene/football_mode_ui.h"
#include "ballgames/scene/score_counter.h"
#include "core/audio/audio_manager.h"
#include "core/data/kelto_mission_template.h"
#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "core/game/player_settings.h"
#include "core/localization/localized_label.h"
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
#include "engine/ui/text.h"
#include "match/arena/arena.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"
#include "match/props/item_collection.h"
#include "match/scene/match_hooks.h"
#include "match/scene/match_state.h"
#include "match/ui/game_ui.h"
#include "match/ui/kelto_hud_script.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using enum GameMode;
// Stands in wherever a mission brings no positive sudden-death time of its own.
constexpr float QuickMatchSuddenDeath = 12;  // seconds of play
constexpr float AlarmAfter = 3;              // seconds after sudden death starts
// Set at a goal, so play that goes on without a reload has 22 seconds until a quick match's sudden
// death: 10 up to zero, then 12. A reload sets the clock to 0 instead.
constexpr float ClockAfterGoal = -10;
constexpr float GoalBannerDelay = 0.25f;  // game seconds after the goal
constexpr Color BlueGoalColour = Color::Bytes(0x8c, 0xc4, 0xff), RedGoalColour = Color::Bytes(0xff, 0xa3, 0xa8);
// The launcher and the spawning routine are both given this delay, which keeps them in step.
constexpr float FirstSuddenDeathBallDelay = 5;
constexpr float ForcedSuddenDeathInterval = 0.8f;
constexpr float ScoredBallBlast = 4500, ClearedBallBlast = 500;
constexpr float BlastDelay = 0.3f, MissionBlastDelay = 0.8f, BetweenBlasts = 0.1f;

GameMode Mode() {
    return MatchSettings::Current().gameMode;
}

// Null while there is no GameUI, so callers test the result before use.
KeltoHudScript* Hud() {
    GameUI* ui = GameUI::Find();
    return ui ? ui->Hud() : nullptr;
}

FootballModeUI* Panel() {
    return World::FindObjectOfType<FootballModeUI>();
}

const KeltoMissionTemplate* CurrentMission() {
    return MatchHooks::CurrentMission();
}

const DailyKothChallenge* CurrentChallenge() {
    return KothChallengeManager::Today();
}

bool GoalMenuShowing() {
    GameUI* ui = GameUI::Find();
    return ui && ui->GoalMenu && ui->GoalMenu->ActiveInHierarchy();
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

// The scores live in the shared MatchState, not in the scene, and would otherwise carry over from
// the match before.
void FootballScene::OnEnable() {
    MatchSettings::Current().demoMode = false;
    itemsCollected = 0;
    MatchState& state = MatchState::Current();
    state.footballScore1 = state.footballScore2 = 0;
    state.gameEnded = false;
}

// The rules go on after the base class has restarted the round, so they are written to the counter
// and arena that the restart leaves behind. The distance starts again at zero, but itemsCollected
// is kept on purpose of the rules: a collecting mission counts across rounds, and only Retry or
// enabling the scene clears it.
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

// The counter's own collection comes first and one found in the arena is the fallback; with
// neither, nothing is counted. The callback holds a Ref and tests it, so an item picked up after
// the scene is gone does nothing.
void FootballScene::ListenToItems() {
    ItemCollection* items = Counter() ? Counter()->itemCollection.Get() : nullptr;
    if (!items && _arenaObject) items = _arenaObject->GetInChildren<ItemCollection>();
    if (!items) return;
    Ref<FootballScene> self(*this);
    items->AddDelegate(this, [self] {
        if (self) self->CollectItem();
    });
}

ScoreCounter* FootballScene::Counter() const {
    return ScoreCounter::Of(*this);
}

// Turns the mission's rules into settings of the counter, the match and the HUD, in the order the
// mission lists them. A rule that can't be read is logged and ends the setup: the rules before it
// stay in force, those after it are not applied.
void FootballScene::SetupMission() {
    const KeltoMissionTemplate* mission = CurrentMission();
    if (!mission || !Counter()) return;
    ScoreCounter& counter = *Counter();
    MatchSettings& match = MatchSettings::Current();
    KeltoHudScript* hud = Hud();
    FootballModeUI* panel = Panel();
    for (const KeltoMissionSetting& rule : mission->MissionSettings()) {
        const std::string& parameter = rule.GetMissionSettingParameter();
        // The kind is checked as a plain number first, because a value outside the enum would
        // otherwise slip silently into the default case.
        const int kind = static_cast<int>(rule.GetMissionSettingType());
        if (kind < 0 || kind >= MissionSettingTypeCount) {
            Log::Fault(fmt::format("mission {} has a rule of no known kind ({})", mission->MissionID(), kind));
            return;
        }
        // The conversions and at(0) can throw on a malformed parameter. The catch sits inside the
        // loop but returns, so one bad rule also stops the ones behind it.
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
                // Only these two texts matter here: "0" forces sudden death at once and "-1" turns
                // it off. For other values SuddenDeathStep goes by the match's suddenDeathTime.
                case KeltoMissionSettingType::SuddenDeathAfterXSeconds:
                    if (parameter == "0")
                        counter.suddenDeathNow = true;
                    else if (parameter == "-1")
                        counter.useSuddenDeath = false;
                    break;
                // The first part is the time limit, and the parameter's last character names the
                // winner when MissionTimerStep finds the time used up. Parts of 30 and 1 give a
                // limit of 30 seconds that player 1 wins by lasting it out.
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

// Sets the rules of the day's challenge by its id. Three kinds of score come out of it: items
// collected, time played and distance driven. HandleHitsFootballKoth reads the score when the run
// ends.
void FootballScene::SetupKoth() {
    if (!Counter()) return;
    ScoreCounter& counter = *Counter();
    MatchSettings& match = MatchSettings::Current();
    // The rules are cleared before the switch because each case sets only what it needs; without
    // this a flag from an earlier setup would stay on.
    counter.useSuddenDeath = counter.enemyScoreEnds = counter.scoreIsTime = counter.scoreIsLength = false;
    counter.fallMeansLosing = false;
    // Zero or less means there is no target: CollectItem then counts without ending the run.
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
        // Here the time is the score and the items are the finish line: the twentieth item ends
        // the run, and the clock at that moment counts.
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
    // A run scored by time keeps the item counter only if it has a target to reach. Its clock
    // counts up, and the pulse switched on above goes off again.
    if (counter.scoreIsTime) {
        if (counter.trophiesToCollect <= 0) hud->HideCollection();
        hud->usePulse = false;
    }
}

// Items picked up while the goal banner shows or after the end are ignored, as the rule clocks
// stand still then too. Without a target the number is only shown; with one, reaching it is
// reported as a goal for player 1.
void FootballScene::CollectItem() {
    if (MatchState::Current().gameEnded || GoalMenuShowing()) return;
    if (Mode() != FootballMission && Mode() != FootballKoth) return;
    ++itemsCollected;
    const int wanted = Counter() ? Counter()->trophiesToCollect : -1;
    KeltoHudScript* hud = Hud();
    if (wanted <= 0) {
        if (hud) hud->SetCollectionAmount(itemsCollected);
        return;
    }
    if (hud) hud->SetCollectionAmount(itemsCollected, wanted);
    // With a target of 3, the third item scores. The comparison is "at least", so a count that is
    // already past the target still gets through.
    if (itemsCollected >= wanted && Counter()) Counter()->ScoreForPlayer(1, true, nullptr);
}

void FootballScene::HideTimer() {
    if (KeltoHudScript* hud = Hud()) hud->Hide();
}

// A timer of zero or less means no limit, and modes other than the mission never run out of time
// here.
bool FootballScene::isOutOfTime() const {
    const float timer = MatchSettings::Current().timer;
    return timer > 0 && Mode() == FootballMission && gameTime >= timer;
}

// OnFrame calls this only with a positive timer. The display is held at zero, and the time counts
// as used up only once the clock is past the limit, not when it equals it.
void FootballScene::MissionTimerStep() {
    const float timer = MatchSettings::Current().timer;
    if (KeltoHudScript* hud = Hud()) hud->UpdateTime(std::max(0.f, timer - _gameTimer), true);
    if (_gameTimer <= timer || !Counter()) return;
    const KeltoMissionTemplate* mission = CurrentMission();
    if (!mission) return;
    // Each frame until the goal is handled; the counter takes only the first.
    for (const KeltoMissionSetting& rule : mission->MissionSettings()) {
        if (rule.GetMissionSettingType() != KeltoMissionSettingType::EndAfterTime_PlayerToWin) continue;
        const std::string& parameter = rule.GetMissionSettingParameter();
        // Only the last character is looked at: "1" gives the win to player 1, and anything else,
        // or an empty parameter, to player 2.
        const int winner = !parameter.empty() && parameter.back() == '1' ? 1 : 2;
        Counter()->ScoreForPlayer(winner, true, nullptr);
    }
}

// Called in every mode, so it first leaves unless a challenge has a limit or the counter scores by
// time. A run scored by time shows its clock counting up; the others count down, so 45.5 seconds
// into a limit of 60 the HUD gets 14.5.
void FootballScene::KothTimerStep() {
    if (!Counter()) return;
    const float timer = MatchSettings::Current().timer;
    const bool timed = Mode() == FootballKoth && timer > 0;
    if (!timed && !Counter()->scoreIsTime) return;
    KeltoHudScript* hud = Hud();
    if (Counter()->scoreIsTime) {
        if (hud) hud->UpdateTime(_gameTimer, false);
        return;
    }
    if (hud) hud->UpdateTime(std::max(0.f, timer - _gameTimer), true);
    // Running out of time is reported as a goal for player 1, since a goal of either side is what
    // ends a challenge run.
    if (_gameTimer > timer) Counter()->ScoreForPlayer(1, true, nullptr);
}

// Takes the x position of the first car's "Body", of the car itself if it has none, and 0 without
// a car. It is the present position and not the furthest one, so driving back lowers it, and left
// of the origin it stays 0. A length of 1234 is shown as 12.34.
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

// Sudden death is stepped before the check for a goal or the end, so gameTime and the ball count
// go on during both. A false from SuddenDeathStep skips the rest of the frame, which holds the
// rule clocks' steps back until the launcher is there.
void FootballScene::OnFrame() {
    BaseScene::OnFrame();
    gameTime += Time::Delta();
    if (Counter() && Counter()->useSuddenDeath && !SuddenDeathStep()) return;
    // The rules' clocks stand still while a goal is being shown and after the end.
    if (MatchState::Current().gameEnded || GoalMenuShowing()) return;
    if (Mode() == FootballMission && MatchSettings::Current().timer > 0) MissionTimerStep();
    SpawnExtraOpponents();
    KothTimerStep();
    if (Counter() && Counter()->scoreIsLength) DistanceStep();
}

// Returns false only while forced sudden death still lacks its launcher; the next frame tries
// again. Balls are counted one by one because the list keeps empty entries for those already
// destroyed, so its size says nothing about how many are in play.
bool FootballScene::SuddenDeathStep() {
    ScoreCounter& counter = *Counter();
    int live = 0;
    for (const Ref<SceneObject>& ball : counter.SpawnedSuddenDeathBalls())
        if (ball) ++live;
    // A full field stops the routine and clears suddenDeathStarted. Once a ball is gone and the
    // time is still past, the code below starts the routine afresh, with its first delay again.
    if (live >= maxNumberOfSuddenDeathBalls) {
        StopSpawning();
        return true;
    }
    if (counter.suddenDeathNow) {
        if (!suddenDeathStarted) {
            BallLauncher* cannon = counter.Launcher();
            if (!cannon) return false;
            cannon->SpeedUpSuddenDeath();
            // Set before the routine starts, which reads the interval anew at each wait.
            SuddenDeathBallInterval = ForcedSuddenDeathInterval;
            suddenDeathStarted = true;
            _spawning = Start(SpawnSuddenDeathBalls());
        }
        if (!suddenDeathAlarmStarted && gameTime > AlarmAfter) SoundAlarm();
        return true;
    }
    const float missionTime = MatchSettings::Current().suddenDeathTime;
    const float suddenDeathTime = Mode() == FootballMission && missionTime > 0 ? missionTime : QuickMatchSuddenDeath;
    // In a quick match sudden death starts just after 12 seconds, the alarm sounds after 15 and
    // the first balls drop at about 17, so the alarm comes ahead of them.
    if (gameTime > suddenDeathTime && !suddenDeathStarted) {
        suddenDeathStarted = true;
        _spawning = Start(SpawnSuddenDeathBalls());
    }
    if (gameTime > suddenDeathTime + AlarmAfter && !suddenDeathAlarmStarted) SoundAlarm();
    return true;
}

// The flag is set before the checks, so a missing launcher or audio manager drops the sound
// instead of having it tried again each frame.
void FootballScene::SoundAlarm() {
    suddenDeathAlarmStarted = true;
    if (!Counter() || !Counter()->Launcher() || !Counter()->Owner().ActiveInHierarchy()) return;
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("Sudden_Death_Counter", 1, 1, 0, false);
}

// Clearing suddenDeathStarted is what lets SuddenDeathStep start the routine again later. The
// alarm's flag is left alone, so a restart in the same round doesn't sound it twice.
void FootballScene::StopSpawning() {
    _spawning.Stop();
    suddenDeathStarted = false;
}

// Waits, then spawns for as long as suddenDeathStarted holds; clearing that flag ends the loop
// after its current wait. One ball is spawned before the loop and another on entering it, so two
// come together after the first delay and single ones at each interval after that.
Routine FootballScene::SpawnSuddenDeathBalls() {
    auto spawnOne = [this] {
        if (!Counter()) return;
        const GameMode mode = Mode();
        // The player's setting of -1 swaps in classic balls, but missions and challenges keep the
        // sudden-death ball whatever the setting.
        const bool plain =
            PlayerSettings().GetInt("SpecialBallsEnabled") == -1 && mode != FootballMission && mode != FootballKoth;
        SceneObject* ball = Counter()->SpawnBall(plain ? BallType::Classic : BallType::SuddenDeath);
        Counter()->SpawnedSuddenDeathBalls().emplace_back(ball);
    };
    if (Counter())
        if (BallLauncher* cannon = Counter()->Launcher())
            cannon->StartDelayedSuddenDeath(FirstSuddenDeathBallDelay);
    co_await Seconds(FirstSuddenDeathBallDelay);
    if (suddenDeathStarted) spawnOne();
    while (suddenDeathStarted) {
        spawnOne();
        co_await Seconds(SuddenDeathBallInterval);
    }
}

// Called when a goal falls; it decides nothing itself but leaves a flag for HandleHits. Blasts
// still running from an earlier goal are stopped first, so two routines never work through the
// same balls.
void FootballScene::GoalScored(int player) {
    if (player == 1) _p1Goal = true;
    if (player == 2) _p2Goal = true;
    gameTime = ClockAfterGoal;
    suddenDeathStarted = suddenDeathAlarmStarted = false;
    const GameMode mode = Mode();
    const float delay = mode == FootballMission || mode == FootballKoth ? MissionBlastDelay : BlastDelay;
    _explodeWithDelayRoutine.Stop();
    _explodeWithDelayRoutine = Start(ExplodeBallWithDelay(delay));
    PlayGoalSoundEffects();
    StartGoalSlowMotion();
}

// The delayed stop does nothing if the scene is gone or paused, or if slow motion has ended
// already, as it does when PlayOnAfterGoal comes first.
void FootballScene::StartGoalSlowMotion() {
    StartSlowMotion();
    Ref<FootballScene> self(*this);
    Invoke(
        [self] {
            if (self && !self->Paused() && self->SlowMotionActive()) self->StopSlowMotion();
        },
        1);
}

// Blows up the scored ball, hides it and moves it to its hidden place, then destroys the
// sudden-death balls one after another. The scored ball is reused and so only deactivated. The
// counter is looked up again after the waits, since it may have gone in the meantime.
Routine FootballScene::ExplodeBallWithDelay(float delay) {
    SceneObject* ball = Counter() ? Counter()->Ball() : nullptr;
    if (!ball || !ball->Get<BallExplosion>()) co_return;
    co_await Seconds(delay);
    if (!Counter() || !Counter()->Ball()) co_return;
    SceneObject& scored = *Counter()->Ball();
    scored.Get<BallExplosion>()->Explode(ScoredBallBlast);
    scored.SetActive(false);
    if (SceneObject* hidden = Counter()->BallHiddenPosition()) scored.SetPosition(hidden->Position());
    co_await Seconds(BetweenBlasts);
    if (!Counter()) co_return;
    auto& balls = Counter()->SpawnedSuddenDeathBalls();
    // Goes by index because balls may be added during the wait, and a growing vector moves its
    // elements; an iterator or reference kept across the wait would dangle.
    for (size_t i = 0; i < balls.size(); ++i) {
        if (!Counter()) co_return;
        Ref<SceneObject>& entry = Counter()->SpawnedSuddenDeathBalls()[i];
        if (!entry) continue;
        if (auto* blast = entry->Get<BallExplosion>()) blast->Explode(ClearedBallBlast);
        SceneObject::Destroy(*entry);
        entry = nullptr;
        co_await Seconds(BetweenBlasts);
    }
}

// In a match to 3, a score of 3 to 1 brings the deciding horn and the victory crowd, while 2 to 1
// brings the variant horn and a random goal cheer. Only the football themes have two horns; a
// theme without one still gets the crowd.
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

// Takes the flags left by GoalScored, one a call and player 1's first. The match is ended before
// PlayerScored is raised, so listeners to a deciding goal already find gameEnded set.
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

// Either side's goal ends a run, and listeners always hear it as a win of player 1. The score is
// the one handed to EndKothRunWithScore if there is one, then the length, the time in hundredths
// or the items, depending on the challenge: 12.5 seconds score 1250.
void FootballScene::HandleHitsFootballKoth() {
    if (!_p1Goal && !_p2Goal) return;
    GameManager* game = GameManager::Instance();
    const DailyKothChallenge* challenge = CurrentChallenge();
    if (game && challenge) {
        int score = itemsCollected;
        if (_scoreOfEndedRun)
            score = *_scoreOfEndedRun;
        else if (challenge->ScoreIsLength())
            score = static_cast<int>(_length);
        else if (challenge->ScoreIsTime())
            score = static_cast<int>(_gameTimer * 100);
        game->kothChallengeManager().EndRun(score, game->matchSettings.p1Car);
    }
    EndGame();
    PlayerScored.Raise(1, MatchState::Current().footballScore1, true);
    _p1Goal = _p2Goal = false;
    // Cleared so that the next run is scored by its own result.
    _scoreOfEndedRun.reset();
}

// Ends the run with a given score by raising the same flag as a goal; the run closes at the next
// HandleHits. Returns false and changes nothing outside a challenge, after the end or when there
// is no challenge today.
bool FootballScene::EndKothRunWithScore(int score) {
    if (Mode() != FootballKoth || MatchState::Current().gameEnded || !CurrentChallenge()) return false;
    _scoreOfEndedRun = score;
    _p1Goal = true;
    return true;
}

// The controls and the back button go at once, the banner follows a moment later. ReloadAfterGoal
// gives the back button free again.
void FootballScene::ShowGoalBanner(int player) {
    GameUI* ui = GameUI::Find();
    if (!ui) return;
    if (ui->panel1PControls) ui->panel1PControls->SetActive(false);
    if (ui->panel2PControls) ui->panel2PControls->SetActive(false);
    ui->blockBackButton = true;
    if (!ui->GoalMenu) return;
    if (SceneObject* text = ui->GoalMenu->Find("GoalText")) {
        if (auto* label = text->Get<Text>()) label->color = player == 1 ? BlueGoalColour : RedGoalColour;
        if (auto* label = text->Get<LocalizedLabel>()) label->SetKey(RandomGoalText(player));
    }
    Ref<GameUI> overlay(*ui);
    // The match may end within the delay. EndGame has closed the banner by then, and the check
    // keeps it from opening over the result.
    Invoke(
        [overlay] {
            if (overlay && overlay->GoalMenu && !MatchState::Current().gameEnded) overlay->GoalMenu->SetActive(true);
        },
        GoalBannerDelay);
}

// Returns text keys, at least two for every theme and player, which RandomGoalText relies on.
// Player 1 on a football theme chooses from five, on motor sports from two.
std::vector<std::string> GoalCries(int player, LevelTheme theme, bool againstComputer) {
    if (player == 2 && againstComputer) {
        std::vector<std::string> keys{"whoops", "oh_no"};
        if (theme == LevelTheme::Football) keys.push_back("goal");
        return keys;
    }
    std::vector<std::string> keys{"wow", "awesome"};
    if (theme == LevelTheme::Football || theme == LevelTheme::Icehockey) keys.insert(keys.end(), {"nice_goal", "goal"});
    if (theme != LevelTheme::MotorSports) keys.push_back("great_shot");
    return keys;
}

std::string FootballScene::RandomGoalText(int player) {
    const LevelTheme theme = mapScript ? mapScript->theme : LevelTheme::Football;
    std::vector<std::string> keys = GoalCries(player, theme, MatchSettings::Current().p2AIOn);
    // Dropping the last text prevents the same one twice running; the size check makes sure
    // something is left to choose.
    if (keys.size() > 1) std::erase(keys, _lastPraise);
    _lastPraise = keys[Random::Range(0, static_cast<int>(keys.size()))];
    return _lastPraise;
}

MatchResult FootballScene::BuildResult() const {
    MatchResult result = BaseScene::BuildResult();
    const MatchState& state = MatchState::Current();
    result.score1 = state.footballScore1;
    result.score2 = state.footballScore2;
    result.player1Won = player1Won;
    // A challenge has no winner and reports 0.
    result.winner = result.mode == GameMode::FootballKoth ? 0 : player1Won ? 1 : 2;
    if (result.mode == GameMode::FootballMission)
        if (const KeltoMissionTemplate* mission = MatchHooks::CurrentMission())
                result.missionId = mission->MissionID();
    if (result.mode == GameMode::FootballKoth)
        if (const DailyKothChallenge* challenge = CurrentChallenge()) result.kothChallengeId = challenge->id;
    if (result.mode == GameMode::Tournament)
        if (const GameManager* game = GameManager::Instance(); game && game->HasProfile())
            result.tournamentRound = game->PlayerData().tournamentRound;
    result.items = itemsCollected;
    result.distance = _length;
    result.time = _gameTimer;
    if (result.mode == GameMode::Football || result.mode == GameMode::FootballMission) {
        // The higher amount needs both a full score and a computer opponent; beating a second
        // human pays the base amount. The reward multiplier applies to either.
        const bool beatTheComputer = state.footballScore1 >= state.matchLength && result.p2Computer;
        result.coins = (beatTheComputer ? BaseCoinsWon : BaseCoins) * GameManager::GetRewardMultiplier();
    }
    return result;
}

void FootballScene::EndGame() {
    if (GameUI* ui = GameUI::Find()) {
        ui->blockBackButton = true;
        // A goal's banner still up from the goal before goes with the match: the result alone stands.
        if (ui->GoalMenu) ui->GoalMenu->SetActive(false);
    }
    // SuddenDeathStep goes on running after the end, and a flag left set would let it start forced
    // balls again.
    if (Counter()) Counter()->suddenDeathNow = false;
    // Set before the base class ends the game, so whatever that triggers already sees the match as
    // over.
    MatchState::Current().gameEnded = true;
    ClassicScene::EndGame();
}

void FootballScene::ReloadGameAfterGoal() {
    ReloadAfterGoal(true);
}

// Starts the next round of the same match: goals and collected items stay, balls and clocks begin
// anew. The back button and the banner are put right last.
void FootballScene::ReloadAfterGoal(bool markStarted) {
    CleanOldBalls();
    AnnounceGameStarted();
    // The start cleared the stars; the score of this game goes on.
    if (auto* panel = World::FindObjectOfType<FootballModeUI>()) panel->SetStarsBasedOnScore();
    if (markStarted) MatchState::Current().gameStarted = true;
    RestartRound();
    if (_paused) Unpause();
    // A blast routine still waiting would look up the counter's ball anew and blow up the one of
    // the new round.
    _explodeWithDelayRoutine.Stop();
    suddenDeathStarted = suddenDeathAlarmStarted = false;
    gameTime = 0;
    if (GameUI* ui = GameUI::Find()) {
        ui->blockBackButton = false;
        if (ui->GoalMenu) ui->GoalMenu->SetActive(false);
    }
}

// Carries on without restarting the round. gameTime is left running from where the goal set it, so
// sudden death comes later than after a reload. Slow motion is ended even when the match is over.
void FootballScene::PlayOnAfterGoal() {
    StopSlowMotion();
    if (MatchState::Current().gameEnded) return;
    if (GameUI* ui = GameUI::Find()) ui->HideGoalBanner();
}

// The routine is stopped first so that it can't add a ball behind the clearing. suddenDeathStarted
// is left to the caller, and the timed start in SuddenDeathStep waits until it is cleared.
void FootballScene::CleanOldBalls() {
    _spawning.Stop();
    if (!Counter()) return;
    if (BallLauncher* cannon = Counter()->Launcher()) cannon->ClearQueue();
    for (Ref<SceneObject>& ball : Counter()->SpawnedSuddenDeathBalls()) {
        if (ball) SceneObject::Destroy(*ball);
        ball = nullptr;
    }
}

// Starts the whole match over, so unlike a reload after a goal it also drops the collected items.
// They and gameEnded are cleared before the base class's retry, which therefore sets up from a
// clean state.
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
    if (Counter()) Counter()->RespawnBall();
}

}  // namespace kelto
