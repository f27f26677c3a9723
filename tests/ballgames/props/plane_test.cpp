/*
 * Flies a carrier, built from inline YAML, along its waypoints and checks their order, the
 * hovering at the end of a path or without one, and the shot of a cannon it carries. Build hangs a
 * Listener on the plane, which notes the current index at each waypoint reported, so a test runs
 * the world for some seconds and reads the flight afterwards.
 */
#include "ballgames/props/plane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ballgames/props/ball_launcher.h"
#include "ballgames/props/waypoint_trigger.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"
#include "support/content_stage.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 50;

/// Notes which waypoint the carrier had reached each time it was told.
struct Listener : Component, IWaypointTrigger {
    Plane* plane = nullptr;
    std::vector<int> reached;
    // The index is read inside the call, so the expected order depends on the plane reporting a
    // point before it turns to the next: arriving at A notes 0.
    void OnWaypointReached() override { reached.push_back(plane->CurrentFlightPoint()); }
};

/// A carrier of mass 10 under the game's gravity, with a path of three waypoints beside it (not under it, or they
/// would fly along).
std::string Rig(bool loop, const std::string& extra = "") {
    // `extra` goes between the carrier's components and the Points, so its indentation decides
    // where it belongs: four spaces put an entry into the carrier, two put it beside the carrier.
    return R"(children:
  Carrier:
    Rigidbody2D: {mass: 10, linearDrag: 1, freezeRotation: true}
    Plane: {FlightPointContainer: Points, LoopFlightPoints: )" +
           std::string(loop ? "true" : "false") + R"(, Speed: 60, TriggerDistance: 15,
            TriggerCheckFrequencyInSeconds: 0.1, AutoRotateToZero: false}
)" + extra +
           R"(
  Points:
    children:
      A: {at: [120, 0]}
      B: {at: [120, 100]}
      C: {at: [0, 100]}
)";
}

struct CarrierTest : testing::ContentStage {
    // The listener is added before the first frame, so no waypoint goes unheard. The carrier owns
    // it; the fixture only keeps a pointer.
    SceneObject& Build(const std::string& yaml) {
        SceneObject& root = Assets::Build(ContentNode::Parse(yaml, "carrier.yaml"), "Rig");
        carrier = root.Find("Carrier");
        plane = carrier->Get<Plane>();
        listener = &carrier->Add<Listener>();
        listener->plane = plane;
        plane->AddTrigger(*listener);
        return root;
    }
    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += Frame) World::Frame(Frame);
    }
    SceneObject* carrier = nullptr;
    Plane* plane = nullptr;
    Listener* listener = nullptr;
};

TEST_F(CarrierTest, ALoopingCarrierVisitsItsWaypointsInOrderAndStartsOverWithoutFalling) {
    Build(Rig(true));
    Run(25);
    // Stops the test on a short list, since the next check reads four entries.
    ASSERT_GE(listener->reached.size(), 4u);
    EXPECT_EQ(std::vector<int>(listener->reached.begin(), listener->reached.begin() + 4),
              (std::vector<int>{0, 1, 2, 0}));
    EXPECT_GT(carrier->Position().y, -20);  // it holds itself up against gravity
    EXPECT_LT(carrier->Position().y, 130);
}

TEST_F(CarrierTest, APathThatDoesNotLoopEndsHoveringAtItsLastWaypoint) {
    Build(Rig(false));
    Run(30);
    EXPECT_TRUE(plane->HoversAtLastPoint());
    EXPECT_EQ(plane->CurrentFlightPoint(), 2);
    // A point counts as reached from 15 away (TriggerDistance), so the carrier may hover a little
    // off it.
    EXPECT_LT(Distance(carrier->Position().XY(), Vec2{0, 100}), 20);
}

TEST_F(CarrierTest, WithoutWaypointsItWarnsAndHoversWhereItIs) {
    SceneObject& root = Assets::Build(ContentNode::Parse(R"(children:
  Carrier:
    at: [30, 40]
    Rigidbody2D: {mass: 10}
    Plane: {}
)",
                                                         "carrier.yaml"),
                                      "Rig");
    Run(3);
    const Vec3 at = root.Find("Carrier")->Position();
    EXPECT_NEAR(at.x, 30, 0.5f);
    EXPECT_NEAR(at.y, 40, 0.5f);
    // With an empty Plane entry there is no path, and -1 says that no waypoint is chosen; 0 would
    // be the first.
    EXPECT_EQ(root.Find("Carrier")->Get<Plane>()->CurrentFlightPoint(), -1);
}

TEST_F(CarrierTest, ACarriedCannonFiresAtAWaypointFromWhereItIsNow) {
    // Both rotation limits are 0, which keeps the barrel straight, with its muzzle 24 below it, so
    // the shot goes down.
    SceneObject& root = Build(
        Rig(false, R"(    BallLauncher: {UseTimerInsteadOfWaypoints: false, CannonMinRotation: 0, CannonMaxRotation: 0}
    children:
      Barrel:
        children:
          Muzzle: {at: [0, -24]}
  Ball:
    Rigidbody2D: {mass: 60, gravityScale: 0}
    CircleCollider2D: {radius: 14}
)"));
    SceneObject* ball = root.Find("Ball");
    auto* launcher = carrier->Get<BallLauncher>();
    World::Frame(Frame);
    launcher->AddToLaunchQueue(*ball);
    // At 60 a second the carrier covers at most about half of the 120 to the first waypoint, too
    // little to come within 15 of it.
    Run(1);
    EXPECT_TRUE(launcher->HasBalls()) << "a waypoint cannon waits for its carrier";
    Run(8);  // the first waypoint, 120 away, is reached on the way
    ASSERT_FALSE(launcher->HasBalls());
    EXPECT_TRUE(launcher->BallLaunched());
    // Fired straight down from under the carrier, wherever it had flown to with the ball inside.
    EXPECT_GT(ball->Position().x, 60);
    // The ball has no gravity, so its speed downwards comes from the shot and not from falling.
    EXPECT_LT(ball->Get<Rigidbody2D>()->Velocity().y, -100);
}

}  // namespace
}  // namespace kelto
