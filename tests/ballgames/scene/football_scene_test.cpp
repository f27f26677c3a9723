#include <gtest/gtest.h>

#include "ballgames/cannon/ball_launcher.h"
#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "match/scene/match_settings.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

/// A two-player match on the soccer field with no one at the controls, loaded the way a menu loads one, and started.
struct FootballMatch : ::testing::Test {
    testing::GameBoot boot;
    FootballScene* scene = nullptr;

    void SetUp() override {
        Assets::Load<PhysicsSettings2D>("Physics")->Apply();
        GameManager& game = boot.ToMenu();
        ASSERT_TRUE(testing::GameBoot::InMenu());
        game.matchSettings.gameMode = GameMode::Football;
        game.matchSettings.level = 51;
        game.matchSettings.p1Car = 5;
        game.matchSettings.p2Car = 3;
        game.matchSettings.p1AIOn = game.matchSettings.p2AIOn = false;
        World::LoadSceneNow("Game");
        for (int i = 0; i < 60 && !(scene && scene->Started()); ++i) {
            World::Frame(testing::GameBoot::Frame);
            scene = dynamic_cast<FootballScene*>(BaseScene::Find());
        }
        ASSERT_TRUE(scene && scene->Started());
        scene->StartGame();
        Run(0.1f);  // the arena's pieces start
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) World::Frame(testing::GameBoot::Frame);
    }
    ScoreCounter& Counter() { return *scene->GetScoreCounter(); }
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

TEST_F(FootballMatch, TheMatchEndsWhenASideReachesTheMatchLength) {
    ASSERT_EQ(MatchSettings::Current().matchLength, 3);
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
        EXPECT_GE(Counter().SpawnedSuddenDeathBalls().size(), 2u) << "the first extra ball comes 5 s in, then one a second";
    }
    Goal(1);
    EXPECT_FALSE(scene->SuddenDeathStarted()) << "a goal puts the clock back";
    for (const auto& ball : Counter().SpawnedSuddenDeathBalls()) EXPECT_FALSE(ball) << "a goal clears the extra balls";
}

TEST_F(FootballMatch, ForcedSuddenDeathSpeedsTheCannonUpOnlyOnce) {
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
        if (MatchState::Current().footballScore1 + MatchState::Current().footballScore2 > 0) GTEST_SKIP() << "a goal";
    }
    ASSERT_TRUE(restarted);
    EXPECT_FLOAT_EQ(Cannon().ShootForce(), faster);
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

}  // namespace
}  // namespace kelto
