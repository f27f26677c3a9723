// The energy ball and the cow ball on the soccer field, against the cars of a real match that nobody drives.
#include <gtest/gtest.h>

#include "ballgames/balls/cowball.h"
#include "ballgames/balls/energyball.h"
#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "match/car/car_behavior.h"
#include "match/scene/match_state.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// Brings up a real football match by way of the menu for each test and starts it. The tests then
// add a ball of their own, place or hurl the cars by hand and step frames until the ball reacts.
// Faults logged at any point up to the end fail the test.
struct SpecialBalls : ::testing::Test {
    testing::GameBoot boot;
    FootballScene* scene = nullptr;

    void SetUp() override {
        boot.ToMenu();
        ASSERT_TRUE(testing::GameBoot::InMenu());
        testing::GameBoot::SetMatch(GameMode::Football, 51, 5, 3);
        scene = testing::GameBoot::LoadMatch();
        // A failed assertion leaves SetUp at once and the test body is skipped, so `scene` is not
        // used while null or not yet started.
        ASSERT_TRUE(scene && scene->Started());
        scene->StartGame();
        Run(0.1f);
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }
    void Run(float seconds) {
        // Whole frames at 60 a second, rounded down: 0.5 s runs 30 frames, and anything shorter
        // than one frame runs none.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) World::Frame(testing::GameBoot::Frame);
    }
    /// A ball of that template resting on the floor at `x`.
    SceneObject& Ball(const char* name, float x) {
        SceneObject* ball = Assets::Instantiate(name, {x, -80, 0});
        EXPECT_NE(ball, nullptr);
        return *ball;
    }
    CarBehavior& Car(int team) { return *scene->GetCarByTeam(team)->Get<CarBehavior>(); }
    /// The car's body hurled at `target` at `speed` units/s from 40 units to its left.
    void Ram(CarBehavior& car, Vec2 target, float speed) {
        for (auto* body : car.Owner().GetAllInChildren<Rigidbody2D>()) {
            body->SetPosition(body->Position() - car.Body()->Position() + target + Vec2{-40, 0});
            body->SetVelocity({speed, 0});
        }
    }
};

TEST_F(SpecialBalls, TheEnergyCoreDimsByAStepsShareOfItsLightAtEachStep) {
    auto& ball = *Ball("Balls/Energy", 0).Get<Energyball>();
    // 255 / 9 is 28.33 and loses its fraction, so nine such steps take off 252, 3 short of the
    // full 255.
    EXPECT_EQ(ball.AlphaStep(), 28) << "255 / 9, whole";
    const auto* core = ball.Owner().Find("Middle")->Get<SpriteRenderer>();
    EXPECT_FLOAT_EQ(core->color.a, 1);
}

TEST_F(SpecialBalls, AHardRamChargesTheBallWhichBlastsHangsAndShootsAtTheRammersGoal) {
    SceneObject& made = Ball("Balls/Energy", 0);
    auto& ball = *made.Get<Energyball>();
    Ref<Rigidbody2D> ballBody(*made.Get<Rigidbody2D>());
    // Gives the ball time to settle on the floor before its position is taken as the target.
    Run(0.3f);
    // Player 2's car far away, so the blast is seen by player 1's alone.
    Ram(Car(2), {-200, -70}, 0);
    Ram(Car(1), ballBody->Position(), 1500);
    // The loop ends on the very frame the blast begins, so the height read below is that of the
    // start of the hang. Without a blast it gives up after 30 frames, half a second.
    bool blasted = false;
    for (int i = 0; i < 30 && !blasted; ++i) {
        World::Frame(testing::GameBoot::Frame);
        blasted = ball.Exploding();
    }
    ASSERT_TRUE(blasted) << "one ram far past the limit fills every step";
    EXPECT_TRUE(ball.LastHitByP1());
    EXPECT_EQ(ball.CurrentPowerUpStep(), 0);
    const float hangFrom = ballBody->Position().y;
    // These 30 frames fall well inside the hang, whose forty steps take about 80; the 60 more
    // allowed below make 90 in all, enough to see it end.
    Run(0.5f);
    EXPECT_TRUE(ball.Exploding()) << "the hang lasts 0.8 s";
    EXPECT_GT(ballBody->Position().y, hangFrom) << "and climbs";
    // Forty steps of at least 0.02 real seconds each: two frames apiece at 60 a second.
    for (int i = 0; i < 60 && ball.Exploding(); ++i) World::Frame(testing::GameBoot::Frame);
    EXPECT_FALSE(ball.Exploding());
    EXPECT_GT(ballBody->Velocity().x, 0) << "shot at Goal1, on the right, where player 1 scores";
    // The last part rests on this: the second ram shows something only while the cool-down is
    // still running.
    EXPECT_GT(ball.CoolDownLeft(), 0);
    // During the cool-down a charge is wiped at the next pass.
    Ram(Car(1), ballBody->Position(), 1500);
    // A hang takes about 80 frames, so a blast begun anywhere in these 24 would still be going at
    // the check.
    Run(0.4f);
    EXPECT_FALSE(ball.Exploding()) << "no blast during the cool-down";
}

TEST_F(SpecialBalls, ALightTouchDoesNotCharge) {
    SceneObject& made = Ball("Balls/Energy", 0);
    Run(0.3f);
    // A twenty-fifth of the 1500 units/s that fills every step in the test above.
    Ram(Car(1), made.Get<Rigidbody2D>()->Position(), 60);
    Run(0.5f);
    EXPECT_EQ(made.Get<Energyball>()->CurrentPowerUpStep(), 0);
}

TEST_F(SpecialBalls, ACowLeftAloneWalksUntilACarTouchesIt) {
    SceneObject& made = Ball("Balls/Cow", 0);
    auto& cow = *made.Get<Cowball>();
    // With both cars sent away to the sides, no touch restarts the cow's time alone.
    Ram(Car(1), {-200, -70}, 0);
    Ram(Car(2), {200, -70}, 0);
    // 4.8 s and then 0.5 s more bracket the limit of 5 s: the cow must still stand at the first
    // check and walk by the second, at 5.3 s.
    Run(4.8f);
    EXPECT_FALSE(cow.Walking());
    // A leg at rest has its collider switched off; walking switches it on, as the check on the
    // back left leg shows further down.
    for (const char* leg : {"LegBackLeft", "LegFrontRight"})
        EXPECT_FALSE(made.Find(leg)->Get<PolygonCollider2D>()->Enabled()) << leg << " hangs at rest";
    Run(0.5f);
    ASSERT_TRUE(cow.Walking()) << "more than 5 s alone";
    EXPECT_TRUE(made.Find("LegBackLeft")->Get<PolygonCollider2D>()->Enabled());
    const float startX = made.Get<Rigidbody2D>()->Position().x;
    Run(2);
    // A hop to either side passes, since only a change in x is asked for.
    EXPECT_NE(made.Get<Rigidbody2D>()->Position().x, startX) << "it hops";
    Ram(Car(1), made.Get<Rigidbody2D>()->Position(), 300);
    Run(0.5f);
    EXPECT_FALSE(cow.Walking()) << "a car stops it";
    // Nearly 8 s have passed since the cow was made, so a value below 1 can only come from the
    // touch in the last half second.
    EXPECT_LT(cow.TimeSinceLastHit(), 1);
}

TEST_F(SpecialBalls, AWatchedCowVideoPutsTheCowIntoPlay) {
    ScoreCounter& counter = *ScoreCounter::Of(*scene);
    counter.UseSpecialBall(BallType::Cow);
    // Fatal, as the next line goes through the pointer.
    ASSERT_NE(counter.Ball(), nullptr);
    EXPECT_NE(counter.Ball()->Get<Cowball>(), nullptr);
    Run(6);
    // The ball is fetched from the counter again, since the serve may have put another object in
    // its place; a serve that fell back to a plain ball would fail here.
    EXPECT_NE(counter.Ball()->Get<Cowball>(), nullptr) << "the cannon serves the cow";
}

}  // namespace
}  // namespace kelto
