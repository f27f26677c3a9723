/*
 * Checks how the super soccer opponent picks its target, when it asks to jump and how it turns in
 * the air. Make starts the match state, places the car and takes the controller from it; the tests
 * then place balls and call Control, which updates the target and the jump request that the other
 * getters report. Time matters to the stuck check and the jump cool-down, and there each Control
 * call stands for one physics step.
 */
#include "match/opponents/ai_super_soccer_controller.h"

#include "../../ballgames/supersoccer/super_soccer_stage.h"

namespace kelto {
namespace {

using testing::FloorY;
using testing::Step;
using testing::SuperSoccerStage;
using Target = AISuperSoccerController::AITarget;

/// Player 2's computer car on the floor at x 100, its controls on, asked by hand; player 2 attacks the blue goal
/// at x -260, so "in front" is towards smaller x.
struct SuperOpponent : SuperSoccerStage {
    SecretSoccerCarBehaviour* car = nullptr;
    AISuperSoccerController* ai = nullptr;

    void Make(int skill = 2) {
        // The skill is handed over through match.tournament, which is set before the car and its
        // controller are made.
        match.tournament = skill;
        match.launched = false;
        MatchState::Current().gameStarted = true;
        car = &PlaceSuper(2, 100, true);
        ai = dynamic_cast<AISuperSoccerController*>(car->Controller());
        ASSERT_NE(ai, nullptr);
        Run(1);  // past the start delay, settled
    }
    void TearDown() override {
        // MatchState::Current() is shared beyond this fixture, so the flag is taken back or the
        // next test would begin with a started game.
        MatchState::Current().gameStarted = false;
        SuperSoccerStage::TearDown();
    }
    float Control() { return ai->GetControl(); }
    Vec2 Body() const { return BodyAt(*car); }
};

TEST_F(SuperOpponent, ItGoesForTheBallInFrontUnlessTheOneBehindIsFiveTimesNearer) {
    Make();
    const Vec2 b = Body();
    struct Case {
        std::vector<Vec2> balls;
        Target target;
        const char* what;
    } cases[] = {
        {{}, Target::OwnGoal, "no ball in play: before its own goal"},
        {{{b.x + 10, b.y}, {b.x - 60, b.y}}, Target::BallBack, "60 in front and 10 behind"},
        {{{b.x + 10, b.y}, {b.x - 50, b.y}}, Target::BallFront, "50 in front and 10 behind"},
        {{{b.x + 40, b.y}}, Target::BallBack, "only one behind"},
        {{{-300, b.y}}, Target::BallFront, "the nearest counts even beyond the goal it attacks"},
        {{{b.x - 50, b.y}, {-300, b.y}}, Target::BallFront, "a farther one beyond the goal is passed over"},
    };
    // The limit is strict: 60 against 10 is six times as far, so the ball behind is taken, while
    // 50 against 10 is exactly five times and the one in front stays the target.
    for (const Case& c : cases) {
        match.suddenDeathBalls = c.balls;
        Control();
        EXPECT_EQ(ai->CurrentAITarget(), c.target) << c.what;
    }
}

TEST_F(SuperOpponent, WithNoBallItWaitsBeforeItsOwnGoalAndNeverJumpsAtIt) {
    Make();
    EXPECT_EQ(Control(), -1) << "the red goal is right of it: 100 before it is x 160";
    EXPECT_FALSE(ai->JumpRequested());
}

TEST_F(SuperOpponent, TheSkillValueSetsTheJumpRangeAndWhetherATargetIsEverReached) {
    Make(0);
    EXPECT_EQ(ai->MaxAiJumpDistance(), 100);
    // Standing on the target point: skill 0 never believes it has arrived.
    match.redGoal = Vec2{Body().x - 100, FloorY};
    for (int i = 0; i < 50; ++i) Control();
    EXPECT_FALSE(ai->ReachedTarget());
    // A second match with another skill is built inside the same test, so the world and car list
    // are emptied and SetUp is called by hand. Make then replaces car and ai, which belonged to
    // the cleared world.
    World::Clear();
    match.cars.clear();
    SetUp();
    Make(2000);
    Control();
    EXPECT_EQ(ai->MaxAiJumpDistance(), 50);
    match.redGoal = Vec2{Body().x - 100, FloorY};
    Control();
    EXPECT_TRUE(ai->ReachedTarget()) << "every skill draw succeeds";
}

TEST_F(SuperOpponent, AStuckCarAsksToJumpAndTheJumpsComeAQuarterSecondApart) {
    Make(0);
    // A ball far in front, under the floor's level so no jump is viable: the car only drives, and is held still.
    match.suddenDeathBalls = {{Body().x - 250, FloorY - 30}};
    int calls = 0;
    while (!ai->JumpRequested() && calls < 100) {
        // Control asks the car to drive, so its speed is zeroed before each call to keep it
        // counted as stuck. At 0.02 s a call, 25 calls are just 0.5 s and the 26th goes beyond it.
        car->Body()->SetVelocity({});
        Control();
        ++calls;
    }
    EXPECT_NEAR(calls, 26, 1) << "more than 0.5 s nearly still, a physics step a call";
    EXPECT_EQ(ai->GetJump(nullptr), 1);
    car->Body()->SetVelocity({});
    Control();
    ASSERT_TRUE(ai->JumpRequested()) << "still stuck";
    // The Control call above already counts as the first. Twelve calls are 0.24 s, short of the
    // cool-down, and the thirteenth makes 0.26 s.
    int waited = 1;
    while (ai->GetJump(nullptr) == 0 && waited < 100) {
        car->Body()->SetVelocity({});
        Control();
        ++waited;
    }
    EXPECT_EQ(waited, 13) << "0.25 s of cool-down, the request kept meanwhile";
}

TEST_F(SuperOpponent, InTheAirItTurnsTowardsItsAttitudeAndLeavesItWithinTwentyDegrees) {
    Make();
    match.suddenDeathBalls = {{Body().x - 150, Body().y + 200}};
    car->MoveCarTo({Body().x, 400});
    // One frame passes after the lift so that the wheels' ground contact is brought up to date
    // before it is checked.
    World::Frame(Step);
    ASSERT_EQ(car->TyresOnGround(), 0);
    // At 0 the car is 40 short and gets -1; at 70 it is 30 past and gets 1. At 30 and 50 it is 10
    // off, inside the tolerance, and both get 1 although they lie on opposite sides of 40.
    for (auto [rotation, result] : {std::pair{0.f, -1.f}, {30.f, 1.f}, {50.f, 1.f}, {70.f, 1.f}}) {
        car->Body()->SetRotation(rotation);
        EXPECT_EQ(Control(), result) << "player 2, ball in front: 40 degrees, at " << rotation;
    }
    EXPECT_EQ(ai->FlippingTolerance(), 20);
}

}  // namespace
}  // namespace kelto
