#include "match/opponents/ai_volleyball_controller.h"
#include "match/opponents/opponent_stage.h"

namespace kelto {
namespace {

using VolleyballOpponents = testing::OpponentStage;

TEST_F(VolleyballOpponents, TheVolleyballerBrakesNearItsSpotAndStallsOnIt) {
    MakeCar(LevelTheme::Volleyball);
    // The ball over the net: the car waits at x = 200. Body at 160: the spot is 40 to its right.
    match.ball = Vec2{-100, 50};
    for (auto [vx, control] : {std::pair{50.f, 1.f}, {30.f, -1.f}, {45.f, 0.f}}) {
        AIVolleyballController ai(*car, match.cars, LevelTheme::Volleyball);
        BodyAt(160);
        car->Body()->SetVelocity({vx, 0});
        EXPECT_EQ(ai.GetControl(), control) << "driving right at " << vx;
        if (control == 0) {
            EXPECT_EQ(ai.GetControl(), 0) << "a stall answers the next call too";
        }
    }
}

TEST_F(VolleyballOpponents, TheVolleyballerFollowsTheBallOntoItsHalfFromXTwenty) {
    MakeCar(LevelTheme::Volleyball);
    AIVolleyballController ai(*car, match.cars, LevelTheme::Volleyball);
    BodyAt(100);
    match.ball = Vec2{19.9f, 100};
    ai.GetControl();
    EXPECT_FALSE(ai.FollowingBall());
    match.ball = Vec2{20, 100};
    ai.GetControl();
    EXPECT_TRUE(ai.FollowingBall());
}

TEST_F(VolleyballOpponents, TheVolleyballerJumpsBackOverTheNetButNotFromFarBeyondIt) {
    MakeCar(LevelTheme::Volleyball);
    match.ball = Vec2{-150, 50};
    for (auto [x, jumps] : {std::pair{-50.f, 1.f}, {-90.f, 0.f}}) {
        AIVolleyballController ai(*car, match.cars, LevelTheme::Volleyball);
        BodyAt(x);
        World::Frame(testing::Step);  // the cool-down clock starts below 0 only after a call or two
        ai.GetControl();
        ai.GetControl();
        EXPECT_EQ(ai.GetJump(nullptr), jumps) << "body at " << x;
    }
}

TEST_F(VolleyballOpponents, AVolleyballJumpAskedForDuringTheCoolDownIsDropped) {
    MakeCar(LevelTheme::Volleyball);
    AIVolleyballController ai(*car, match.cars, LevelTheme::Volleyball);
    match.ball = Vec2{-150, 50};
    BodyAt(-50);  // past the net: it asks for a jump at every call
    ai.GetControl();
    ai.GetControl();
    ASSERT_EQ(ai.GetJump(nullptr), 1);
    ai.GetControl();
    EXPECT_EQ(ai.GetJump(nullptr), 0) << "asked 0.02 s after the jump";
    for (int call = 0; call < 30; ++call) ai.GetControl();
    EXPECT_EQ(ai.GetJump(nullptr), 1) << "asked again after the half second";
}

TEST(VolleyballLanding, TheLandingPointIsNeverNearerTheNetThanTheOffsetAndThirty) {
    // Falling from 100 over the car at 50 units/s right: sqrt(100 / 125) = 0.894 s, 44.7 further, plus the offset.
    const Vec2 far = AIVolleyballController::PredictLanding({100, 100}, {50, 0}, -250, 10, {0, 0});
    EXPECT_NEAR(far.x, 154.7f, 0.1f);
    EXPECT_EQ(far.y, 0);
    EXPECT_EQ(AIVolleyballController::PredictLanding({30, 100}, {-80, 0}, -250, 10, {0, 0}).x, 40);
}

}  // namespace
}  // namespace kelto
