/*
 * Drives whole cars on the shared stage with physics, setting control axes and reading the body's
 * position, speed and turn. Each test first lets the car settle on its wheels, since grounding and
 * jumping depend on tyre contact. The match object carries state both ways: the cars report used
 * jumps there, and the tests set mode and difficulty there before placing a car.
 */
#include <cmath>

#include "match/car/car_stage.h"
#include "match/car/tyre_behaviour.h"

namespace kelto {
namespace {

using testing::CarStage;
using testing::FloorY;

/// The body's turn folded into -180 to 180 degrees.
float Tilt(const CarBehavior& car) {
    // The remainder is taken to the nearest multiple of 360, so 350 becomes -10 and 540 becomes
    // 180 or -180. Callers compare its absolute value.
    return std::remainder(car.Body()->Rotation(), 360.f);
}

using CarDriving = CarStage;

TEST_F(CarDriving, TheRightHandControlDrivesEitherPlayerRight) {
    // Player 2's car faces left, so for it the same control is backwards.
    for (int player : {1, 2}) {
        CarBehavior& car = Place(5, player, 0);
        Run(0.5f);
        const float start = BodyAt(car).x;
        controls.SetAxis(player == 1 ? "HorizontalP1" : "HorizontalP2", 1);
        Run(2);
        EXPECT_EQ(car.IsMirrored(), player == 2);
        EXPECT_GT(BodyAt(car).x - start, 150) << "player " << player;
        // Rolling speed is turn rate times radius, 20 * 7 = 140 units a second; the margin leaves
        // room for slip.
        EXPECT_NEAR(car.Body()->Velocity().x, 139, 25) << "player " << player << ": 20 rad/s on 7-unit wheels";
        EXPECT_LT(std::abs(Tilt(car)), 20) << "player " << player;
        EXPECT_TRUE(car.IsOnGround());
        controls.SetAxis(player == 1 ? "HorizontalP1" : "HorizontalP2", 0);
        SceneObject::Destroy(car.Owner());
        // The match keeps its own list of cars, which must not still hold the destroyed one when
        // the next player's is placed.
        match.cars.clear();
        Run(0.1f);
    }
}

TEST_F(CarDriving, WithNoDriveTheWheelsRollFreely) {
    CarBehavior& car = Place(5, 1, 0);
    Run(0.5f);
    controls.SetAxis("HorizontalP1", 1);
    Run(1);
    controls.SetAxis("HorizontalP1", 0);
    const float speed = car.Body()->Velocity().x;
    Run(0.3f);
    // With the control released, 0.3 seconds may cost less than 40 percent of the speed; a braked
    // wheel would lose more.
    EXPECT_GT(car.Body()->Velocity().x, speed * 0.6f) << "the car coasts on, it is not braked";
}

TEST_F(CarDriving, AJumpRisesAboutAHundredUnitsAndNeedsAReleaseAndALanding) {
    CarBehavior& car = Place(5, 1, 0);
    Run(0.5f);
    const float ground = BodyAt(car).y;
    controls.SetAxis("VerticalP1", 1);
    float top = ground;
    // The control stays held for these 1.2 seconds and the 2 after them, long enough to land, so a
    // repeated jump would show in the height.
    for (int i = 0; i < 60; ++i) {
        Run(0.02f);
        top = std::max(top, BodyAt(car).y);
    }
    EXPECT_GT(top - ground, 90);
    EXPECT_LT(top - ground, 160);
    EXPECT_TRUE(match.jumped[0]) << "the jump button greys out";
    Run(2);
    EXPECT_NEAR(BodyAt(car).y, ground, 3) << "holding the control gives one jump";
    controls.SetAxis("VerticalP1", 0);
    Run(0.1f);
    EXPECT_FALSE(match.jumped[0]) << "landed and released: ready again";
    controls.SetAxis("VerticalP1", 1);
    Run(0.4f);
    EXPECT_GT(BodyAt(car).y - ground, 40) << "the second jump";
}

TEST_F(CarDriving, ACarOnItsRoofRocksItselfBack) {
    CarBehavior& car = Place(5, 1, 0);
    Run(0.5f);
    // Turn the whole car over about its body.
    const Vec2 centre = BodyAt(car);
    for (SceneObject* part : car.Owner().Children()) {
        const Vec3 at = part->Position();
        // Mirroring each part through the centre and turning it by 180 degrees is a half turn of
        // the whole car, so its joints still fit. A part 10 right and 5 below ends 10 left and 5
        // above, then everything is lifted by 14 to clear the floor.
        part->SetPosition({2 * centre.x - at.x, 2 * centre.y - at.y + 14, 0});
        part->SetAngle(part->Angle() + 180);
    }
    Run(1.5f);
    ASSERT_GT(std::abs(Tilt(car)), 120) << "it lies on its roof";
    EXPECT_EQ(car.TyresOnGround(), 0);
    controls.SetAxis("HorizontalP1", -1);
    float best = 180;
    // The loop stops as soon as the car is within 15 degrees of upright, or after 4 seconds.
    // Letting go at that moment keeps the drive from tipping it onward while it settles.
    for (int i = 0; i < 200 && best > 15; ++i) {
        Run(0.02f);
        best = std::min(best, std::abs(Tilt(car)));
    }
    controls.SetAxis("HorizontalP1", 0);
    Run(1);
    EXPECT_LT(std::abs(Tilt(car)), 15);
    EXPECT_GT(car.TyresOnGround(), 0);
}

TEST_F(CarDriving, ANewCarClearsItsPlayersGreyedJump) {
    match.jumped[0] = match.jumped[1] = true;
    Place(5, 1, -100);
    Place(5, 2, 100, true);
    Run(0.1f);
    EXPECT_FALSE(match.jumped[0]);
    EXPECT_TRUE(match.jumped[1]) << "a computer car leaves the human's button alone";
}

TEST_F(CarDriving, AKnockedOffWheelGroundsItsCarNoMore) {
    // In this mode wheels can come off; the football match test below makes the same call and
    // keeps both.
    match.gameMode = GameMode::FootballMission;
    CarBehavior& car = Place(5, 1, 0);
    Run(0.5f);
    ASSERT_EQ(car.TyresOnGround(), 2);
    car.Tyres()[0]->BreakJoint();
    Run(0.5f);
    EXPECT_EQ(car.Tyres().size(), 1u);
    // The remaining wheel may be off the floor as the car tips, so 0 is accepted as well as 1.
    EXPECT_LE(car.TyresOnGround(), 1);
}

TEST_F(CarDriving, AFootballMatchKeepsItsWheelsOn) {
    CarBehavior& car = Place(5, 1, 0);
    Run(0.2f);
    car.Tyres()[0]->BreakJoint();
    EXPECT_EQ(car.Tyres().size(), 2u);
}

TEST_F(CarDriving, EachCarHasItsOwnGrip) {
    // Set before the cars are placed. The computer's grip is 0.8 * 1.5 = 1.2, and the human's must
    // stay 0.8, which would fail if both wheels shared one material.
    match.difficulty = 30;  // the computer car grips half as much again
    CarBehavior& human = Place(5, 1, -100);
    CarBehavior& computer = Place(5, 2, 100, true);
    auto grip = [](CarBehavior& car) {
        return car.Tyres()[0]->Get<CircleCollider2D>()->Material().Friction();
    };
    EXPECT_FLOAT_EQ(grip(human), 0.8f);
    EXPECT_FLOAT_EQ(grip(computer), 1.2f);
}

}  // namespace
}  // namespace kelto
