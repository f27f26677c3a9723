/*
 * Checks what a super-soccer car's wheels take for ground, and that a car tipped up comes back
 * down onto both wheels.
 */
#include "ballgames/supersoccer/secret_soccer_tyre_behaviour.h"

#include "super_soccer_stage.h"

namespace kelto {
namespace {

using testing::FloorY;
using testing::Step;
using testing::SuperSoccerStage;

struct SuperWheels : SuperSoccerStage {};

TEST_F(SuperWheels, TheBallCannonIsNoGround) {
    // Both stands have the same box, tag and place, so only the name can make the difference. The
    // car rests on either one, but on the launcher it must not count as grounded.
    for (auto [name, grounded] : {std::pair{"BallLauncher", false}, {"Ramp", true}}) {
        SceneObject& stand = SceneObject::Create(name);
        stand.SetTag("Ground");
        stand.SetPosition({0, 0, 0});
        stand.Add<BoxCollider2D>().SetSize({200, 20});
        SecretSoccerCarBehaviour& car = PlaceSuper(1, 0);
        car.MoveCarTo({0, 25});
        Run(0.5f);
        EXPECT_NEAR(BodyAt(car).y, 20, 6) << name << ": the car stands on it";
        EXPECT_EQ(car.IsCarGrounded(), grounded) << name;
        World::Clear();
        match.cars.clear();
        SetUp();
    }
}

TEST_F(SuperWheels, AWheelLeftHangingIsPulledDownUntilItLands) {
    SecretSoccerCarBehaviour& car = PlaceSuper(1, 0);
    Run(0.5f);
    // Tipped onto its back wheel, nose up: the front wheel hangs.
    car.Body()->SetRotation(35);
    World::Frame(Step);
    const std::vector<TyreBehaviour*> wheels = car.Tyres();
    ASSERT_EQ(wheels.size(), 2u);
    Run(0.4f);
    EXPECT_EQ(car.TyresOnGround(), 2) << "both wheels down again";
    EXPECT_NEAR(car.Body()->Rotation(), 0, 5);
}

}  // namespace
}  // namespace kelto
