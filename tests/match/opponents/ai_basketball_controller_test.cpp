/*
 * Asks the basketball opponent for its drive and jump call by call and checks its start delays and
 * jump range. OpponentStage places the car, while most tests build their own controller on it and
 * set the ball in the match by hand. The controller's clock advances with the GetControl calls, so
 * counting calls measures time at 0.02 s each.
 */
#include "match/opponents/ai_basketball_controller.h"
#include "match/opponents/ai_volleyball_controller.h"
#include "match/opponents/opponent_choice.h"
#include "match/opponents/opponent_stage.h"

namespace kelto {
namespace {

using BasketballOpponents = testing::OpponentStage;

TEST_F(BasketballOpponents, EachSportGetsItsOwnOpponent) {
    MakeCar(LevelTheme::Basketball);
    EXPECT_NE(dynamic_cast<AIBasketballController*>(MakeOpponent(*car, 128, LevelTheme::Basketball).get()), nullptr);
    EXPECT_NE(dynamic_cast<AIBasketballController*>(MakeOpponent(*car, 129, LevelTheme::StreetBasketball).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<AIVolleyballController*>(MakeOpponent(*car, 125, LevelTheme::Volleyball).get()), nullptr);
}

TEST_F(BasketballOpponents, AReversingStartDrivesBackForFourSecondsWhateverTheBallDoes) {
    MakeCar(LevelTheme::Basketball);
    AIBasketballController ai(*car, match.cars, LevelTheme::Basketball, true);
    // The ball lies left of the car, which normally asks for 1, so the -1 counted below can come
    // only from the reversing start.
    match.ball = Vec2{-200, -86};
    int reversing = 0;
    while (reversing < 400 && ai.GetControl() == -1) ++reversing;
    // 4 s of 0.02 s steps, give or take the last one's rounding; then the ball on its left.
    EXPECT_NEAR(reversing, 200, 1);
    EXPECT_EQ(ai.GetControl(), 1);
}

TEST_F(BasketballOpponents, TheBasketballerWaitsForTheCannonAndThenAFewStepsMore) {
    MakeCar(LevelTheme::Basketball);
    AIBasketballController ai(*car, match.cars, LevelTheme::Basketball, false);
    match.ball = Vec2{-200, -86};
    match.launched = false;
    // Fifty calls are 1 s, well beyond the 0.3 s wait, so a clock that ran before the launch would
    // show here.
    for (int call = 0; call < 50; ++call) ASSERT_EQ(ai.GetControl(), 0) << "the clock waits for the launch";
    match.launched = true;
    int waiting = 0;
    while (waiting < 100 && ai.GetControl() == 0) ++waiting;
    EXPECT_NEAR(waiting, 15, 1) << "0.3 s after the launch";
    EXPECT_EQ(ai.GetControl(), 1);
}

TEST_F(BasketballOpponents, TheBasketballerJumpsOnlyAtABallJustOverItsHead) {
    MakeCar(LevelTheme::Basketball);
    // At 59 to either side and 60 or 69 up it jumps; 75 up is too high and -5 is below the head. A
    // ball 65 to the right is driven at with -1, but one 59 to the right gets 1.
    for (auto [side, up, jumps, control] :
         {std::tuple{65.f, 20.f, false, -1.f}, {59.f, 60.f, true, 1.f}, {-59.f, 69.f, true, 1.f},
          {-30.f, 75.f, false, 1.f}, {-30.f, -5.f, false, 1.f}}) {
        AIBasketballController ai(*car, match.cars, LevelTheme::Basketball, false);
        match.launched = true;
        for (int call = 0; call < 15; ++call) ai.GetControl();  // past the start wait
        // Takes any request the waiting calls left, so the jump read below belongs to this ball.
        ai.GetJump(nullptr);
        match.ball = Head() + Vec2{side, up};
        EXPECT_EQ(ai.GetControl(), control) << side << " to the side, " << up << " up";
        EXPECT_EQ(ai.GetJump(nullptr), jumps ? 1 : 0) << side << " to the side, " << up << " up";
    }
}

}  // namespace
}  // namespace kelto
