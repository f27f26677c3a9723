/*
 * Checks the volleyball's bump at two levels. The static formulas for its angle, its strength
 * after a jump and the pull at the net are compared with plain numbers, without a scene. The stage
 * tests then run real frames to see a falling ball set up by a car, a second touch held back by
 * the cool-down and a fast ball slowed by the air.
 */
#include "ballgames/balls/volleyball.h"

#include "match/car/car_stage.h"

namespace kelto {
namespace {

using testing::CarStage;

// For an upright car, player 2's angles are player 1's mirrored about the vertical: 70 becomes 180
// - 70 = 110, and -70 under the car becomes -110.
TEST(VolleyballBump, TheAngleComesFromWhereTheBallMetTheCar) {
    struct Case {
        int player;
        bool upsideDown, above, centred, behind;
        float angle;
    };
    for (const Case& c : std::initializer_list<Case>{
             {1, false, true, true, false, 90},     // on the roof, in the middle: straight up
             {1, false, true, false, true, 110},    // on the roof, towards its own rear: back over the car
             {1, false, true, false, false, 70},    // on the roof, towards the net
             {1, false, false, false, false, -70},  // under the car
             {1, true, false, false, false, 70},    // under a car on its roof is over its wheels
             {2, false, true, true, true, 90},
             {2, false, true, false, true, 70},
             {2, false, true, false, false, 110},
             {2, false, false, false, false, -110},
             {2, true, true, false, false, -100},
             {2, true, false, false, true, 110},
         })
        EXPECT_EQ(Volleyball::BumpAngle(c.player, c.upsideDown, c.above, c.centred, c.behind), c.angle)
            << "player " << c.player << " upside down " << c.upsideDown << " above " << c.above << " centred "
            << c.centred << " behind " << c.behind;
}

TEST(VolleyballBump, AFreshJumpHitsHardestAndTheStrengthSettlesAfterTwoSeconds) {
    // The strength does not simply fall with time: 200 at the jump itself, 250 after 0.025 s,
    // about 479 at 0.05 s, 90 at 1 s, close to 0 just before 2 s and 210 at 3 s. It takes samples
    // on both sides of 2 s to pin that down.
    for (auto [since, strength] : {std::pair{1.f, 90.f}, {3.f, 210.f}, {5.f, 200.f}, {0.f, 200.f}, {0.025f, 250.f}})
        EXPECT_NEAR(Volleyball::JumpStrength(since), strength, 0.01f) << since << " s after the jump";
    EXPECT_NEAR(Volleyball::JumpStrength(0.05f), 479, 1) << "the peak, just as the hit's boost ends";
    EXPECT_NEAR(Volleyball::JumpStrength(1.99f), 0, 1);
}

TEST(VolleyballBump, ACarOverTheNetPullsTheBallStraightOnToTheOtherSide) {
    EXPECT_EQ(Volleyball::NetPull(1, {20, -80}), (Vec2{1, 0}));
    EXPECT_EQ(Volleyball::NetPull(2, {-20, -80}), (Vec2{-1, 0}));
    const Vec2 home = Volleyball::NetPull(1, {-150, -80});
    EXPECT_EQ(home.x, 0) << "on its own half the pull is only upwards";
    // With x at 0, a y above 0.99 leaves an almost pure unit vector upwards.
    EXPECT_GT(home.y, 0.99f);
}

struct Volleyballs : CarStage {};

TEST_F(Volleyballs, ACarSetsAFallingBallUpOnceEveryFifthOfASecond) {
    CarBehavior& car = Place(5, 1, -150);
    // Lets the car come to rest before its body's position is used to place the ball 40 units
    // above it.
    Run(0.5f);
    SceneObject* made = Assets::Instantiate("Balls/Volleyball", {BodyAt(car).x, BodyAt(car).y + 40, 0});
    ASSERT_NE(made, nullptr);
    auto* ball = made->Get<Volleyball>();
    Rigidbody2D* body = ball->Body();
    body->SetVelocity({0, -400});
    float cooling = 0;
    // Stops at the first frame that shows a cool-down, so the velocity read below is the one the
    // bump has just given.
    for (int i = 0; i < 20 && cooling <= 0; ++i) {
        World::Frame(testing::Step);
        cooling = ball->CoolDown();
    }
    ASSERT_GT(cooling, 0) << "the ball met the car";
    EXPECT_GT(body->Velocity().y, 100) << "set up, not dropped: the fall was damped to -20 before the bump";
    const Vec2 after = body->Velocity();
    // A second touch inside the cool-down does not bump again.
    body->SetPosition({BodyAt(car).x, BodyAt(car).y + 25});
    // Falls at only 50 units/s from close above the car. Another bump would send it up much like
    // the first, so staying under half that speed shows there was none.
    body->SetVelocity({0, -50});
    World::Frame(testing::Step);
    EXPECT_LT(body->Velocity().y, after.y * 0.5f);
}

TEST_F(Volleyballs, TheAirSlowsAFastBallDown) {
    SceneObject* made = Assets::Instantiate("Balls/Volleyball", {0, 200, 0});
    Rigidbody2D* body = made->Get<Volleyball>()->Body();
    // Without its own weight the ball changes speed only through the air.
    body->SetGravityScale(0);
    body->SetVelocity({300, 0});
    Run(0.5f);
    // dv/dt = -0.02 v - v^2 / 1000 takes 300 units/s down to about 258 in half a second.
    EXPECT_NEAR(body->Velocity().x, 258, 6);
}

}  // namespace
}  // namespace kelto
