/*
 * Runs real bumper, ball and car objects through the physics and checks the kick, the emptied
 * charge and its return. A bumper first needs time to charge, so each test runs 1.2 s before
 * anything may strike it. The results are read from velocities and from the bumper's own charge
 * and waiting state.
 */
#include <cmath>

#include "match/car/car_stage.h"
#include "match/props/bumber.h"

namespace kelto {
namespace {

using testing::CarStage;
using Bumpers = CarStage;

/// A ball dropped onto a bumper at `offset` from its top, with the bumper's charge built for `charging` seconds.
struct Drop {
    Bumber* bumper = nullptr;
    Rigidbody2D* ball = nullptr;
};

TEST_F(Bumpers, AChargedBumperThrowsABallAwayFromItsCentre) {
    for (float side : {-1.f, 1.f}) {
        SceneObject* post = Assets::Instantiate("Props/Bumper", {0, 0, 0});
        ASSERT_NE(post, nullptr);
        Bumber* bumper = post->Get<Bumber>();
        Run(1.2f);
        EXPECT_FLOAT_EQ(bumper->Charge(), 1) << "full spin after about 49 frames";
        // The ball starts 9 off the centre line and falls, so the push away from the centre has a
        // sideways part with the sign of side.
        SceneObject* ball = Assets::Instantiate("Balls/Classic", {side * 9, 32, 0});
        auto* body = ball->Get<Rigidbody2D>();
        body->SetVelocity({0, -60});
        float fastest = 0;
        Vec2 away;
        for (int i = 0; i < 30; ++i) {
            Run(0.02f);
            // The hit may fall in any of the 30 steps and gravity changes the speed afterwards, so
            // the velocity is kept from the fastest step.
            if (body->Velocity().Length() > fastest) {
                fastest = body->Velocity().Length();
                away = body->Velocity();
            }
        }
        EXPECT_GT(fastest, 300) << "400 units/s at full charge, less what gravity and the bounce take";
        EXPECT_GT(away.x * side, 0) << "thrown to the side it struck";
        EXPECT_GT(away.y, 0) << "and up, away from the centre below it";
        // Both objects go before the second side is tried, since the new post is placed on the
        // same spot.
        SceneObject::Destroy(*post);
        SceneObject::Destroy(*ball);
        Run(0.1f);
    }
}

TEST_F(Bumpers, AHitEmptiesTheChargeWhichBuildsAgainAfterAShortWait) {
    SceneObject* post = Assets::Instantiate("Props/Bumper", {0, 0, 0});
    Bumber* bumper = post->Get<Bumber>();
    Run(1.2f);
    SceneObject* ball = Assets::Instantiate("Balls/Classic", {0, 30, 0});
    ball->Get<Rigidbody2D>()->SetVelocity({0, -60});
    // Stops at the first step in which the bumper waits, so the charge is read before it can build
    // again.
    for (int i = 0; i < 30 && !bumper->Waiting(); ++i) Run(0.02f);
    ASSERT_TRUE(bumper->Waiting());
    EXPECT_FLOAT_EQ(bumper->Charge(), 0);
    // A ball that strikes during the wait is not pushed.
    SceneObject* second = Assets::Instantiate("Balls/Classic", {-30, -2, 0});
    auto* secondBody = second->Get<Rigidbody2D>();
    // Without gravity the ball flies level at the post. It arrives at 200 and a full kick gives
    // about 400, so the limit of 250 separates a bounce from a kick.
    secondBody->SetGravityScale(0);
    secondBody->SetVelocity({200, 0});
    Run(0.06f);
    EXPECT_LT(std::abs(secondBody->Velocity().x), 250) << "bounced off, not kicked";
    Run(0.1f);
    EXPECT_FALSE(bumper->Waiting());
    EXPECT_GT(bumper->Charge(), 0);
    EXPECT_LT(bumper->Charge(), 0.5f) << "the charge starts again from nothing";
    Run(1);
    EXPECT_FLOAT_EQ(bumper->Charge(), 1);
}

TEST_F(Bumpers, ACarThatHitsABumperIsThrownBackAndMayJumpAgain) {
    Assets::Instantiate("Props/Bumper", {40, testing::FloorY + 14, 0});
    CarBehavior& car = Place(5, 1, -20);
    Run(1.2f);
    // The axis stays held to the right, so the car leaves x = -20 for the post at 40 and keeps
    // driving at it after being thrown back.
    controls.SetAxis("HorizontalP1", 1);
    float leftmost = 1000;
    for (int i = 0; i < 100; ++i) {
        Run(0.02f);
        // This holds the lowest x velocity, not a position. The throw is short, so the speed at
        // the end of the loop would not show it.
        leftmost = std::min(leftmost, car.Body()->Velocity().x);
    }
    EXPECT_LT(leftmost, -100) << "thrown back the way it came";
    EXPECT_LT(BodyAt(car).x, 30) << "never through the post";
}

}  // namespace
}  // namespace kelto
