/*
 * Carries a goal from its trigger to the score, the scene and the next serve. OnStart wires the
 * goal triggers to this counter and makes the first ball; a goal then enters ScoreForPlayer, which
 * asks GoalTakenByRules first, counts, and leaves the next serve and the round's follow-up to
 * delayed calls. The flag ballSpawned is the latch of that cycle: a counted goal lowers it and a
 * serve raises it, so one ball scores once. The scores live in the shared MatchState, and
 * currentBall is shared by all counters.
 */
#include "ballgames/scene/score_counter.h"

#include "ballgames/balls/ball_explosion.h"
#include "ballgames/balls/last_toucher_ball.h"
#include "ballgames/balls/match_settings_manager.h"
#include "ballgames/goals/football_goal.h"
#include "ballgames/props/ball_launcher.h"
#include "ballgames/scene/football_scene.h"
#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "core/game/player_settings.h"
#include "core/scenes/loader.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/props/item_collection.h"
#include "match/scene/match_hooks.h"
#include "match/scene/match_state.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using enum GameMode;
// Share of first balls that are beach balls when no override is set; OnStart turns it into a
// threshold of 100 - 15 = 85 for its draw.
constexpr int BeachBallPercent = 15;
constexpr float ContinuousSlowMotion = 1.1f, ReloadDelay = 2, StopRecordingDelay = 0.1f;  // game seconds
constexpr int TopDifficulty = 30, FloorOfHardDifficulties = 10;
constexpr float ScoredBallBlast = 4500;
// Challenges whose goals the counter treats apart.
constexpr int ScoreFast = 4, ReachCheckpoints = 11, FinishFastWatchOut = 13;

GameMode ModeOf(const MatchSettings& match) {
    return match.gameMode;
}

// The modes in which continuous play may replace the reload after a goal; missions and
// king-of-the-hill runs stay outside.
bool IsFootballFamilyPlay(GameMode mode) {
    return mode == Football || mode == SecretSoccer || mode == Tournament;
}

}  // namespace

KELTO_ENUM(KeltoType, Football, Icehockey, AmericanFootball, Golf, Basketball, StreetBasketball, MotorSports,
           Volleyball);
KELTO_COMPONENT(ScoreCounter);

void ScoreCounter::Describe(Type<ScoreCounter>& type) {
    type.Field("redGoal", &ScoreCounter::redGoal)
        .Field("blueGoal", &ScoreCounter::blueGoal)
        .Field("cameraLeftPosition", &ScoreCounter::cameraLeftPosition)
        .Field("cameraRightPosition", &ScoreCounter::cameraRightPosition)
        .Field("ballSpawn", &ScoreCounter::ballSpawn, Required)
        .Field("ballHiddenPosition", &ScoreCounter::ballHiddenPosition)
        .Field("ballRespawnTime", &ScoreCounter::ballRespawnTime)
        .Field("ballLauncher", &ScoreCounter::ballLauncher)
        .Field("overrideBallWithThis", &ScoreCounter::overrideBallWithThis)
        .Field("overrideBall", &ScoreCounter::overrideBall)
        .Field("useSuddenDeath", &ScoreCounter::useSuddenDeath)
        .Field("suddenDeathNow", &ScoreCounter::suddenDeathNow)
        .Field("keltoType", &ScoreCounter::keltoType)
        .Field("fallMeansLosing", &ScoreCounter::fallMeansLosing)
        .Field("scoreIsTime", &ScoreCounter::scoreIsTime)
        .Field("enemyScoreEnds", &ScoreCounter::enemyScoreEnds)
        .Field("trophiesToCollect", &ScoreCounter::trophiesToCollect)
        .Field("scoreIsLength", &ScoreCounter::scoreIsLength)
        .Field("itemCollection", &ScoreCounter::itemCollection)
        .Operation("RespawnBall", &ScoreCounter::RespawnBall)
        .Operation("UseSpecialBall", &ScoreCounter::UseSpecialBallNamed)
        .Operation("ReloadGameAfterGoal", &ScoreCounter::ReloadGameAfterGoal)
        .Operation("PlayOnAfterGoal", &ScoreCounter::PlayOnAfterGoal);
}

// Static, so it answers for whichever counter last took or served a match ball, while Ball() stays
// with its own counter. SpawnBall on its own does not change it.
SceneObject* ScoreCounter::getBall() {
    return currentBall.Get();
}

// An arena without a cannon gives null here, so callers test the result before they queue or ask
// anything.
BallLauncher* ScoreCounter::Launcher() const {
    return ballLauncher ? ballLauncher->Get<BallLauncher>() : nullptr;
}

ScoreCounter* ScoreCounter::Of(const BaseScene& scene) {
    // Asked several times a frame: through the casts' table rather than a search of the class tree.
    return ComponentCast<ScoreCounter>(scene.Field());
}

SceneObject* ScoreCounter::Cannon() const {
    BallLauncher* cannon = Launcher();
    return cannon ? &cannon->Owner() : nullptr;
}

bool ScoreCounter::CannonServing() const {
    const BallLauncher* cannon = Launcher();
    return cannon && (cannon->HasBalls() || cannon->DelayedStarted());
}

// Without a cannon there is no launch to wait for, so the ball counts as launched; CannonServing
// answers false in the same case.
bool ScoreCounter::BallLaunched() const {
    const BallLauncher* cannon = Launcher();
    return cannon ? cannon->BallLaunched() : true;
}

// 0 stands for no player: there is no match ball, or it carries no record of its touches.
int ScoreCounter::BallLastTouchedPlayer() const {
    const SceneObject* served = ball.Get();
    const LastToucherBall* owned = served ? served->Get<LastToucherBall>() : nullptr;
    return owned ? owned->LastTouchedPlayer() : 0;
}

// Tries four places in turn: `first` under the goal's first child, `first` under the goal,
// `second` under the goal, and last an object anywhere in the world whose path ends in the goal's
// name and `first`. The player comes from the argument, not from the trigger's name, so finding
// `second` does not change who scores. An absent goal is accepted silently, while a goal without a
// usable trigger is logged.
void ScoreCounter::WireGoal(SceneObject* goal, const char* first, const char* second, int player) {
    if (!goal) return;
    SceneObject* trigger = goal->ChildCount() > 0 ? goal->Child(0)->Find(first) : nullptr;
    if (!trigger) trigger = goal->Find(first);
    if (!trigger) trigger = goal->Find(second);
    if (!trigger) trigger = World::FindByPathEnding(goal->Name() + "/" + first);
    if (auto* scorer = trigger ? trigger->Get<FootballGoal>() : nullptr)
        scorer->SetGame(*this, player);
    else
        Log::Fault(fmt::format("the goal {} has no goal trigger", goal->Path()));
}

void ScoreCounter::OnStart() {
    // References left unassigned are looked up by path below this object. This has to happen
    // before WireGoal and Launcher use them.
    if (!ballLauncher) ballLauncher = Owner().Find("BallLauncherContainer/BallLauncher");
    if (ballLauncher) ballLauncher->SetTag("Ground");
    if (!redGoal) redGoal = Owner().Find("NewGoalRed");
    if (!blueGoal) blueGoal = Owner().Find("NewGoalBlue");
    WireGoal(redGoal.Get(), "Goal1", "Goal2", 1);
    WireGoal(blueGoal.Get(), "Goal2", "Goal1", 2);
    // Stays empty when the scene manager has no FootballScene, so each later use of sceneScript
    // tests it.
    if (SceneObject* manager = World::Find(Loader::SCENE_MANAGER_NAME))
        if (auto* scene = manager->Get<FootballScene>()) sceneScript = *scene;
    const MatchSettings& match = MatchSettings::Current();
    BallType first = BallType::Classic;
    if (overrideBall) {
        first = overrideBallWithThis;
    } else if (Random::Range(0, 100) >= 100 - BeachBallPercent &&
               PlayerSettings().GetInt("SpecialBallsEnabled") != -1 && ModeOf(match) != FootballMission &&
               ModeOf(match) != FootballKoth) {
        // Only a request: SpawnBall still maps it to the mode and sport, so ice hockey gets its
        // puck from Beach just as from Classic.
        first = BallType::Beach;
    }
    if (SceneObject* made = SpawnBall(first)) {
        ball = *made;
        currentBall = *made;
        made->SetActive(true);
        if (BallLauncher* cannon = Launcher()) {
            // The first ball waits in the cannon exactly once.
            cannon->ClearQueue();
            cannon->AddToLaunchQueue(*made);
        }
    }
    ballSpawned = true;
    spawnedSuddenDeathBalls.clear();
}

void ScoreCounter::OnDestroy() {
    // ServeBall detaches the ball from any parent, so it would not go along with this object by
    // itself.
    if (ball) SceneObject::Destroy(*ball);
}

// Classic and Beach count as plain requests and become the sport's own ball, SuddenDeath becomes
// its sudden-death ball, and other kinds pass through: ice hockey turns Beach into Puck but leaves
// SuperSoccer alone. Volleyball ignores the request altogether, and sports without a case keep it
// as asked.
BallType ScoreCounter::SportBall(BallType asked) const {
    const bool plain = asked == BallType::Classic || asked == BallType::Beach;
    const bool sudden = asked == BallType::SuddenDeath;
    switch (keltoType) {
        case KeltoType::Icehockey: return plain ? BallType::Puck : sudden ? BallType::PuckSuddenDeath : asked;
        case KeltoType::AmericanFootball:
            return plain ? BallType::AmericanFootball : sudden ? BallType::AmericanFootballSuddenDeath : asked;
        // Golf and street balls of sudden death keep their sport's play but burn down like every sudden-death
        // ball: a closed course never loses a ball, so without it they would lie about until the next goal.
        case KeltoType::Golf: return plain ? BallType::GolfBall : sudden ? BallType::GolfBallSuddenDeath : asked;
        case KeltoType::Basketball:
            return plain ? BallType::Basketball : sudden ? BallType::BasketballSuddenDeath : asked;
        case KeltoType::StreetBasketball:
            return plain ? BallType::StreetBasketball : sudden ? BallType::StreetBasketballSuddenDeath : asked;
        case KeltoType::Volleyball: return BallType::Volleyball;
        default: return asked;
    }
}

// Making a ball does not make it the match ball: storing it in `ball`, activating it and raising
// ballSpawned are left to the caller. The result is null once the game has ended outside a demo,
// or when no template yields an object.
SceneObject* ScoreCounter::SpawnBall(BallType type) {
    const MatchSettings& match = MatchSettings::Current();
    if (MatchState::Current().gameEnded && !match.demoMode) return nullptr;
    // An override reaches the template lookup untouched. Otherwise the mode speaks before the
    // sport: SecretSoccer turns Classic into SuperSoccer, which SportBall then lets through for
    // every sport but volleyball.
    if (!overrideBall) {
        if (ModeOf(match) == SecretSoccer || ModeOf(match) == Tournament) type = BallType::SuperSoccer;
        type = SportBall(type);
    }
    const Vec3 at = ballSpawn ? ballSpawn->Position() : Owner().Position();
    // The ball list of the boot scene knows the seasonal balls; without it each kind has its template by name.
    const MatchSettingsManager* balls = MatchSettingsManager::Instance();
    const Template* chosen = balls ? balls->GetBallPrefabWithType(type) : nullptr;
    SceneObject* made = chosen ? &Assets::Instantiate(*chosen, at) : Assets::Instantiate(BallTemplateFor(type), at);
    if (!made) return nullptr;
    // Multiplies the template's own scale instead of replacing it: a template at 0.5 with
    // ballScale 2 ends at 1.
    if (match.ballScale != 1) made->SetLocalScale(made->LocalScale() * match.ballScale);
    if (BallLauncher* cannon = Launcher()) cannon->AddToLaunchQueue(*made);
    return made;
}

// The explosion may sit on the collider's object or on one of its parents. Without one the scene
// is still told that the ball is out; without a collider nothing happens at all.
void ScoreCounter::BlowUpScoredBall(Collider* other) {
    if (!other) return;
    SceneObject* scored = &other->Owner();
    BallExplosion* blast = scored->Get<BallExplosion>();
    if (!blast) blast = scored->GetInParent<BallExplosion>();
    if (blast) blast->Explode(ScoredBallBlast);
    if (sceneScript) sceneScript->BallOutOfBounds();
}

// True stops ScoreForPlayer before score, difficulty and reload are touched; false lets the goal
// count as usual. A false result can still have side effects, since the ball may have been blown
// up on the way.
bool ScoreCounter::GoalTakenByRules(int player, bool forceGoal, Collider* other) {
    const MatchSettings& match = MatchSettings::Current();
    const GameMode mode = ModeOf(match);
    FootballScene* scene = sceneScript.Get();
    if (mode == FootballMission) {
        if (player == 2 || !match.scoreIsCollectable || forceGoal || trophiesToCollect <= 0) return false;
        BlowUpScoredBall(other);
        // With three trophies to collect, a goal that finds 0, 1 or 2 items collected becomes an
        // item; one that finds 3 falls through and counts as a real goal.
        if (scene && scene->ItemsCollected() < trophiesToCollect) {
            scene->CollectItem();
            return true;
        }
        return false;
    }
    if (mode != FootballKoth) return false;
    const DailyKothChallenge* challenge = KothChallengeManager::Today();
    // -1 equals none of the special ids, so a day without a challenge still follows the general
    // rules further down.
    const int id = challenge ? challenge->id : -1;
    if (id == ReachCheckpoints && !forceGoal) {
        if (scene) scene->CollectItem();
        return true;
    }
    if (player == 2 && (id == ScoreFast || id == FinishFastWatchOut)) {
        // The opponent never scores here: its goal only serves the ball again.
        if (ballSpawned) {
            if (BallLauncher* cannon = Launcher()) cannon->ClearQueue();
            Ref<ScoreCounter> self(*this);
            Invoke(
                [self] {
                    if (self) self->RespawnBall();
                },
                ballRespawnTime);
            // Stays low until RespawnBall serves, so more goals of the opponent in the meantime
            // start no second timer.
            ballSpawned = false;
        }
        return true;
    }
    // Has to stand before the item rule below, which does not look at the player and would turn
    // this goal into an item instead of letting it end the run.
    if (player == 2 && enemyScoreEnds) return false;
    if (!forceGoal && !scoreIsTime) {
        if (scene) scene->CollectItem();
        BlowUpScoredBall(other);
        return true;
    }
    // Reached only by forced goals and by goals of timed runs. The count works as for missions; at
    // the default of -1 no trophies are wanted and the goal simply counts.
    if (trophiesToCollect > 0) {
        BlowUpScoredBall(other);
        if (scene && scene->ItemsCollected() < trophiesToCollect) {
            scene->CollectItem();
            return true;
        }
    }
    return false;
}

// A demo goal skips rules, score and reload and only schedules another serve. Any other goal has
// to pass the rules, the latch and the pending reload before it counts, and then starts two
// timers. With the default respawn time the ball returns after 1 second, and the follow-up comes
// at 1.1 seconds in continuous play or at 2 seconds with a reload.
void ScoreCounter::ScoreForPlayer(int player, bool forceGoal, Collider* other) {
    const MatchSettings& match = MatchSettings::Current();
    MatchState& state = MatchState::Current();
    if (!match.demoMode && GoalTakenByRules(player, forceGoal, other)) return;
    if (BallLauncher* cannon = Launcher()) cannon->ClearQueue();
    if (!ballSpawned) return;  // a second goal by the same ball, or none in play
    // The round is over until its reload: the ball served again meanwhile, or a race's car left behind, scores nothing.
    if (!forceGoal && sceneScript && sceneScript->ReloadPending()) return;
    // The delayed calls hold this reference and test it, so a timer that fires after the counter
    // is gone does nothing.
    Ref<ScoreCounter> self(*this);
    if (match.demoMode) {
        Invoke(
            [self] {
                if (self) self->RespawnBall();
            },
            ballRespawnTime);
        ballSpawned = false;
        return;
    }
    // From here on another goal is refused, forced or not, until a serve raises the latch again.
    ballSpawned = false;
    playerMadeGoal = player;
    const bool againstComputer = match.p2AIOn && ModeOf(match) != FootballMission;
    if (player == 2) {
        if (blueGoal)
            if (auto* animator = blueGoal->GetInChildren<Animator>()) animator->SetTrigger("Goal");
        ++state.footballScore2;
        if (againstComputer && !match.p1AIOn) {
            // Conceding eases the computer by one step, but never across the floor of the hard
            // levels: 15 becomes 14, 10 becomes 9 and is put back to 10, while 9 becomes 8 and can
            // go on down to 0.
            state.aiDifficulty = std::max(0, state.aiDifficulty - 1);
            if (state.aiDifficulty == FloorOfHardDifficulties - 1) state.aiDifficulty = FloorOfHardDifficulties;
        }
    } else if (player == 1) {
        if (redGoal)
            if (auto* animator = redGoal->GetInChildren<Animator>()) animator->SetTrigger("Goal");
        ++state.footballScore1;
        // The opposite step, capped at the top: 29 becomes 30, and 30 stays.
        if (againstComputer) state.aiDifficulty = std::min(TopDifficulty, state.aiDifficulty + 1);
    }
    // Written at each counted goal against the computer, so the level reached is in the profile
    // data even if the match is left early.
    if (GameManager* game = GameManager::Instance(); game && game->HasProfile() && againstComputer)
        game->PlayerData().AIDifficulty = state.aiDifficulty;
    if (sceneScript) sceneScript->GoalScored(player);
    if (sceneScript && (ModeOf(match) == FootballMission || ModeOf(match) == FootballKoth)) sceneScript->HideTimer();
    Invoke(
        [self] {
            if (self) self->RespawnBall();
        },
        ballRespawnTime);
    // A setting that was never stored reads as -1, so continuous play is off until a value is set.
    // Motor sports reload in any case.
    const bool continuous = PlayerSettings().GetInt("ContinousMatchesEnabled", -1) != -1 &&
                            IsFootballFamilyPlay(ModeOf(match)) && keltoType != KeltoType::MotorSports;
    if (continuous)
        Invoke(
            [self] {
                if (self) self->PlayOnAfterGoal();
            },
            ContinuousSlowMotion);
    else {
        // Set at once, not when the timer fires: the ball can be back a second before the reload,
        // and this flag keeps its goals from counting.
        if (sceneScript) sceneScript->SetReloadPending();
        Invoke(
            [self] {
                if (self) self->ReloadGameAfterGoal();
            },
            ReloadDelay);
    }
}

void ScoreCounter::UseSpecialBall(BallType type) {
    if (MatchState::Current().gameEnded && !MatchSettings::Current().demoMode) return;
    // The special ball is what was asked for, whatever the sport would make of it.
    const bool wasOverridden = overrideBall;
    const BallType wasType = overrideBallWithThis;
    // Both members are changed only for the call to SpawnBall, which then skips the mode and sport
    // mapping. They are restored before the result is tested, so the early return cannot leave an
    // override behind.
    overrideBall = true;
    overrideBallWithThis = type;
    if (BallLauncher* cannon = Launcher()) cannon->ClearQueue();
    SceneObject* made = SpawnBall(type);
    overrideBall = wasOverridden;
    overrideBallWithThis = wasType;
    if (!made) return;
    // The old ball goes only once the new one exists, so a kind without a template leaves the
    // match with the ball it had.
    if (ball) SceneObject::Destroy(*ball);
    ball = *made;
    currentBall = *made;
    made->SetActive(true);
    ballSpawned = true;
}

// An unknown name is logged and changes nothing; the present ball stays in play.
void ScoreCounter::UseSpecialBallNamed(const std::string& type) {
    if (const std::optional<BallType> kind = EnumFromName<BallType>(type))
        UseSpecialBall(*kind);
    else
        Log::Fault(fmt::format("there is no ball called {}", type));
}

void ScoreCounter::RespawnBall() {
    const MatchSettings& match = MatchSettings::Current();
    const MatchState& state = MatchState::Current();
    // A side that has reached the match length has decided the match: at length 5, a score of 5 to
    // 3 brings no further ball. Demo matches go on serving regardless.
    if (!match.demoMode &&
        (state.gameEnded || state.footballScore1 >= state.matchLength || state.footballScore2 >= state.matchLength))
        return;
    if (!ball) return;
    ServeBall(*ball);
}

void ScoreCounter::ServeBall(SceneObject& served) {
    BallLauncher* cannon = Launcher();
    // A ball still waiting in the cannon stays where it waits: it is served already.
    if (cannon && cannon->IsQueued(served)) {
        ballSpawned = true;
        currentBall = served;
        return;
    }
    // The ball is inactive while it is detached, moved and stopped, and goes live again only at
    // the spawn. Clearing speed and spin keeps the motion of the last goal out of the next serve.
    served.SetActive(false);
    served.SetParent(nullptr);
    served.SetPosition(ballSpawn ? ballSpawn->Position() : Owner().Position());
    served.SetAngle(0);
    if (auto* body = served.Get<Rigidbody2D>()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    ballSpawned = true;
    currentBall = served;
    served.SetActive(true);
    if (cannon) {
        // The cannon's timer is reset before the ball joins the queue, so time counted for an
        // earlier ball is not charged to this one.
        cannon->ResetTimer();
        cannon->AddToLaunchQueue(served);
    }
}

void ScoreCounter::ReloadGameAfterGoal() {
    const MatchSettings& match = MatchSettings::Current();
    const MatchState& state = MatchState::Current();
    if (!sceneScript) return;
    // Scores are read now, not when the goal fell, because the game may have ended during the
    // delay. At match length 5, a score of 4 to 2 reloads the round, while 5 to 2 only clears old
    // balls.
    if (match.demoMode ||
        (state.footballScore1 < state.matchLength && state.footballScore2 < state.matchLength && !state.gameEnded))
        sceneScript->ReloadGameAfterGoal();
    else
        sceneScript->CleanOldBalls();
}

// Unlike the reload this checks no score, so the scene hears of the goal that decides the match as
// well.
void ScoreCounter::PlayOnAfterGoal() {
    if (sceneScript) sceneScript->PlayOnAfterGoal();
}

}  // namespace kelto
