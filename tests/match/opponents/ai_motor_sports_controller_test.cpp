#include "match/opponents/ai_motor_sports_controller.h"

#include "match/car/car_stage.h"

namespace kelto {
namespace {

using testing::CarStage;

/// A computer car on a race track, held where the test puts it and asked by hand.
struct Racer : CarStage {
    CarBehavior* car = nullptr;
    ICarController* driver = nullptr;

    void SetUp() override {
        CarStage::SetUp();
        match.theme = LevelTheme::MotorSports;
        car = &Place(5, 2, 0, true);
        driver = car->Controller();
        Run(0.8f);  // settled on its wheels, and past its wait at the start
    }
    /// Off the ground: the floor goes and the car falls clear of it.
    void TakeOff() {
        SceneObject::Destroy(*World::Find("Floor"));
        Run(0.4f);
    }
    /// Turned and moving at vx, wherever it is.
    void Fly(float angle, float vx) {
        car->Body()->SetRotation(angle);
        car->Body()->SetVelocity({vx, 0});
    }
};

TEST_F(Racer, TheTrackHasItsOwnOpponent) {
    EXPECT_NE(dynamic_cast<AIMotorSportsController*>(driver), nullptr);
}

TEST_F(Racer, OnTheGroundItDrivesRightWhateverItsTilt) {
    ASSERT_TRUE(car->IsOnGround());
    for (float angle : {0.f, 30.f, 90.f, -45.f}) {
        car->Body()->SetRotation(angle);
        EXPECT_EQ(driver->GetControl(), -1) << angle << " degrees";
    }
}

TEST_F(Racer, InTheAirItLevelsTheCar) {
    TakeOff();
    struct Case {
        float angle, vx, control;
    };
    // Turned into 0 to 360: level at speed is answered with +1, and so is any nose-up tilt past 40 degrees.
    for (Case c : {Case{10, 200, 1}, {10, 100, -1}, {90, 0, 1}, {180, 0, 1}, {200, 0, -1}, {-20, 200, 1},
                   {370, 200, 1}, {-300, 0, 1}}) {
        Fly(c.angle, c.vx);
        ASSERT_FALSE(car->IsOnGround());
        EXPECT_EQ(driver->GetControl(), c.control) << c.angle << " degrees at " << c.vx;
    }
}

TEST_F(Racer, ItJumpsOffARampNoseDownOnlyGoingRightFast) {
    TakeOff();
    struct Case {
        float angle, vx;
        bool jumps;
    };
    for (Case c : {Case{315, 200, true}, {315, -200, false}, {315, 140, false}, {-45, 200, true}, {290, 200, false}}) {
        Fly(c.angle, c.vx);
        driver->GetJump(nullptr);  // forget an earlier request
        car->TryToJump();
        driver->GetControl();
        EXPECT_EQ(driver->GetJump(nullptr), c.jumps ? 1 : 0) << c.angle << " degrees at " << c.vx;
        EXPECT_EQ(dynamic_cast<AIMotorSportsController*>(driver)->WantsToJump(), !c.jumps)
            << "a jump clears the car's wish";
    }
}

}  // namespace
}  // namespace kelto
