#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ballgames/balls/last_toucher_ball.h"
#include "ballgames/balls/sudden_death_ball.h"
#include "ballgames/props/ball_launcher.h"
#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/terrain.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "match/arena/arena.h"
#include "match/input/car_controller.h"
#include "match/car/car_behavior.h"
#include "match/drones/drone_menu_handler.h"
#include "match/scene/match_state.h"
#include "match/ui/game_ui.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

/// A two-player match on the soccer field with no one at the controls, loaded the way a menu loads one, and started.
struct FootballMatch : ::testing::Test {
    testing::GameBoot boot;
    FootballScene* scene = nullptr;

    void SetUp() override {
        Assets::Load<PhysicsSettings2D>("Physics")->Apply();
        boot.ToMenu();
        ASSERT_TRUE(testing::GameBoot::InMenu());
        // The menu's screens ask for the demo match behind them; a launcher asks for a real one.
        testing::GameBoot::SetMatch(GameMode::Football, 51, 5, 3);
        LoadMatch();
    }
    void LoadMatch() {
        scene = nullptr;
        scene = testing::GameBoot::LoadMatch();
        ASSERT_TRUE(scene && scene->Started());
        scene->StartGame();
        Run(0.1f);  // the arena's own components start
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) World::Frame(testing::GameBoot::Frame);
    }
    ScoreCounter& Counter() { return *ScoreCounter::Of(*scene); }
    BallLauncher& Cannon() { return *Counter().Launcher(); }
    /// A goal as the goal trigger reports it, then the slow motion and the reload that follow.
    void Goal(int player) {
        Counter().ScoreForPlayer(player, false, nullptr);
        Run(6);
    }
};

TEST_F(FootballMatch, AGoalCountsOnceHoweverOftenTheBallIsSeenInTheNet) {
    Counter().ScoreForPlayer(1, false, nullptr);
    Counter().ScoreForPlayer(1, false, nullptr);
    Run(0.1f);
    Counter().ScoreForPlayer(2, false, nullptr);  // the same ball bouncing out into the other net
    EXPECT_EQ(MatchState::Current().footballScore1, 1);
    EXPECT_EQ(MatchState::Current().footballScore2, 0);
    Run(6);
    EXPECT_TRUE(Counter().BallSpawned()) << "the next round serves a ball that may score again";
    Goal(2);
    EXPECT_EQ(MatchState::Current().footballScore2, 1);
}

TEST_F(FootballMatch, NothingScoresBetweenAGoalAndTheRoundsReloadAndTheEndTakesTheBannerAway) {
    GameUI& ui = *GameUI::Find();
    ui.tutorialSplash->SetActive(false);  // the fixture starts the match without the start tap
    for (int player : {1, 2, 2}) Goal(player);
    Counter().ScoreForPlayer(1, false, nullptr);  // 2:2
    // The ball is served again before the round reloads.
    for (int frame = 0; frame < 4 * 60 && !Counter().BallSpawned(); ++frame) World::Frame(testing::GameBoot::Frame);
    ASSERT_TRUE(ui.GoalMenu->ActiveInHierarchy());
    ASSERT_TRUE(Counter().BallSpawned());
    ASSERT_TRUE(scene->ReloadPending());
    // A ball or a lagging race car in a goal now would give the same side a second point for one round.
    Counter().ScoreForPlayer(1, false, nullptr);
    EXPECT_EQ(MatchState::Current().footballScore1, 2);
    EXPECT_FALSE(MatchState::Current().gameEnded);
    // An ending that is decided for a side (the clock, a mission) comes even so, and leaves no banner on the winner.
    Counter().ScoreForPlayer(1, true, nullptr);
    Run(0.5f);
    EXPECT_TRUE(MatchState::Current().gameEnded);
    EXPECT_EQ(MatchState::Current().footballScore1, 3);
    EXPECT_FALSE(ui.GoalMenu->ActiveInHierarchy()) << "a goal's banner stands on the winner's line";
}

TEST_F(FootballMatch, TheMatchEndsWhenASideReachesTheMatchLength) {
    ASSERT_EQ(MatchState::Current().matchLength, 3);
    std::vector<std::pair<int, bool>> scored;
    const int key = 0;
    BaseScene::PlayerScored.Add(&key, [&](int player, int, bool won) { scored.emplace_back(player, won); });
    for (int player : {2, 1, 2, 1, 2}) Goal(player);
    BaseScene::PlayerScored.Remove(&key);
    EXPECT_TRUE(MatchState::Current().gameEnded);
    EXPECT_FALSE(scene->Player1Won());
    EXPECT_EQ(scored, (std::vector<std::pair<int, bool>>{{2, false}, {1, false}, {2, false}, {1, false}, {2, true}}));
    EXPECT_EQ(scene->GameState(), GameStateEvent::GameEnded);
    Run(6);
    EXPECT_FALSE(Counter().BallSpawned()) << "no ball is served once the match is decided";
    EXPECT_FALSE(Cannon().HasBalls());
}

TEST_F(FootballMatch, WithMatchesOneAfterAnotherTheRoundPlaysOnAfterAGoalAndTheBackKeyWorksAgain) {
    PlayerSettings().SetInt("ContinousMatchesEnabled", 1);
    GameUI& ui = *GameUI::Find();
    ui.tutorialSplash->SetActive(false);  // the fixture starts the match without the start tap
    SceneObject* controls = ui.ActiveControlPanel();
    ASSERT_TRUE(controls && controls->ActiveInHierarchy());
    Counter().ScoreForPlayer(1, false, nullptr);
    Run(0.5f);
    ASSERT_TRUE(ui.GoalMenu->ActiveInHierarchy());
    EXPECT_TRUE(ui.blockBackButton);
    Run(2.5f);
    EXPECT_FALSE(ui.GoalMenu->ActiveInHierarchy()) << "the banner goes with the slow motion";
    EXPECT_FALSE(ui.blockBackButton);
    EXPECT_TRUE(controls->ActiveInHierarchy());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Counter().BallSpawned());
    EXPECT_TRUE(ui.OnAndroidBackButtonClick(false)) << "the back key pauses the match";
    EXPECT_TRUE(ui.PauseMenuVisible());
}

TEST_F(FootballMatch, EachGoalHasOneCryOnItsBannerNeverEmptyNorTheLineAboveNorTheOneBefore) {
    PlayerSettings().SetInt("ContinousMatchesEnabled", 1);  // the banner shows while the round plays on
    for (const bool againstComputer : {false, true}) {
        if (againstComputer) {
            MatchSettings::Current().p2AIOn = true;
            LoadMatch();
        }
        GameUI& ui = *GameUI::Find();
        ui.tutorialSplash->SetActive(false);  // the fixture starts the match without the start tap
        SceneObject* cry = ui.GoalMenu->Find("GoalText");
        SceneObject* above = World::FindByPathEnding("FootballModeUI/ScoreText", true);
        ASSERT_TRUE(cry && above);
        std::string before;
        // Two goals each leave the match undecided.
        for (int player : {1, 1, 2, 2}) {
            Counter().ScoreForPlayer(player, false, nullptr);
            for (int frame = 0; frame < 120 && !ui.GoalMenu->ActiveInHierarchy(); ++frame)
                World::Frame(testing::GameBoot::Frame);
            ASSERT_TRUE(ui.GoalMenu->ActiveInHierarchy());
            const std::string said = cry->Get<Text>()->text;
            EXPECT_FALSE(said.empty()) << "an empty ribbon";
            EXPECT_NE(said, above->Get<Text>()->text) << "the banner repeats the line above it";
            EXPECT_NE(said, before) << "the same cry twice in a row";
            before = said;
            // The count to play on never shows nothing or less.
            for (int frame = 0; frame < 6 * 60; ++frame) {
                World::Frame(testing::GameBoot::Frame);
                if (SceneObject* count = ui.GoalMenu->Find("Counter"); count && count->ActiveInHierarchy()) {
                    EXPECT_GE(std::stoi(count->Get<Text>()->text), 1);
                }
            }
        }
    }
}

TEST_F(FootballMatch, TheCameraStaysInsideThePitchAndKeepsTheCarsBigOnEveryScreenShape) {
    // The soccer field's walls stand at x = +-314 and its roof at y = 320; the cars are the formula and the monster.
    float narrowest = 0;
    for (CarBehavior* car : World::FindObjectsOfType<CarBehavior>()) {
        std::optional<Rect> extent;
        for (Collider* collider : car->Owner().GetAllInChildren<Collider>())
            if (std::optional<Rect> b = collider->Bounds(); b && !collider->IsTrigger())
                extent = extent ? Rect{{std::min(extent->min.x, b->min.x), std::min(extent->min.y, b->min.y)},
                                       {std::max(extent->max.x, b->max.x), std::max(extent->max.y, b->max.y)}}
                                : *b;
        ASSERT_TRUE(extent);
        if (narrowest == 0 || extent->Width() < narrowest) narrowest = extent->Width();
    }
    ASSERT_GT(narrowest, 30);
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
        LoadMatch();
        Camera* camera = nullptr;
        for (SceneObject* tagged : World::FindWithTag("MainCamera")) camera = tagged->Get<Camera>();
        ASSERT_TRUE(camera);
        camera->targetTexture = {width, height, ""};  // the shape of the screen, with nothing drawn
        // First the play as it starts, then sudden death, which fills the field with balls and spreads the play as
        // far as it goes: the view is ten cars wide at most all the while.
        Run(3);  // the serve lands and the camera settles from where the scene put it
        for (const bool suddenDeath : {false, true}) {
            Counter().suddenDeathNow = suddenDeath;
            const float cars = 10;
            for (int frame = 0; frame < 10 * 60; ++frame) {
                World::Frame(testing::GameBoot::Frame);
                const Vec3 low = camera->ScreenToWorld({0, 0, 10});
                const Vec3 high = camera->ScreenToWorld({1.f * width, 1.f * height, 10});
                ASSERT_GE(low.x, -314) << width << "x" << height << " at frame " << frame;
                ASSERT_LE(high.x, 314) << width << "x" << height << " at frame " << frame;
                ASSERT_LE(high.y, 320) << width << "x" << height << " at frame " << frame;
                ASSERT_LE(high.x - low.x, cars * narrowest * 1.05f)  // the zoom eases, and a tilted car measures wider
                    << width << "x" << height << " at frame " << frame << (suddenDeath ? " of sudden death" : "");
            }
        }
    }
}

TEST_F(FootballMatch, AViewTallerThanThePlayShowsTheStandsAboveAndAFifthOfEarthUnderTheFloor) {
    // The sand of the volleyball court lies at y = -100, and its goals' origins on it: framing them by a net's height
    // put half a screen of earth under the sand. The soccer field's floor lies at -100 too.
    for (const int arena : {141, 51}) {
        testing::GameBoot::SetMatch(GameMode::Football, arena, 5, 3);
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
            LoadMatch();
            Camera* camera = nullptr;
            for (SceneObject* tagged : World::FindWithTag("MainCamera")) camera = tagged->Get<Camera>();
            ASSERT_TRUE(camera);
            camera->targetTexture = {width, height, ""};
            Run(1);  // the view eases from the overview it starts from
            float least = 1, most = 0;
            int seen = 0;
            // Until the first goal: the next round starts again from the overview of the whole pitch.
            const MatchState& state = MatchState::Current();
            for (int frame = 0; frame < 8 * 60 && state.footballScore1 + state.footballScore2 == 0; ++frame) {
                World::Frame(testing::GameBoot::Frame);
                const Vec3 low = camera->ScreenToWorld({0, 0, 10});
                const Vec3 high = camera->ScreenToWorld({1.f * width, 1.f * height, 10});
                const float earth = (-100 - low.y) / (high.y - low.y);
                ++seen;
                least = std::min(least, earth);
                most = std::max(most, earth);
            }
            EXPECT_GE(seen, 60) << "arena " << arena << " at " << width << "x" << height;
            EXPECT_GE(least, 0.12f) << "arena " << arena << " at " << width << "x" << height;
            EXPECT_LE(most, 0.3f) << "arena " << arena << " at " << width << "x" << height;
        }
    }
}

TEST(GoalCries, EverySportHasCriesOfItsOwnThatAreTextsAndNotTheScoresLine) {
    for (LevelTheme theme :
         {LevelTheme::Football, LevelTheme::Icehockey, LevelTheme::AmericanFootball, LevelTheme::Golf,
          LevelTheme::Basketball, LevelTheme::StreetBasketball, LevelTheme::MotorSports, LevelTheme::Volleyball})
        for (int player : {1, 2})
            for (bool againstComputer : {false, true}) {
                const std::vector<std::string> cries = GoalCries(player, theme, againstComputer);
                EXPECT_GE(cries.size(), 2u) << "one cry alone would come twice in a row";
                for (const std::string& key : cries) {
                    EXPECT_TRUE(LocalizationManager::IsEnglishKey(key)) << key;
                    EXPECT_TRUE(key != "blue_scores" && key != "red_scores") << key;
                }
            }
}

TEST_F(FootballMatch, SuddenDeathComesAfterTwelveSecondsWithoutAGoalAndFillsTheFieldWithBalls) {
    // The served ball may roll into a net on its own, which puts the clock back: follow the scene's own clock.
    for (int i = 0; i < 60 * 60 && scene->GameTime() < 12.1f; ++i) {
        if (scene->GameTime() < 11.9f) {
            ASSERT_FALSE(scene->SuddenDeathStarted()) << scene->GameTime();
        }
        World::Frame(testing::GameBoot::Frame);
    }
    EXPECT_TRUE(scene->SuddenDeathStarted());
    Run(7);
    if (scene->GameTime() > 18) {
        EXPECT_GE(Counter().SpawnedSuddenDeathBalls().size(), 2u)
            << "the first extra ball comes 5 s in, then one a second";
    }
    Goal(1);
    EXPECT_FALSE(scene->SuddenDeathStarted()) << "a goal puts the clock back";
    for (const auto& ball : Counter().SpawnedSuddenDeathBalls()) EXPECT_FALSE(ball) << "a goal clears the extra balls";
}

TEST_F(FootballMatch, ForcedSuddenDeathSpeedsTheCannonUpOnlyOnce) {
    // With the goals shut, no served ball can end the round while the rule is watched.
    for (const char* goal : {"NewGoalRed", "NewGoalBlue"})
        if (SceneObject* found = World::FindByPathEnding(goal)) found->SetActive(false);
    const float plain = Cannon().ShootForce();
    Counter().suddenDeathNow = true;
    Run(0.5f);
    EXPECT_TRUE(scene->SuddenDeathStarted());
    const float faster = Cannon().ShootForce();
    EXPECT_GT(faster, plain);
    // A full field stops the spawning, and the forced rule starts it again in the same round.
    bool restarted = false;
    for (int i = 0; i < 40 * 60 && !restarted; ++i) {
        const bool before = scene->SuddenDeathStarted();
        World::Frame(testing::GameBoot::Frame);
        restarted = !before && scene->SuddenDeathStarted();
        ASSERT_EQ(MatchState::Current().footballScore1 + MatchState::Current().footballScore2, 0);
    }
    ASSERT_TRUE(restarted);
    EXPECT_FLOAT_EQ(Cannon().ShootForce(), faster);
}

TEST_F(FootballMatch, OnCoursesThatKeepEveryBallTheSuddenDeathBallsOfTheSportBurnDown) {
    for (int level : {121, 129}) {  // golf, street basketball
        GameManager::Instance()->matchSettings.level = level;
        LoadMatch();
        for (const char* goal : {"NewGoalRed", "NewGoalBlue"})
            if (SceneObject* found = World::FindByPathEnding(goal)) found->SetActive(false);
        Counter().suddenDeathNow = true;
        Run(6);
        ASSERT_FALSE(Counter().SpawnedSuddenDeathBalls().empty()) << level;
        const Ref<SceneObject> first = Counter().SpawnedSuddenDeathBalls().front();
        ASSERT_TRUE(first) << level;
        EXPECT_TRUE(first->Get<LastToucherBall>()) << level << ": it plays as the sport's own ball";
        EXPECT_TRUE(first->Get<SuddenDeathBall>()) << level;
        Run(16);  // the longest life from its launch, which came within the first seconds
        EXPECT_FALSE(first) << level << ": the first ball has burnt down";
        EXPECT_EQ(MatchState::Current().footballScore1 + MatchState::Current().footballScore2, 0) << level;
    }
}

TEST_F(FootballMatch, ABallIsNeverQueuedTwiceNorFiredAgainWhileInPlay) {
    Counter().RespawnBall();
    Counter().RespawnBall();
    SceneObject* ball = Counter().Ball();
    ASSERT_NE(ball, nullptr);
    for (int i = 0; i < 6 * 60 && ball->Parent(); ++i) World::Frame(testing::GameBoot::Frame);
    ASSERT_EQ(ball->Parent(), nullptr) << "the ball is out in play";
    EXPECT_FALSE(Cannon().HasBalls()) << "one shot empties the cannon";
    // Laid to rest between the cars: a second shot of the same ball would set it flying.
    Rigidbody2D& body = *ball->Get<Rigidbody2D>();
    body.SetPosition({100, -86});
    body.SetVelocity({});
    float fastest = 0;
    for (int i = 0; i < 4 * 60; ++i) {
        World::Frame(testing::GameBoot::Frame);
        fastest = std::max(fastest, body.Velocity().Length());
    }
    EXPECT_LT(fastest, 50);
}

TEST_F(FootballMatch, ARetryTakesTheEndPanelsDronesAwayWithTheFinishedMatch) {
    for (int player : {1, 1, 1}) Goal(player);
    ASSERT_TRUE(MatchState::Current().gameEnded);
    auto* drones = World::FindObjectOfType<DroneMenuHandler>();
    ASSERT_TRUE(drones);
    // The end panel's slot machine, as the match end flies it in.
    Ref<SceneObject> casino(drones->EnterMenuItem(DroneType::Casino, 0));
    ASSERT_TRUE(casino);
    Run(1);
    GameUI::Find()->OnClickRetry();
    Run(0.1f);
    EXPECT_FALSE(casino && casino->ActiveInHierarchy()) << "the slot machine stays over the next match";
    EXPECT_FALSE(MatchState::Current().gameEnded);
}

TEST_F(FootballMatch, ACarOnItsRoofIsUprightAgainWithinSecondsAndNobodyScores) {
    // Nobody drives it: turned over in the air above its spawn, it lands on its roof and cannot rock itself back.
    SceneObject* car = scene->GetCarByTeam(1);
    ASSERT_NE(car, nullptr);
    const Vec2 centre = car->Get<CarBehavior>()->Body()->Position() + Vec2{0, 40};
    for (auto* body : car->GetAllInChildren<Rigidbody2D>()) {
        body->SetPosition(centre * 2 - body->Position() + Vec2{0, 80});
        body->SetRotation(body->Rotation() + 180);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    Run(1);
    const auto tilt = [&] {
        SceneObject* now = scene->GetCarByTeam(1);
        return now ? std::abs(std::remainder(now->Get<CarBehavior>()->Body()->Rotation(), 360.f)) : 180.f;
    };
    ASSERT_GT(tilt(), 100) << "the car lies on its roof";
    float upright = -1;
    for (int frame = 0; frame < 7 * 60 && upright < 0; ++frame) {
        World::Frame(testing::GameBoot::Frame);
        if (tilt() < 45) upright = frame / 60.f;
    }
    EXPECT_GE(upright, 0) << "still on its roof after eight seconds";
    EXPECT_EQ(MatchState::Current().footballScore1, 0);
    EXPECT_EQ(MatchState::Current().footballScore2, 0);
}

/// A player holding the drive key one way.
struct HeldDrive : ICarController {
    explicit HeldDrive(float control) : control(control) {}
    int GetMinAIDifficulty() override { return 0; }
    float GetControl() override { return control; }
    float GetJump(GameUI*) override { return 0; }
    void Destroy() override {}
    bool ControlsOn() const override { return true; }
    void SetControlsOn(bool) override {}
    float control;
};

TEST_F(FootballMatch, APlayersCarWedgedOnAGoalsRoofIsFreedAndOneStandingStillIsLeftAlone) {
    // Player 1's car is dropped on its own goal's roof, where it sits wedged between the crossbar and the wall
    // however it is driven; player 2 stands still, as a keeper does. Both are players, not the computer.
    SceneObject* wedged = scene->GetCarByTeam(1);
    SceneObject* keeper = scene->GetCarByTeam(2);
    ASSERT_TRUE(wedged && keeper);
    ASSERT_FALSE(wedged->Get<CarBehavior>()->AIControlled());
    ASSERT_FALSE(keeper->Get<CarBehavior>()->AIControlled());
    Ref<SceneObject> standing;
    for (const float drive : {-1.f, 1.f}) {  // towards the pitch, then towards the wall
        LoadMatch();
        wedged = scene->GetCarByTeam(1);
        standing = Ref<SceneObject>(*scene->GetCarByTeam(2));
        const Vec2 at = wedged->Get<CarBehavior>()->Body()->Position();
        for (auto* part : wedged->GetAllInChildren<Rigidbody2D>()) {
            part->SetPosition(part->Position() + Vec2{-290, 40} - at);
            part->SetVelocity({});
            part->SetAngularVelocity(0);
        }
        wedged->Get<CarBehavior>()->SetController(std::make_unique<HeldDrive>(drive));
        Run(2);
        const Vec2 stuck = wedged->Get<CarBehavior>()->Body()->Position();
        ASSERT_GT(stuck.y, 0) << "the car sits on the goal";
        float freed = -1;
        for (int frame = 0; frame < 10 * 60 && freed < 0; ++frame) {
            World::Frame(testing::GameBoot::Frame);
            SceneObject* now = scene->GetCarByTeam(1);
            if (now && now->Get<CarBehavior>()->Body()->Position().y < -60) freed = 2 + frame / 60.f;
        }
        EXPECT_GE(freed, 0) << "driven " << drive << ", still on the goal's roof after twelve seconds";
        EXPECT_LE(freed, FootballScene::WedgedPutBackAfter + 2) << "driven " << drive;
        EXPECT_TRUE(standing && scene->GetCarByTeam(2) == standing.Get()) << "the keeper was taken out of play";
        EXPECT_EQ(MatchState::Current().footballScore1 + MatchState::Current().footballScore2, 0);
    }
}

/// A player mashing the drive keys, a quarter second each way.
struct MashedDrive : HeldDrive {
    MashedDrive() : HeldDrive(1) {}
    float GetControl() override { return ++frames / 15 % 2 ? 1.f : -1.f; }
    int frames = 0;
};

TEST_F(FootballMatch, ACarOnItsEndAgainstAWallIsUprightOrPutBackWithinFiveSecondsHoweverItShakes) {
    // Stood on an end against a side wall and left to rock and shake there, by a player mashing the keys or by the
    // computer: the shaking and its own hops once made it count as getting somewhere, and it stood ten seconds or
    // more. Done is put back, or upright for a second.
    struct Case {
        int car;
        float turn, wall;  // degrees the car is turned from upright; the wall's side
        bool computer;
    };
    for (const Case c : {Case{3, 90, 300, false}, Case{5, -75, -300, false}, Case{3, 110, 300, true},
                         Case{5, 75, 300, true}}) {
        const std::string name = "car " + std::to_string(c.car) + " turned " + std::to_string(int(c.turn)) +
                                 (c.computer ? " by the computer" : " by a player");
        testing::GameBoot::SetMatch(GameMode::Football, 51, c.car, 3, c.computer);
        LoadMatch();
        SceneObject* car = scene->GetCarByTeam(1);
        ASSERT_TRUE(car);
        const Vec2 centre = car->Get<CarBehavior>()->Body()->Position();
        const float turn = c.turn * std::numbers::pi_v<float> / 180;
        for (auto* part : car->GetAllInChildren<Rigidbody2D>()) {
            const Vec2 d = part->Position() - centre;
            part->SetPosition(Vec2{c.wall, -40} + Vec2{d.x * std::cos(turn) - d.y * std::sin(turn),
                                                       d.x * std::sin(turn) + d.y * std::cos(turn)});
            part->SetRotation(part->Rotation() + c.turn);
            part->SetVelocity({});
            part->SetAngularVelocity(0);
        }
        if (!c.computer) car->Get<CarBehavior>()->SetController(std::make_unique<MashedDrive>());
        const Ref<SceneObject> stuck(*car);
        float done = -1, upright = 0;
        for (int frame = 0; frame < 15 * 60 && done < 0; ++frame) {
            World::Frame(testing::GameBoot::Frame);
            SceneObject* now = scene->GetCarByTeam(1);
            if (!now || now != stuck.Get()) {
                done = frame / 60.f;
                break;
            }
            const float tilt = std::abs(std::remainder(now->Get<CarBehavior>()->Body()->Rotation(), 360.f));
            upright = tilt < 30 ? upright + 1 / 60.f : 0;
            if (upright >= 1) done = frame / 60.f - 1;
        }
        EXPECT_GE(done, 0) << name << ": still on its end after fifteen seconds";
        EXPECT_LE(done, 5) << name;
        EXPECT_EQ(MatchState::Current().footballScore1 + MatchState::Current().footballScore2, 0) << name;
    }
}

TEST_F(FootballMatch, OnARaceTrackALeaderThrownFastStaysInsideTheView) {
    // The high-speed track; both cars thrown along it far faster than they drive, as a mine's blast throws them.
    testing::GameBoot::SetMatch(GameMode::Football, 132, 5, 3);
    LoadMatch();
    Camera* camera = nullptr;
    for (SceneObject* tagged : World::FindWithTag("MainCamera")) camera = tagged->Get<Camera>();
    ASSERT_TRUE(camera);
    camera->targetTexture = {1280, 720, ""};
    Run(2);
    float nearest = 1e9f;
    for (int frame = 0; frame < 90; ++frame) {
        for (const Ref<SceneObject>& car : scene->Cars())
            if (car)
                for (auto* body : car->GetAllInChildren<Rigidbody2D>())
                    body->SetVelocity({1400, std::max(0.f, body->Velocity().y)});
        World::Frame(testing::GameBoot::Frame);
        float leader = -1e9f;
        for (const Ref<SceneObject>& car : scene->Cars())
            if (car) leader = std::max(leader, car->Get<CarBehavior>()->Body()->Position().x);
        const float right = camera->ScreenToWorld({1280, 360, 10}).x;
        nearest = std::min(nearest, right - leader);
    }
    EXPECT_GE(nearest, 30) << "the leader's middle came within " << nearest << " units of the view's right edge";
}

TEST_F(FootballMatch, OnARaceTrackTheOverpassIsADeckWithTheStandsShowingAboveIt) {
    // Computer against computer on the high-speed track, from its start and through its tunnels: wherever an
    // overpass is in view, the stands show above it, a tenth of the view high at least; it is never a slab from
    // the tunnel's roof up past the view's top.
    testing::GameBoot::SetMatch(GameMode::Football, 132, 5, 3, true, true);
    LoadMatch();
    Camera* camera = nullptr;
    for (SceneObject* tagged : World::FindWithTag("MainCamera")) camera = tagged->Get<Camera>();
    ASSERT_TRUE(camera);
    camera->targetTexture = {1280, 720, ""};
    int underARoof = 0, covered = 0;
    float leastAbove = 1;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        World::Frame(testing::GameBoot::Frame);
        if (frame % 10) continue;
        const Vec3 low = camera->ScreenToWorld({0, 0, 10}), high = camera->ScreenToWorld({1280, 720, 10});
        for (Terrain* ground : World::FindObjectsOfType<Terrain>()) {
            if (!ground->Owner().Name().starts_with("Roof")) continue;
            const std::optional<Rect> box = ground->Owner().Get<Collider>()->Bounds();
            if (!box || box->max.x < low.x || box->min.x > high.x || box->min.y > high.y) continue;
            ++underARoof;
            const float above = (high.y - box->max.y) / (high.y - low.y);  // the share of the view over the deck
            leastAbove = std::min(leastAbove, above);
            if (above < 0.1f) ++covered;
        }
    }
    ASSERT_GT(underARoof, 0) << "no overpass came into view";
    EXPECT_EQ(covered, 0) << "the stands over an overpass showed on as little as " << leastAbove * 100
                          << "% of the view";
}

TEST_F(FootballMatch, AFallenCarIsReplacedOnceAtItsSpawnAndFadesOut) {
    SceneObject* fallen = scene->GetCarByTeam(1);
    ASSERT_NE(fallen, nullptr);
    Ref<SceneObject> old(*fallen);
    // Every part of the car reaches the trap below in the same step.
    for (auto* body : fallen->GetAllInChildren<Rigidbody2D>()) body->SetPosition(body->Position() + Vec2{0, -330});
    Run(0.1f);
    ASSERT_EQ(scene->Cars().size(), 2u) << "one fresh car, not one per part";
    SceneObject* fresh = scene->GetCarByTeam(1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.Get());
    EXPECT_NEAR(fresh->Get<CarBehavior>()->Body()->Position().x, -160, 20);
    EXPECT_TRUE(old) << "the fallen car fades for a second";
    Run(1.2f);
    EXPECT_FALSE(old);
}

TEST_F(FootballMatch, ASpawnPointTakenByACarMovesUpThenAwayFromTheOwnGoal) {
    const Vec3 spawn = scene->MapScript()->SpawnPositionP1();
    const Vec2 body = scene->GetCarByTeam(1)->Get<CarBehavior>()->Body()->Position();
    const Vec3 onCar{body.x, body.y, 0};
    const std::optional<Vec3> one = scene->GetSpawnPointForCar(onCar, 1);
    ASSERT_TRUE(one);
    EXPECT_FLOAT_EQ(one->x, onCar.x);
    EXPECT_GT(one->y, onCar.y) << "straight above first";
    const std::optional<Vec3> two = scene->GetSpawnPointForCar(onCar, 2);
    ASSERT_TRUE(two);
    EXPECT_LE(two->x, onCar.x);
    const Vec3 high = spawn + Vec3{0, 200, 0};
    const std::optional<Vec3> kept = scene->GetSpawnPointForCar(high, 1);
    ASSERT_TRUE(kept);
    EXPECT_FLOAT_EQ(kept->y, high.y) << "a free point is kept";
}

TEST_F(FootballMatch, ASpawnPointInsideTheGroundOrAWallIsNotFree) {
    // Inside the slab under the pitch, and inside the back wall behind player 1's goal.
    for (const Vec3 inside : {Vec3{-160, -200, 0}, Vec3{-330, 0, 0}}) {
        for (int player : {1, 2}) {
            const std::optional<Vec3> found = scene->GetSpawnPointForCar(inside, player);
            ASSERT_TRUE(found) << inside.x << ", " << inside.y;
            EXPECT_FALSE(found->x == inside.x && found->y == inside.y) << "the start point itself is taken";
            for (Collider* touching : Physics2D::OverlapCircleAll(found->XY(), 30))
                EXPECT_TRUE(touching->IsTrigger()) << touching->Owner().Name() << " takes the point found from "
                                                   << inside.x << ", " << inside.y << " for player " << player;
        }
    }
}

TEST_F(FootballMatch, TheOpponentsStrengthIsTheProfilesAndGoalsAgainstTheComputerMoveIt) {
    GameManager& game = *GameManager::Instance();
    ASSERT_TRUE(game.HasProfile());
    game.PlayerData().AIDifficulty = 7;
    LoadMatch();
    EXPECT_EQ(MatchState::Current().aiDifficulty, 7) << "the opponent's strength is read from the profile";
    // Goals count against the computer from here on; the cars stay idle so that only these goals are scored.
    MatchSettings::Current().p2AIOn = true;
    const struct { int scorer, strength; } goals[] = {{1, 8}, {2, 7}, {2, 6}};
    for (const auto& goal : goals) {
        Goal(goal.scorer);
        EXPECT_EQ(game.PlayerData().AIDifficulty, goal.strength) << "kept in the profile, after player " << goal.scorer;
        EXPECT_EQ(MatchState::Current().aiDifficulty, goal.strength);
    }
}

TEST_F(FootballMatch, DoublesAreComputerDrivenAndGoAtTheNextRound) {
    scene->CreateCarDoubles();
    ASSERT_EQ(scene->Cars().size(), 4u);
    for (const auto& car : scene->Cars()) {
        if (car->Name() != "Car1" && car->Name() != "Car2") ADD_FAILURE() << car->Name();
    }
    int computer = 0;
    for (const auto& car : scene->Cars()) computer += car->Get<CarBehavior>()->AIControlled() ? 1 : 0;
    EXPECT_EQ(computer, 2) << "the two doubles, beside the two idle players";
    Goal(1);
    EXPECT_EQ(scene->Cars().size(), 2u);
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

TEST_F(FootballMatch, ACarReachingARespawnTriggerComesBackOnceAtItsExit) {
    SceneObject* trigger = Assets::Instantiate("Props/CarRespawn", {-100, 150, 0});
    ASSERT_NE(trigger, nullptr);
    SceneObject* car = scene->GetCarByTeam(1);
    ASSERT_NE(car, nullptr);
    const Vec2 body = car->Get<CarBehavior>()->Body()->Position();
    // The whole car is in the trigger, and stays there while it fades out.
    for (auto* part : car->GetAllInChildren<Rigidbody2D>()) {
        part->SetGravityScale(0);
        part->SetPosition(part->Position() - body + Vec2{-100, 150});
        part->SetVelocity({});
    }
    Run(0.5f);
    EXPECT_EQ(scene->Cars().size(), 2u) << "one fresh car, not one per part and step";
    SceneObject* fresh = scene->GetCarByTeam(1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, car);
    EXPECT_NEAR(fresh->Get<CarBehavior>()->Body()->Position().x, -100, 40) << "at the trigger's exit";
}

}  // namespace
}  // namespace kelto
