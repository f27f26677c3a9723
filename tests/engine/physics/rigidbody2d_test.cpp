/*
 * Checks how bodies move, gain mass and follow their scene objects. Most tests build one or two
 * bodies, change a setting or write a transform, run some steps, then compare the body's state
 * with the object's. Gravity is switched off where a number must come from one cause alone.
 * Several checks come straight after a call with no step between, because that change has to show
 * at once.
 */
#include <cmath>

#include "engine/physics/physics_fixture.h"

namespace kelto {
namespace {

using testing::MakeBall;
using testing::MakeFloor;
using testing::RunSteps;

TEST(Rigidbody2D, AJumpRisesAsHighAsTheGameExpects) {
    Physics2D::SetGravity({0, -250});
    SceneObject& car = MakeBall("Car", {0, 0}, 10);
    auto& body = *car.Get<Rigidbody2D>();
    body.SetVelocity({0, 250});
    float highest = 0;
    // The climb takes 250 / 250 = 1 second, or 50 steps; 100 steps also cover the way down, so the
    // top is surely among the samples.
    for (int i = 0; i < 100; ++i) {
        RunSteps(1);
        highest = std::max(highest, car.Position().y);
    }
    // v^2 / 2g is 125; stepping in 0.02 s loses half a step's travel at the top.
    EXPECT_NEAR(highest, 123, 3);
}

struct Spin {
    const char* name;
    friend void PrintTo(const Spin& c, std::ostream* out) { *out << c.name; }
    bool motor;
};

class WheelSpin : public ::testing::TestWithParam<Spin> {};

// At 160 radians a second the wheel turns 3.2 radians in a step of 0.02 s, more than half a turn.
// A limit on rotation per step would show up here as a slow wheel.
TEST_P(WheelSpin, WheelsReallyTurnAt160RadiansASecond) {
    Physics2D::SetGravity({0, 0});
    constexpr float Target = 160 * RadToDeg;  // degrees per second
    SceneObject& car = MakeBall("Car", {0, 0}, 20, RigidbodyType2D::Static);
    SceneObject& wheel = MakeBall("Wheel", {0, 0}, 8);
    auto& spinning = *wheel.Get<Rigidbody2D>();
    // Drag would slow the wheel in the case without a motor, where nothing restores its speed.
    spinning.SetAngularDrag(0);
    auto& axle = car.Add<WheelJoint2D>();
    axle.SetConnectedBody(&spinning);
    // Both circles share a centre, so contact between them would disturb the spin.
    Physics2D::IgnoreCollision(*car.Get<Collider>(), *wheel.Get<Collider>());
    if (GetParam().motor) {
        axle.SetUseMotor(true);
        axle.SetMotor({Target, 1e9f});
    } else {
        spinning.SetAngularVelocity(Target);
    }
    // The first 25 steps give the motor time to bring the wheel up to speed before anything is
    // measured.
    RunSteps(25);
    // The next half second adds 80 radians, about 4584 degrees, so Rotation must keep counting
    // past whole turns for the difference to hold.
    const float before = spinning.Rotation();
    RunSteps(25);
    EXPECT_NEAR(spinning.AngularVelocity(), Target, Target * 0.01f);
    // The body turned that far too, and was not only told the speed.
    EXPECT_NEAR(spinning.Rotation() - before, Target * 25 * testing::Step, Target * 25 * testing::Step * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Drives, WheelSpin, ::testing::Values(Spin{"motor", true}, Spin{"angular_velocity", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody2D, MassComesFromDensityAndScaledAreaOrIsSetOutright) {
    SceneObject& disc = MakeBall("Disc", {0, 0}, 10);
    auto& body = *disc.Get<Rigidbody2D>();
    disc.Get<Collider>()->SetDensity(2);
    body.SetUseAutoMass(true);
    const float area = Pi * 100;
    // Density 2 times an area of about 314 gives a mass of about 628.
    EXPECT_NEAR(body.Mass(), 2 * area, 0.01f * area);

    auto& sensor = disc.Add<CircleCollider2D>();
    // Three times the disc's radius has nine times its area, so a trigger counted by mistake could
    // not hide within the tolerance.
    sensor.SetRadius(30);
    sensor.SetTrigger(true);
    EXPECT_NEAR(body.Mass(), 2 * area, 0.01f * area) << "a trigger adds no mass";

    disc.SetLocalScale({2, 2, 1});
    RunSteps(1);
    // Scale 2 on both axes makes the area four times as large, and density 2 turns that into 8
    // times the first area. The step before it lets the new scale reach the shape.
    EXPECT_NEAR(body.Mass(), 8 * area, 0.04f * area) << "scale grows the area";

    body.SetUseAutoMass(false);
    body.SetMass(5);
    EXPECT_FLOAT_EQ(body.Mass(), 5);
    body.SetBodyType(RigidbodyType2D::Static);
    body.SetMass(7);
    // Box2D itself gives a static body no mass, so this value has to come from what was set and
    // not from the solver.
    EXPECT_FLOAT_EQ(body.Mass(), 7) << "static bodies report the authored mass";
}

TEST(Rigidbody2D, AForceLastsOneStepAndAnImpulseActsAtOnce) {
    Physics2D::SetGravity({0, 0});
    SceneObject& puck = MakeBall("Puck", {0, 0}, 5);
    auto& body = *puck.Get<Rigidbody2D>();
    body.SetMass(2);
    body.SetAngularDrag(0);
    body.AddForce({100, 0});
    RunSteps(1);
    // A force of 100 on mass 2 for 0.02 s adds 1 unit a second.
    EXPECT_NEAR(body.Velocity().x, 100.f / 2 * testing::Step, 1e-4f);
    RunSteps(3);
    // Three more steps leave the speed at 1; a force that stayed on would have brought it to 4.
    EXPECT_NEAR(body.Velocity().x, 1, 1e-4f);
    body.AddForce({100, 0}, ForceMode2D::Impulse);
    // No step runs in between: the impulse adds 100 / 2 = 50 to the 1 already there.
    EXPECT_NEAR(body.Velocity().x, 51, 1e-3f);
    body.AddTorque(1000, ForceMode2D::Impulse);
    EXPECT_GT(body.AngularVelocity(), 0);
    // Clears the spin left by the torque, so the next check sees only what the push at the edge
    // causes.
    body.SetAngularVelocity(0);
    // Pushing up at the right-hand edge turns the body counter-clockwise.
    body.AddForceAtPosition({0, 100}, body.Position() + Vec2{5, 0}, ForceMode2D::Impulse);
    EXPECT_GT(body.AngularVelocity(), 0);
    // An off-centre push still gives the full straight-line change, 100 / 2 = 50, on top of the
    // spin.
    EXPECT_NEAR(body.Velocity().y, 50, 1e-3f);
}

TEST(Rigidbody2D, SwitchingTypeLiveStopsAndFreesTheBody) {
    SceneObject& box = MakeBall("Box", {0, 100}, 5);
    auto& body = *box.Get<Rigidbody2D>();
    RunSteps(5);
    // The body is falling at this moment; becoming static must stop it where it is, and the way
    // back to dynamic must let it fall again.
    body.SetBodyType(RigidbodyType2D::Static);
    const float held = box.Position().y;
    RunSteps(10);
    EXPECT_FLOAT_EQ(box.Position().y, held);
    body.SetBodyType(RigidbodyType2D::Dynamic);
    RunSteps(20);
    EXPECT_LT(box.Position().y, held - 10);
}

TEST(Rigidbody2D, FrozenAxesAndRotationHold) {
    SceneObject& box = MakeBall("Box", {0, 100}, 5);
    auto& body = *box.Get<Rigidbody2D>();
    body.SetFreezePosition(true, false);
    body.SetFreezeRotation(true);
    body.SetVelocity({300, 0});
    body.SetAngularVelocity(500);
    RunSteps(20);
    // Only x is frozen, so the sideways speed has no effect while the ball still falls in y.
    EXPECT_FLOAT_EQ(box.Position().x, 0);
    EXPECT_LT(box.Position().y, 90);
    EXPECT_FLOAT_EQ(body.Rotation(), 0);
}

TEST(Rigidbody2D, WritingTheTransformMovesTheBody) {
    SceneObject& ball = MakeBall("Ball", {0, 100}, 5);
    RunSteps(3);
    ball.SetPosition({500, 300});
    ball.SetAngle(30);
    // The object was moved by hand after the last step, so this step must take the new place into
    // the body and not write the old one back.
    RunSteps(1);
    const auto& body = *ball.Get<Rigidbody2D>();
    EXPECT_NEAR(body.Position().x, 500, 1e-3f);
    // Looser than x because gravity already pulls during that one step.
    EXPECT_NEAR(body.Position().y, 300, 1);
    EXPECT_NEAR(ball.Angle(), 30, 1e-3f);
}

TEST(Rigidbody2D, ABodyBelowAnotherBodysObjectMovesWithPhysicsNotItsParent) {
    Physics2D::SetGravity({0, 0});
    SceneObject& car = MakeBall("Car", {0, 0}, 10);
    SceneObject& rider = MakeBall("Rider", {100, 0}, 5);
    rider.SetParent(&car);
    car.Get<Rigidbody2D>()->SetVelocity({200, 0});
    RunSteps(10);
    // 200 units a second for 10 steps of 0.02 s is 40.
    EXPECT_NEAR(car.Position().x, 40, 0.01f);
    // Carried by its parent, the rider would be at 140; its own body has no speed, so it stays at
    // 100.
    EXPECT_NEAR(rider.Position().x, 100, 0.01f);
    // Moving the parent by hand carries the child along, as the hierarchy says.
    car.SetPosition({0, 500});
    RunSteps(1);
    EXPECT_NEAR(rider.Get<Rigidbody2D>()->Position().y, 500, 0.01f);
}

TEST(Rigidbody2D, ABodyGivenAParentBetweenStepsIsWrittenAfterItsParent) {
    // Made first, it is written first until it rides on the other: then the parent's move must not carry it off.
    Physics2D::SetGravity({0, 0});
    // Creation order matters here: the rider must exist before the car it later hangs from.
    SceneObject& rider = MakeBall("Rider", {100, 0}, 5);
    SceneObject& car = MakeBall("Car", {0, 0}, 10);
    car.Get<Rigidbody2D>()->SetVelocity({200, 0});
    rider.Get<Rigidbody2D>()->SetVelocity({0, 100});
    RunSteps(5);
    rider.SetParent(&car);
    RunSteps(5);
    const Vec2 body = rider.Get<Rigidbody2D>()->Position();
    // The car moves 20 units in the last five steps, so a rider written before its parent would
    // end up clearly away from its own body.
    EXPECT_NEAR(rider.Position().x, body.x, 0.01f);
    EXPECT_NEAR(rider.Position().y, body.y, 0.01f);
}

TEST(Rigidbody2D, ACollidersBodyFollowsItsParentWhenReparented) {
    Physics2D::SetGravity({0, 0});
    SceneObject& first = MakeBall("First", {0, 0}, 10);
    SceneObject& second = MakeBall("Second", {300, 0}, 10);
    // The shell has no body of its own, so its collider attaches to the one on its parent.
    SceneObject& shell = SceneObject::Create("Shell", &first);
    auto& collider = shell.Add<BoxCollider2D>();
    EXPECT_EQ(collider.AttachedBody(), first.Get<Rigidbody2D>());
    shell.SetParent(&second);
    RunSteps(1);
    EXPECT_EQ(collider.AttachedBody(), second.Get<Rigidbody2D>());
    Component::Destroy(*second.Get<Rigidbody2D>());
    RunSteps(2);
    EXPECT_EQ(collider.AttachedBody(), nullptr) << "with no body left it stands on its own";
    // Losing the body must not remove the shape: it still has bounds in the world.
    EXPECT_TRUE(collider.Bounds().has_value());
}

struct Rescale {
    const char* name;
    friend void PrintTo(const Rescale& c, std::ostream* out) { *out << c.name; }
    Vec3 scale;
};

class LiveRescale : public ::testing::TestWithParam<Rescale> {};

TEST_P(LiveRescale, ShapesAndJointAnchorsFollowScaleAndMirroring) {
    const Vec3 scale = GetParam().scale;
    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({100, 200});
    // Kinematic, so the car stays put and the wheel's weight on the hinge cannot drag it down.
    car.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& hull = car.Add<BoxCollider2D>();
    hull.SetSize({4, 2});
    hull.SetOffset({5, 0});
    SceneObject& wheel = MakeBall("Wheel", {0, 0}, 3);
    wheel.SetParent(&car, false);
    wheel.SetLocalPosition({10, -5, 0});
    auto& axle = car.Add<HingeJoint2D>();
    // The same local point as the wheel's position, so the hinge starts without any pull.
    axle.SetAnchor({10, -5});
    axle.SetConnectedBody(wheel.Get<Rigidbody2D>());
    RunSteps(5);

    car.SetLocalScale(scale);
    // Enough time for the hinge to drag the wheel off if its anchor had kept the old scale.
    RunSteps(50);
    const auto bounds = hull.Bounds();
    ASSERT_TRUE(bounds);
    // The offset takes the sign of the scale: mirrored, the centre goes from 105 to 95.
    EXPECT_NEAR(bounds->Center().x, 100 + 5 * scale.x, 0.5f);
    // The size does not take the sign: a scale of -1.5 makes the width 4 * 1.5 = 6.
    EXPECT_NEAR(bounds->Width(), 4 * std::abs(scale.x), 0.5f);
    EXPECT_NEAR(bounds->Height(), 2 * std::abs(scale.y), 0.5f);
    // The wheel hangs where the anchor now is; a stale anchor would have pulled it back.
    EXPECT_NEAR(wheel.Position().x, 100 + 10 * scale.x, 0.5f);
    // Doubled, the wheel belongs at x = 120 and y = 190.
    EXPECT_NEAR(wheel.Position().y, 200 - 5 * scale.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Scales, LiveRescale,
                         ::testing::Values(Rescale{"mirrored", {-1, 1, 1}}, Rescale{"doubled", {2, 2, 1}},
                                           Rescale{"mirrored_and_grown", {-1.5f, 1.5f, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody2D, DisablingTheBodyLeavesItsCollidersStandingStill) {
    SceneObject& ball = MakeBall("Ball", {0, 100}, 5);
    auto& collider = *ball.Get<Collider>();
    ball.Get<Rigidbody2D>()->SetEnabled(false);
    // Read without a step in between: the collider lets go of its body as soon as that is
    // disabled, and takes it back just as promptly below.
    EXPECT_EQ(collider.AttachedBody(), nullptr);
    RunSteps(10);
    EXPECT_FLOAT_EQ(ball.Position().y, 100);
    ball.Get<Rigidbody2D>()->SetEnabled(true);
    EXPECT_EQ(collider.AttachedBody(), ball.Get<Rigidbody2D>());
    RunSteps(10);
    EXPECT_LT(ball.Position().y, 99);
}

TEST(Rigidbody2D, AnUnsimulatedBodyHoldsStillAndLetsGoOfWhatItTouched) {
    MakeFloor();
    SceneObject& ball = MakeBall("Ball", {0, 20}, 5);
    auto& ears = World::Find("Floor")->Add<testing::Listener>();
    RunSteps(30);
    // Thirty steps of falling and resting must give a single enter, or the exit counted below
    // would prove little.
    ASSERT_EQ(ears.Count("enter Ball"), 1);
    ball.SetPosition({0, 100});
    ball.Get<Rigidbody2D>()->SetSimulated(false);
    // No step has run since the ball was lifted, so this exit comes from switching the simulation
    // off.
    EXPECT_EQ(ears.Count("exit Ball"), 1);
    RunSteps(20);
    EXPECT_FLOAT_EQ(ball.Position().y, 100);
    ball.Get<Rigidbody2D>()->SetSimulated(true);
    RunSteps(20);
    EXPECT_LT(ball.Position().y, 90);
}

TEST(Rigidbody2D, AConcaveOutlineHoldsABallInItsCup) {
    SceneObject& cup = SceneObject::Create("Cup");
    // A U: walls 10 thick, floor from y = 0 to 10, inside 80 wide.
    cup.Add<PolygonCollider2D>().SetPoints(
        {{-50, 0}, {50, 0}, {50, 100}, {40, 100}, {40, 10}, {-40, 10}, {-40, 100}, {-50, 100}});
    SceneObject& ball = MakeBall("Ball", {0, 80}, 10);
    RunSteps(100);
    // The cup's floor is at 10 and the radius adds 10. If the outline were filled in to its convex
    // hull, there would be no hollow for the ball to settle in.
    EXPECT_NEAR(ball.Position().y, 20, 1);
    EXPECT_NEAR(ball.Position().x, 0, 1);
}

}  // namespace
}  // namespace kelto
