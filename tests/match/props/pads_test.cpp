/*
 * Places cars on and off two kinds of pad and compares how they move. The jump test measures a
 * plain jump first and uses it as the yardstick for the padded one, while the speed test reads the
 * tyres' bonus factor on the pad, off it and once it has faded.
 */
#include "match/car/car_stage.h"
#include "match/car/tyre_behaviour.h"
#include "match/props/force_jump_mat.h"

namespace kelto {
namespace {

using testing::CarStage;
using testing::FloorY;
using Pads = CarStage;

/// How high the car's body rises above where it stood when it jumps once.
float JumpHeight(CarStage& stage, CarBehavior& car) {
    const float ground = CarStage::BodyAt(car).y;
    stage.controls.SetAxis("VerticalP1", 1);
    float top = ground;
    // The axis stays held for all 90 steps of 0.02 s, so the 1.8 s window has to contain the peak
    // of the jump.
    for (int i = 0; i < 90; ++i) {
        stage.Run(0.02f);
        top = std::max(top, CarStage::BodyAt(car).y);
    }
    stage.controls.SetAxis("VerticalP1", 0);
    return top - ground;
}

TEST_F(Pads, AJumpFromAJumpPadGoesFarHigherAndLightsThePad) {
    CarBehavior& plain = Place(5, 1, -300);
    Run(0.5f);
    const float normal = JumpHeight(*this, plain);
    // Object and list entry both go, so the padded jump starts without the first car.
    SceneObject::Destroy(plain.Owner());
    match.cars.clear();
    Run(0.5f);
    SceneObject* pad = Assets::Instantiate("Props/JumpPad", {300, FloorY, 0});
    CarBehavior& car = Place(5, 1, 300);
    Run(0.5f);
    EXPECT_TRUE(car.OnJumpMat());
    EXPECT_GT(pad->Find("Sensor")->Get<ForceJumpMat>()->WheelsOn(), 0);
    EXPECT_TRUE(pad->Find("Lights")->ActiveSelf()) << "lit while a wheel is on it";
    const float padded = JumpHeight(*this, car);
    EXPECT_GT(padded, normal * 1.3f) << "normal " << normal;
}

TEST_F(Pads, ASpeedPadDoublesTheSpinOfTheWheelsOnItWhichFadesAfter) {
    Assets::Instantiate("Props/SpeedPad", {0, FloorY, 0});
    CarBehavior& car = Place(5, 1, 0);
    Run(0.3f);
    for (TyreBehaviour* tyre : car.Tyres()) EXPECT_FLOAT_EQ(tyre->bonusVelocityFactor, 2);
    controls.SetAxis("HorizontalP1", 1);
    Run(1.5f);
    controls.SetAxis("HorizontalP1", 0);
    for (TyreBehaviour* tyre : car.Tyres()) {
        EXPECT_FALSE(tyre->collidingWithBoostMat) << "driven off the pad";
        EXPECT_LT(tyre->bonusVelocityFactor, 2);
    }
    // At 0.02 s a step this is 55 steps, just over the 50 the fade takes.
    Run(1.1f);
    for (TyreBehaviour* tyre : car.Tyres()) EXPECT_FLOAT_EQ(tyre->bonusVelocityFactor, 1) << "back to plain in 50 steps";
}

}  // namespace
}  // namespace kelto
