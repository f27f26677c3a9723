/*
 * Drives a super-soccer car through its control axis, its ball and the match events, and reads its
 * charges back. The jump charge runs from 0 to 100, is spent by jumps and refills with time; the
 * shot charge runs from 0 to 1 and grows while a ball is in reach. Charges move only as frames are
 * stepped, so each expected value follows from the seconds played before it.
 */
#include "ballgames/supersoccer/secret_soccer_car_behaviour.h"

#include "ballgames/goals/football_goal.h"
#include "super_soccer_stage.h"

namespace kelto {
namespace {

using testing::FloorY;
using testing::Step;
using testing::SuperSoccerStage;

struct SuperSoccerCar : SuperSoccerStage {};

TEST_F(SuperSoccerCar, TwoRocketJumpsSpendTheChargeAndEachIsAnnouncedWhenEarnedBack) {
    SecretSoccerCarBehaviour& car = PlaceSuper(1, 0);
    Run(1);  // on its wheels, charge full
    ASSERT_EQ(car.JumpCharge(), 100);
    std::vector<float> announced;
    // The address of the list serves as the key for removal. The handler writes to locals of this
    // test, so it has to come off before they go.
    car.OnGainingJump.Add(&announced, [&] { announced.push_back(car.JumpCharge()); });
    const float restY = BodyAt(car).y;

    controls.SetAxis("VerticalP1", 1);
    World::Frame(Step);
    EXPECT_NEAR(car.JumpCharge(), 50, 1) << "one jump costs 50";
    EXPECT_GT(car.Body()->Velocity().y, 100) << "and throws the car up";
    Run(0.1f);
    EXPECT_NEAR(car.JumpCharge(), 50 + 0.1f * 24, 1) << "held, the next jump waits 0.2 s; the charge refills";
    // Held for about 0.22 s by now, past the wait of 0.2 s. The charge had climbed to about 55, so
    // the second jump leaves about 5.
    Run(0.12f);
    EXPECT_LT(car.JumpCharge(), 8) << "then the second one goes";
    EXPECT_FALSE(car.HasJump());
    EXPECT_TRUE(match.jumped[0]) << "the player's jump button greys out";
    Run(0.3f);
    EXPECT_LT(car.JumpCharge(), 10) << "a third is refused for want of charge";
    controls.SetAxis("VerticalP1", 0);

    // The template refills 8 a second for each wheel down and one more: both jumps are back within 5 s.
    Run(6);
    EXPECT_EQ(car.JumpCharge(), 100);
    // One announcement for each jump regained: the first when the charge gets back to 50, the
    // second at 100.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_NEAR(announced[0], 50, 1);
    EXPECT_NEAR(announced[1], 100, 1);
    EXPECT_TRUE(car.HasJump());
    EXPECT_FALSE(match.jumped[0]);
    EXPECT_NEAR(BodyAt(car).y, restY, 3) << "back on the floor";
    car.OnGainingJump.Remove(&announced);
}

TEST_F(SuperSoccerCar, TheShotChargesOnlyWithABallInReachAndEmptiesOnTheCarsOwnGoal) {
    SecretSoccerCarBehaviour& car = PlaceSuper(1, 0);
    Run(0.5f);
    const Vec2 body = BodyAt(car);
    // Just over the reach of 100, so the limit itself is tested and not merely a ball far off.
    SceneObject& ball = Ball({body.x + 100.01f, body.y});
    Run(1);
    EXPECT_EQ(car.ShootCharge(), 0) << "100.01 away is out of reach";
    EXPECT_FALSE(car.IsAiming());
    EXPECT_NEAR(car.AimDirection().x, 1, 1e-3) << "the aim follows the ball at any distance";

    // 60 across and 40 up is about 72 away, within reach. Two seconds at 0.1 a second then give
    // 0.2.
    ball.Get<Rigidbody2D>()->SetPosition({BodyAt(car).x + 60, BodyAt(car).y + 40});
    Run(2);
    EXPECT_NEAR(car.ShootCharge(), 0.2f, 0.02f) << "0.1 a second in reach";
    EXPECT_TRUE(car.IsAiming());

    FootballGoal::OnGoal.Raise(2);
    EXPECT_NEAR(car.ShootCharge(), 0.2f, 0.02f) << "the other player's goal leaves it";
    // The event's number is the player whose goal was hit here, so 1 empties the shot of this car
    // and 2 does not.
    FootballGoal::OnGoal.Raise(1);
    EXPECT_EQ(car.ShootCharge(), 0);
}

TEST_F(SuperSoccerCar, HyperBonusesChargeTheShotAtOnceAndRefillJumpsFast) {
    SecretSoccerCarBehaviour& car = PlaceSuper(1, 0);
    Run(0.5f);
    car.SetShootPowerBonus(1);
    car.SetJumpChargeBonus(50);
    World::Frame(Step);
    EXPECT_EQ(car.ShootCharge(), 1) << "no ball near, full all the same";
    controls.SetAxis("VerticalP1", 1);
    World::Frame(Step);
    controls.SetAxis("VerticalP1", 0);
    ASSERT_NEAR(car.JumpCharge(), 50, 2);
    Run(0.5f);
    // In half a second the plain 24 a second would bring the charge to about 62, and with the
    // bonus of 50 to about 87. The bound of 75 lies between the two.
    EXPECT_GT(car.JumpCharge(), 75) << "50 a second more than the plain refill";
}

TEST_F(SuperSoccerCar, AComputerCarWaitsForTheStartThenDrives) {
    // The ball lies far to the left of the car at x 100, so driving towards it shows as a falling
    // x.
    match.ball = Vec2{-200, FloorY + 14};
    match.launched = true;
    SecretSoccerCarBehaviour& car = PlaceSuper(2, 100, true);
    Run(1.5f);
    EXPECT_FALSE(car.Controller()->ControlsOn());
    EXPECT_NEAR(BodyAt(car).x, 100, 3) << "no driving before the game starts";
    MatchState::Current().gameStarted = true;
    Run(1.5f);
    // The match state is shared by whatever asks for it, so the flag is put back before the check.
    MatchState::Current().gameStarted = false;
    EXPECT_LT(BodyAt(car).x, 60) << "then it goes for the ball on its left";
}

}  // namespace
}  // namespace kelto
