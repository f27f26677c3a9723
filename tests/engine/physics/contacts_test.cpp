/*
 * Tests what components hear when colliders touch, and in which order. Listener components record
 * each hook as a line of text such as "enter Floor", and the tests compare those lines with the
 * motion of the scene. Solid contacts give enter and exit, triggers add stay, and both objects of
 * a pair are told. Several tests change the scene while a touch is going on, by rebuilding shapes,
 * destroying objects inside a hook or switching components off, and check that the record still
 * pairs up. Where the log of faults is read, it must be empty.
 */
#include "engine/physics/physics_fixture.h"

namespace kelto {
namespace {

using testing::Listener;
using testing::MakeBall;
using testing::MakeFloor;
using testing::RunSteps;

TEST(Contacts, BothSidesHearACollisionOnceAfterTheStep) {
    SceneObject& floor = MakeFloor();
    auto& floorEars = floor.Add<Listener>();
    SceneObject& ball = MakeBall("Ball", {0, 30}, 10);
    auto& ballEars = ball.Add<Listener>();
    // The ball's underside starts at 30 - 10 = 20 above the floor, and 60 steps leave time to land
    // and settle. The counts of 1 show that resting on the floor does not enter again.
    RunSteps(60);
    EXPECT_EQ(ballEars.Count("enter Floor"), 1);
    EXPECT_EQ(floorEars.Count("enter Ball"), 1);
    ASSERT_EQ(ballEars.collisions.size(), 1u);
    const Collision& hit = ballEars.collisions[0];
    EXPECT_EQ(hit.collider.Get(), ball.Get<Collider>());
    // The floor brings no body to the collision, so hooks must be ready for otherBody to be null.
    EXPECT_EQ(hit.otherBody.Get(), nullptr);
    EXPECT_NEAR(hit.normal.x, 0, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);    // out of the floor, into the ball
    EXPECT_GT(hit.relativeVelocity.y, 50);  // the floor comes up at the falling ball
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 1);
    // The normal is told from the hearer's side, so the floor gets the ball's normal turned round.
    EXPECT_NEAR(floorEars.collisions[0].normal.y, -1, 1e-4f);
    EXPECT_TRUE(Physics2D::IsTouching(*ball.Get<Collider>(), *floor.Get<Collider>()));
    EXPECT_TRUE(ball.Get<Rigidbody2D>()->IsTouching(*floor.Get<Collider>()));

    // Throws the ball up hard enough to part from the floor within five steps, which must end the
    // touch once for both sides.
    ball.Get<Rigidbody2D>()->SetVelocity({0, 400});
    RunSteps(5);
    EXPECT_EQ(ballEars.Count("exit Floor"), 1);
    EXPECT_EQ(floorEars.Count("exit Ball"), 1);
    EXPECT_FALSE(ball.Get<Collider>()->IsTouchingAny());
}

TEST(Contacts, RebuildingShapesWhileTouchingIsNoNewTouch) {
    MakeFloor();
    SceneObject& ball = MakeBall("Ball", {0, 20}, 10);
    auto& ears = ball.Add<Listener>();
    RunSteps(40);
    // The ball has to be resting on the floor before the edits start, or the unchanged record at
    // the end would prove nothing.
    ASSERT_EQ(ears.heard, std::vector<std::string>{"enter Floor"});
    for (int i = 1; i <= 10; ++i) {
        ball.SetLocalScale(Vec3::All(1 + i * 0.02f));  // a car growing under a power-up
        ball.Get<Collider>()->SetDensity(1 + i * 0.1f);
        RunSteps(1);
    }
    RunSteps(20);
    EXPECT_EQ(ears.heard, std::vector<std::string>{"enter Floor"});
    // The last scale is 1 + 10 * 0.02 = 1.2, so the radius of 10 becomes 12 and the centre rests
    // at 12. This shows that the rebuilt shape is the one in contact.
    EXPECT_NEAR(ball.Position().y, 12, 0.5f);
}

TEST(Contacts, TheObjectHoldingTheBodyHearsItsChildCollidersToo) {
    MakeFloor();
    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({0, 30});
    car.Add<Rigidbody2D>();
    auto& carEars = car.Add<Listener>();
    SceneObject& tyre = SceneObject::Create("Tyre", &car);
    // The tyre has no body of its own, so its collider belongs to the car's body. One touch is
    // then heard by the tyre and by the car.
    tyre.Add<CircleCollider2D>().SetRadius(10);
    auto& tyreEars = tyre.Add<Listener>();
    RunSteps(60);
    EXPECT_EQ(carEars.Count("enter Floor"), 1);
    EXPECT_EQ(tyreEars.Count("enter Floor"), 1);
}

TEST(Contacts, ATriggerHearsEnterStayAndExitInPairs) {
    SceneObject& gate = SceneObject::Create("Gate");
    gate.SetPosition({0, 0});
    auto& box = gate.Add<BoxCollider2D>();
    // The gate spans y from -10 to 10, so a ball of radius 5 overlaps it while its centre is
    // between about 15 and -15.
    box.SetSize({100, 20});
    box.SetTrigger(true);
    auto& gateEars = gate.Add<Listener>();
    SceneObject& ball = MakeBall("Ball", {0, 60}, 5);
    auto& ballEars = ball.Add<Listener>();
    RunSteps(60);  // falls right through
    EXPECT_LT(ball.Position().y, -40);
    EXPECT_EQ(gateEars.Count("trigger enter Ball"), 1);
    EXPECT_EQ(gateEars.Count("trigger exit Ball"), 1);
    EXPECT_GE(gateEars.Count("trigger stay Ball"), 1);
    // Stays may come in any number, but they have to lie between the one enter and the one exit.
    EXPECT_EQ(gateEars.heard.front(), "trigger enter Ball");
    EXPECT_EQ(gateEars.heard.back(), "trigger exit Ball");
    EXPECT_EQ(ballEars.Count("trigger enter Gate"), 1);
    EXPECT_EQ(ballEars.Count("trigger exit Gate"), 1);
    EXPECT_EQ(ballEars.Count("enter Gate"), 0) << "a trigger pushes nothing and collides with nothing";
}

// Stays that nobody hears are not told; a listener that comes later must hear them all the same, on either side.
class LateListener : public ::testing::TestWithParam<bool> {};

TEST_P(LateListener, HearsATouchThatWentOnUnheard) {
    MakeFloor();
    SceneObject& zone = SceneObject::Create("Zone");
    zone.SetPosition({0, 20});
    auto& box = zone.Add<BoxCollider2D>();
    // The zone spans y from 0 to 40 and the ball rests on the floor at y = 5, so the overlap lasts
    // for the whole test.
    box.SetSize({100, 40});
    box.SetTrigger(true);
    SceneObject& ball = MakeBall("Ball", {0, 10}, 5);
    RunSteps(30);
    auto& ears = (GetParam() ? zone : ball).Add<Listener>();
    RunSteps(10);
    // A touch is told as one stay per step, so ten steps after the listener joins give exactly
    // ten.
    EXPECT_EQ(ears.Count(GetParam() ? "trigger stay Ball" : "trigger stay Zone"), 10);
    EXPECT_EQ(ears.Count(GetParam() ? "trigger enter Ball" : "trigger enter Zone"), 0) << "it began before";
}

INSTANTIATE_TEST_SUITE_P(Sides, LateListener, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "trigger" : "visitor"); });

TEST(Contacts, ASolidAndATriggerOnOneObjectAreHeardApart) {
    MakeFloor();
    SceneObject& ball = MakeBall("Ball", {0, 30}, 10);
    auto& reach = ball.Add<CircleCollider2D>();
    reach.SetRadius(25);
    // The trigger reaches 25 units and the solid circle 10, so the two meet the floor at different
    // heights and each pair has its own enter.
    reach.SetTrigger(true);
    auto& ears = ball.Add<Listener>();
    RunSteps(60);
    EXPECT_EQ(ears.Count("enter Floor"), 1);
    EXPECT_EQ(ears.Count("trigger enter Floor"), 1);
    EXPECT_NEAR(ball.Position().y, 10, 1) << "the trigger holds nothing up";
}

/// Destroys whatever it touches, from inside the contact hook.
struct Crusher : Component {
    int crushed = 0;
    void OnCollisionEnter(const Collision& hit) override {
        // Destruction waits for the end of the frame, which is why the other object's body can
        // still be used on the next line. The hook needs the other side to have a body, as the
        // balls here do.
        SceneObject::Destroy(hit.other->Owner());
        hit.otherBody->SetVelocity({0, 1000});  // still there until the frame ends
        ++crushed;
    }
};

TEST(Contacts, DestroyingTheOtherObjectInsideAHookIsSafe) {
    auto& crusher = MakeFloor().Add<Crusher>();
    std::vector<Ref<SceneObject>> balls;
    for (int i = 0; i < 4; ++i) {
        // The balls are 20 wide and 30 apart, so they do not touch one another, and they start 2
        // units above the floor. Each one gives the crusher a single enter.
        SceneObject& ball = MakeBall("Ball", {i * 30.f, 12}, 10);
        ball.Add<Listener>();
        balls.emplace_back(ball);
    }
    RunSteps(30);
    EXPECT_EQ(crusher.crushed, 4);
    // A Ref turns false once its object is gone, so these can be checked after the destruction
    // where a plain reference could not.
    for (const auto& ball : balls) EXPECT_FALSE(ball);
    EXPECT_TRUE(Log::TakeFaults().empty());
    // The world goes on with new bodies in the freed places.
    SceneObject& late = MakeBall("Late", {0, 50}, 10);
    RunSteps(10);
    EXPECT_TRUE(Ref<SceneObject>(late));
    EXPECT_TRUE(Log::TakeFaults().empty());
}

/// Destroys the visitor as it comes in, and counts what it hears.
struct Trap : Listener {
    void OnTriggerEnter(Collider& other) override {
        // Records the enter before asking for the destruction, so the list reads enter first and
        // the exit that the destruction causes second.
        Listener::OnTriggerEnter(other);
        SceneObject::Destroy(other.Owner());
    }
};

TEST(Contacts, ATriggerHearsAVisitorLeaveWhenItIsDestroyedOrSwitchedOff) {
    SceneObject& hole = SceneObject::Create("Hole");
    auto& box = hole.Add<BoxCollider2D>();
    box.SetSize({100, 20});
    box.SetTrigger(true);
    auto& trap = hole.Add<Trap>();
    MakeBall("Ball", {0, 30}, 5);
    RunSteps(30);
    EXPECT_EQ(trap.heard, (std::vector<std::string>{"trigger enter Ball", "trigger exit Ball"}));

    SceneObject& guest = MakeBall("Guest", {0, 0}, 5);
    // Without gravity the guest stays inside the hole until its collider is switched off.
    guest.Get<Rigidbody2D>()->SetGravityScale(0);
    auto& stay = *guest.Get<Collider>();
    auto& ears = hole.Add<Listener>();
    // An enabled trap would destroy the guest as it enters. The plain listener takes over, so the
    // exit can come from disabling the collider alone.
    trap.SetEnabled(false);
    RunSteps(2);
    stay.SetEnabled(false);
    EXPECT_EQ(ears.Count("trigger exit Guest"), 1) << "told at once, while the collider still exists";
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST(Contacts, MaterialEditsReachLiveShapes) {
    PhysicsMaterial2D bouncy(0.4f, 0);
    SceneObject& floor = MakeFloor();
    // Both colliders point at the same material, so the single edit further down has to reach two
    // live shapes.
    floor.Get<Collider>()->SetSharedMaterial(&bouncy);
    SceneObject& ball = MakeBall("Ball", {0, 100}, 10);
    ball.Get<Collider>()->SetSharedMaterial(&bouncy);
    auto& body = *ball.Get<Rigidbody2D>();
    // Gives the highest upward speed over 50 steps. It starts from 0, so a ball that only falls
    // counts as no rise.
    auto fastestRise = [&] {
        float fastest = 0;
        for (int i = 0; i < 50; ++i) {
            RunSteps(1);
            fastest = std::max(fastest, body.Velocity().y);
        }
        return fastest;
    };
    EXPECT_LT(fastestRise(), 5);
    bouncy.SetBounciness(0.9f);
    // Repeats the same drop from rest, so the bounciness is the one thing that differs between the
    // two measurements.
    ball.SetPosition({0, 100});
    body.SetVelocity({});
    EXPECT_GT(fastestRise(), 100);
    // A collider's own copy takes edits alone.
    ball.Get<Collider>()->Material().SetFriction(0);
    // Material() hands out a copy belonging to this collider, so setting its friction to 0 leaves
    // the shared material at 0.4.
    EXPECT_FLOAT_EQ(bouncy.Friction(), 0.4f);
}

/// Writes who hears whom into one list shared by all, so that the order the touches are told in shows.
struct SharedEars : Component {
    // Not owned. It has to be set before the first touch, because the hook writes through it
    // unchecked.
    std::vector<std::string>* told = nullptr;
    void OnCollisionEnter(const Collision& hit) override {
        told->push_back(Owner().Name() + " hears " + hit.other->Name());
    }
};

/// Three balls land on a floor in the same step; the enters as told. Everything is destroyed after.
std::vector<std::string> DropThreeBalls() {
    std::vector<std::string> told;
    MakeFloor().Add<SharedEars>().told = &told;
    for (int i = 0; i < 3; ++i) MakeBall("Ball" + std::to_string(i), {i * 40.f, 30}, 10).Add<SharedEars>().told = &told;
    RunSteps(60);
    // The components hold a pointer to the local list, so they have to go before the function
    // returns. Clearing also lets the next run start from an empty world.
    World::Clear();
    return told;
}

TEST(Contacts, TouchesOfOneStepAreToldInTheSameOrderWhateverWasMadeAndDestroyedBefore) {
    const std::vector<std::string> fresh = DropThreeBalls();
    // Three balls with two hearers for each landing make six lines.
    ASSERT_EQ(fresh.size(), 6u);
    EXPECT_EQ(fresh.front(), "Floor hears Ball0");
    EXPECT_EQ(fresh.back(), "Ball2 hears Floor");
    // As menus do before a match: things made and destroyed, whose places the next objects take again.
    for (int made : {1, 5, 12}) {
        std::vector<SceneObject*> buttons;
        for (int i = 0; i < made; ++i) buttons.push_back(&SceneObject::Create("Button"));
        // Destroying at once, not at the end of the frame, frees the places before the next drop
        // makes its objects.
        for (SceneObject* button : buttons) SceneObject::DestroyImmediately(*button);
        EXPECT_EQ(DropThreeBalls(), fresh) << "after " << made << " objects came and went";
    }
}

}  // namespace
}  // namespace kelto
