/*
 * Checks that the light beam attaches itself to the body of player one's car on its first frame
 * and otherwise stays where it was put. The shared car stage supplies cars and time steps; the
 * light is a bare object with just this behaviour.
 */
#include "match/car/beam_of_light_behavior.h"

#include "match/car/car_stage.h"

namespace kelto::testing {
namespace {

using BeamOfLight = CarStage;

TEST_F(BeamOfLight, RidesUnderPlayerOnesBodyFromItsFirstFrame) {
    // Player two's car is placed first, so a beam that simply took the first car would end up at
    // the wrong one.
    Place(5, 2, -150);
    CarBehavior& first = Place(5, 1, 150);
    SceneObject& light = SceneObject::Create("Light");
    light.SetPosition({0, 300, 0});
    light.Add<BeamOfLightBehavior>();
    Run(Step);
    SceneObject& body = first.Body()->Owner();
    EXPECT_EQ(light.Parent(), &body);
    EXPECT_NEAR(light.Position().x, body.Position().x, 1e-3f);
    EXPECT_NEAR(light.Position().y, body.Position().y, 1e-3f);
    first.Body()->SetVelocity({-200, 0});
    Run(0.5f);
    EXPECT_LT(body.Position().x, 140);
    EXPECT_NEAR(light.Position().x, body.Position().x, 1e-3f) << "it moves with the body";
}

TEST_F(BeamOfLight, StaysPutWithoutACarOfPlayerOne) {
    Place(5, 2, -150);
    SceneObject& light = SceneObject::Create("Light");
    light.SetPosition({0, 300, 0});
    light.Add<BeamOfLightBehavior>();
    Run(Step);
    // Finding no car leaves the light without a parent and raises no need for one.
    EXPECT_EQ(light.Parent(), nullptr);
    EXPECT_EQ(light.Position().y, 300);
}

}  // namespace
}  // namespace kelto::testing
