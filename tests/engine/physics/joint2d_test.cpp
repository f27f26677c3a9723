/*
 * Tests hinge, spring, fixed and wheel joints by letting bodies move under gravity or a motor and
 * checking where they end up. A joint sits on one object, belongs to that object's body or its
 * parent's, and is tied to a second body through SetConnectedBody. Jointed bodies that overlap are
 * told to ignore each other's collisions, so that the joint alone decides where they rest. Other
 * tests edit, disable or destroy parts of a working joint and check that it follows.
 */
#include "engine/physics/physics_fixture.h"

namespace kelto {
namespace {

using testing::MakeBall;
using testing::RunSteps;

/// A static post with an arm hinged to it at the post's centre; the arm reaches 40 units to the right.
struct Gallows {
    SceneObject& post = MakeBall("Post", {0, 0}, 2, RigidbodyType2D::Static);
    SceneObject& arm = SceneObject::Create("Arm");
    HingeJoint2D* hinge = nullptr;
    Gallows() {
        arm.Add<Rigidbody2D>();
        arm.Add<BoxCollider2D>().SetSize({40, 4});
        // Shifts the 40-wide box by half its width so that it runs from x = 0 to 40. The arm's own
        // origin stays at the hinge, which lets the tests read the pin's position from
        // arm.Position().
        arm.Get<BoxCollider2D>()->SetOffset({20, 0});
        // The post has a radius of 2 and overlaps the arm's left end. Without this, contact would
        // push against the hinge.
        Physics2D::IgnoreCollision(*post.Get<Collider>(), *arm.Get<Collider>());
        hinge = &post.Add<HingeJoint2D>();
        hinge->SetConnectedBody(arm.Get<Rigidbody2D>());
    }
};

struct LimitCase {
    const char* name;
    friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }
    float first, second;
};

class HingeLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(HingeLimits, LimitsHoldInEitherOrder) {
    Gallows gallows;
    gallows.hinge->SetUseLimits(true);
    gallows.hinge->SetLimits({GetParam().first, GetParam().second});
    RunSteps(100);
    // Gravity swings the free end down, which is a negative angle, so the arm comes to rest on the
    // lower limit of -30 whichever way round the limits were given.
    EXPECT_NEAR(gallows.hinge->JointAngle(), -30, 2);
    EXPECT_NEAR(gallows.arm.Angle(), -30, 2);
    EXPECT_NEAR(gallows.arm.Position().x, 0, 0.5f) << "still pinned at the hinge";
}

INSTANTIATE_TEST_SUITE_P(Orders, HingeLimits,
                         ::testing::Values(LimitCase{"low_first", -30, 45}, LimitCase{"high_first", 45, -30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HingeJoint2D, AMotorTurnsTheArm) {
    // Gravity would speed up or slow down the arm as it turns, and the test needs the motor's
    // speed alone.
    Physics2D::SetGravity({0, 0});
    Gallows gallows;
    gallows.hinge->SetUseMotor(true);
    gallows.hinge->SetMotor({90, 1e8f});
    RunSteps(50);
    EXPECT_NEAR(gallows.hinge->JointSpeed(), 90, 1);
    // 50 steps at 90 degrees a second give 90 degrees, so a step lasts 0.02 seconds.
    EXPECT_NEAR(gallows.hinge->JointAngle(), 90, 3);
}

TEST(Joint2D, ClearingTheConnectedBodyFreesIt) {
    Gallows gallows;
    RunSteps(20);
    // The arm has been swinging, but its origin is the pinned point, so it stays at y = 0 until
    // the joint lets go.
    EXPECT_NEAR(gallows.arm.Position().y, 0, 0.5f);
    gallows.hinge->SetConnectedBody(nullptr);
    RunSteps(50);
    EXPECT_LT(gallows.arm.Position().y, -100);
}

TEST(Joint2D, ADisabledJointHoldsNothingAndComesBackWhenEnabled) {
    Gallows gallows;
    EXPECT_TRUE(gallows.hinge->IsLive());
    // IsLive changes within the call, both here and when the joint is enabled again. The steps in
    // between show that the arm really falls.
    gallows.hinge->SetEnabled(false);
    EXPECT_FALSE(gallows.hinge->IsLive());
    RunSteps(20);
    EXPECT_LT(gallows.arm.Position().y, -10);
    // Puts the arm back on the hinge and stops its fall, so the final position depends on the
    // joint and not on the speed it had gathered.
    gallows.arm.SetPosition({0, 0});
    gallows.arm.Get<Rigidbody2D>()->SetVelocity({});
    gallows.hinge->SetEnabled(true);
    EXPECT_TRUE(gallows.hinge->IsLive());
    RunSteps(20);
    EXPECT_NEAR(gallows.arm.Position().y, 0, 0.5f);
    EXPECT_GT(gallows.hinge->ReactionForce().y, 0) << "the post holds the arm up";
}

TEST(Joint2D, DestroyingEitherBodyLeavesNoDanglingJoint) {
    Gallows gallows;
    RunSteps(2);
    SceneObject::Destroy(gallows.arm);
    RunSteps(5);
    // The hinge outlives the arm because it sits on the post, but its link to the arm's body has
    // to become null.
    EXPECT_TRUE(gallows.hinge->IsLive()) << "the post is tied to the world now";
    EXPECT_EQ(gallows.hinge->ConnectedBody(), nullptr);

    Gallows second;
    // Takes away the body alone, so the post object and its hinge stay and IsLive can still be
    // asked.
    Component::Destroy(*second.post.Get<Rigidbody2D>());
    RunSteps(5);
    EXPECT_FALSE(second.hinge->IsLive()) << "a joint without its own body holds nothing";
    EXPECT_TRUE(Log::TakeFaults().empty());
}

// A joint makes its key again only after an edit or a move that is not its bodies' own: these must still reach it.
struct AnchorEdit {
    const char* name;
    friend void PrintTo(const AnchorEdit& c, std::ostream* out) { *out << c.name; }
    // A plain function pointer is enough, since the lambdas in the list below capture nothing.
    void (*edit)(HingeJoint2D& hinge, SceneObject& pin);
};

class JointAnchorEdits : public ::testing::TestWithParam<AnchorEdit> {};

TEST_P(JointAnchorEdits, TheArmFollowsTheAnchorOnceTheJointStands) {
    Physics2D::SetGravity({0, 0});
    SceneObject& post = MakeBall("Post", {0, 0}, 2, RigidbodyType2D::Static);
    // The pin has no body of its own, so its hinge acts on the post's body. Moving the pin then
    // moves the anchor without moving any body.
    SceneObject& pin = SceneObject::Create("Pin", &post);
    SceneObject& arm = MakeBall("Arm", {0, 0}, 3);
    Physics2D::IgnoreCollision(*post.Get<Collider>(), *arm.Get<Collider>());
    auto& hinge = pin.Add<HingeJoint2D>();
    // The arm is held by its centre, so its position after the edit shows directly where the
    // anchor went.
    hinge.SetAutoConfigureConnectedAnchor(false);
    hinge.SetConnectedBody(arm.Get<Rigidbody2D>());
    // Lets the joint settle before the edit. An edit made earlier could be taken up as the joint
    // is first made and would not show that a standing joint follows.
    RunSteps(10);
    ASSERT_NEAR(arm.Position().y, 0, 0.1f);
    GetParam().edit(hinge, pin);
    RunSteps(100);
    EXPECT_NEAR(arm.Position().x, 0, 0.5f);
    EXPECT_NEAR(arm.Position().y, -20, 0.5f) << "held at the anchor's new place";
}

// Both edits bring the anchor to (0, -20), one through the hinge's own field and one through the
// pin's position, so the same checks serve for both.
INSTANTIATE_TEST_SUITE_P(
    Edits, JointAnchorEdits,
    ::testing::Values(AnchorEdit{"setter", [](HingeJoint2D& hinge, SceneObject&) { hinge.SetAnchor({0, -20}); }},
                      AnchorEdit{"object_moved_on_its_body",
                                 [](HingeJoint2D&, SceneObject& pin) { pin.SetLocalPosition({0, -20, 0}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpringJoint2D, PullsTheBodyToItsDistance) {
    Physics2D::SetGravity({0, 0});
    SceneObject& anchor = MakeBall("Anchor", {0, 0}, 2, RigidbodyType2D::Static);
    SceneObject& weight = MakeBall("Weight", {150, 0}, 5);
    auto& spring = anchor.Add<SpringJoint2D>();
    spring.SetAutoConfigureConnectedAnchor(false);
    // The weight starts 150 away. If the rest length were taken from there the spring would have
    // nothing to pull, so the distance of 50 set below has to count.
    spring.SetAutoConfigureDistance(false);
    spring.SetDistance(50);
    spring.SetFrequency(2);
    // A damping ratio of 1 is critical, so the weight settles at the distance without swinging
    // past it again and again.
    spring.SetDampingRatio(1);
    spring.SetConnectedBody(weight.Get<Rigidbody2D>());
    RunSteps(200);
    EXPECT_NEAR(weight.Position().x, 50, 1);
}

TEST(FixedJoint2D, HoldsTheConnectedBodyWhereItWas) {
    SceneObject& wall = MakeBall("Wall", {0, 0}, 2, RigidbodyType2D::Static);
    SceneObject& sign = MakeBall("Sign", {30, 10}, 5);
    Physics2D::IgnoreCollision(*wall.Get<Collider>(), *sign.Get<Collider>());
    // No offset is given: the joint keeps the one the bodies have when they are connected, (30,
    // 10), against gravity.
    wall.Add<FixedJoint2D>().SetConnectedBody(sign.Get<Rigidbody2D>());
    RunSteps(50);
    EXPECT_NEAR(sign.Position().x, 30, 0.5f);
    EXPECT_NEAR(sign.Position().y, 10, 0.5f);
}

TEST(WheelJoint2D, ACopiedCarDrivesOnItsOwnWheels) {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.SetPosition({0, -10});
    floor.Add<BoxCollider2D>().SetSize({5000, 20});
    SceneObject& car = World::CreatePrototype("Car");
    car.Add<Rigidbody2D>().SetMass(4);
    car.Add<BoxCollider2D>().SetSize({40, 10});
    for (float x : {-15.f, 15.f}) {
        SceneObject& wheel = SceneObject::Create("Wheel", &car);
        wheel.SetLocalPosition({x, -10, 0});
        wheel.Add<Rigidbody2D>();
        wheel.Add<CircleCollider2D>().SetRadius(6);
        auto& axle = car.Add<WheelJoint2D>();
        // The anchor is the wheel's own local position, so the axle starts out with the wheel in
        // its place.
        axle.SetAnchor({x, -10});
        axle.SetUseMotor(true);
        axle.SetMotor({-720, 1e6f});  // clockwise: forwards to the right
        axle.SetConnectedBody(wheel.Get<Rigidbody2D>());
    }
    SceneObject& copy = World::Instantiate(car, Vec3{0, 30, 0});
    // The wheels reach from -16 to -4 below the car's centre and the chassis goes down to -5, so
    // they overlap by 1. The pairs are named on the copy, whose colliders are the ones being
    // driven.
    for (Collider* wheel : copy.GetAllInChildren<CircleCollider2D>())
        Physics2D::IgnoreCollision(*copy.Get<Collider>(), *wheel);
    RunSteps(100);
    for (auto* axle : copy.GetAll<WheelJoint2D>()) {
        ASSERT_TRUE(axle->IsLive());
        // The joints were connected to the prototype's wheels, so copying has to redirect them to
        // the matching bodies under the copy.
        EXPECT_TRUE(axle->ConnectedBody()->Owner().IsChildOf(copy)) << "joined to the copy's wheels";
    }
    // 720 degrees a second is two turns, about 75 units a second on a wheel of radius 6. In the 2
    // seconds of 100 steps that is at most 150, which leaves room for the drop and the start.
    EXPECT_GT(copy.Position().x, 50);
    EXPECT_NEAR(copy.Angle(), 0, 10);
}

TEST(WheelJoint2D, TheSuspensionGivesUnderLoadAlongItsAxis) {
    // The chassis is static, so the wheel's movement is the suspension's alone.
    SceneObject& chassis = MakeBall("Chassis", {0, 0}, 5, RigidbodyType2D::Static);
    SceneObject& wheel = MakeBall("Wheel", {0, -30}, 8);
    Physics2D::IgnoreCollision(*chassis.Get<Collider>(), *wheel.Get<Collider>());
    auto& axle = chassis.Add<WheelJoint2D>();
    axle.SetAnchor({0, -30});
    axle.SetSuspension({1, 0.5f, 90});  // sags g / (2 pi f)^2, about 20 units
    axle.SetConnectedBody(wheel.Get<Rigidbody2D>());
    RunSteps(100);
    EXPECT_NEAR(wheel.Position().x, 0, 0.1f);
    EXPECT_LT(wheel.Position().y, -31) << "gravity sinks the wheel on its spring";
    EXPECT_GT(wheel.Position().y, -60);
    // Translation is measured from the anchor at y = -30, so a wheel that has sunk to -50 reads
    // -20.
    EXPECT_NEAR(axle.JointTranslation(), wheel.Position().y + 30, 0.5f);
}

}  // namespace
}  // namespace kelto
