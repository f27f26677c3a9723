/*
 * Builds small object trees from YAML text, steps the world by hand and reads back what the
 * developers' behaviours did to it. Build makes a tree whose root is named Rig, and World::Frame
 * or Run then gives its components their updates. Waiting is counted in frames, so no test sleeps.
 * Some state outlives a tree, such as the input manager's static events and the input in use, so
 * the tests compare with counts taken beforehand or put it back.
 */
#include "devtools/behaviours/flight_test_script.h"
#include "devtools/behaviours/gameobject_test.h"
#include "devtools/behaviours/gyro_accelerometer_test.h"
#include "devtools/behaviours/input_debugger.h"
#include "devtools/behaviours/test_ball_shooter.h"
#include "devtools/behaviours/variable_to_text.h"

#include <gtest/gtest.h>

#include <string>

#include "ballgames/balls/football.h"
#include "ballgames/goals/goal_resizer.h"
#include "ballgames/props/ball_launcher.h"
#include "core/game/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "match/input/kelto_input_manager.h"
#include "support/content_stage.h"
#include "support/game_boot.h"
#include "ui/elements/editor_markers.h"

namespace kelto {
namespace {

// In seconds: 50 frames make one second.
constexpr float Frame = 1.f / 50;

struct Behaviours : testing::ContentStage {
    /// Developers' behaviours live in the debug content, so the tree is read as a file of it.
    static SceneObject& Build(const std::string& yaml) {
        // Absolute paths in the YAML, such as /Rig/Cannon, start from this root name, so the two
        // have to agree.
        return Assets::Build(ContentNode::Parse(yaml, "debug/templates/Test/Rig.yaml"), "Rig");
    }
    // The half added before the cast rounds to the nearest whole frame: 0.1 s gives 5 frames and
    // 4.5 s gives 225. Without it a quotient just under 5 would be cut to 4.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) World::Frame(Frame);
    }
};

/// A cannon that only fires at waypoints, which it never reaches here: what is queued stays queued.
const char* CannonRig = R"(children:
  Cannon:
    BallLauncher: {UseTimerInsteadOfWaypoints: false}
    children:
      Barrel:
        children:
          Muzzle: {at: [0, -24]}
  Ball:
    like: Balls/Classic
  Target: {at: [200, 0]}
  Shooter:
    TestBallShooter: {Ball: /Rig/Ball, BallLauncher: /Rig/Cannon, shootingFreq: 1)";

TEST_F(Behaviours, TheBallShooterQueuesItsBallThenCopiesOnlyWithATarget) {
    for (bool target : {false, true}) {
        // CannonRig ends inside the open brace of TestBallShooter, so each pass has to close it,
        // either after a Target field or at once.
        SceneObject& rig = Build(std::string(CannonRig) + (target ? ", Target: /Rig/Target}\n" : "}\n"));
        auto* cannon = rig.Find("Cannon")->Get<BallLauncher>();
        SceneObject* ball = rig.Find("Ball");
        Run(0.1f);
        EXPECT_TRUE(cannon->IsQueued(*ball)) << target;
        // This brings the total to 4.6 s: copies fall due at 2, 3 and 4 s, which with the ball
        // itself makes 4.
        Run(4.5f);
        // Without a target the ball itself is the only one; with one, a copy at 2 s and then one a second.
        EXPECT_EQ(World::FindObjectsOfType<Football>().size(), target ? 4u : 1u) << target;
        // The count above goes over the whole world, so the balls of this pass must be gone before
        // the next rig is built.
        World::Clear();
    }
}

TEST_F(Behaviours, TheVariableLabelShowsTheOverrideOnceAndThenOnlyItsChanges) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    game.overrideMatchLength = 0;
    SceneObject& rig = Build("Text: {text: Length}\nVariableToText: {id: 0}\n");
    auto* label = rig.Get<Text>();
    World::Frame(Frame);
    EXPECT_EQ(label->text, "Length Disabled");
    label->SetText("scribbled");
    World::Frame(Frame);
    EXPECT_EQ(label->text, "scribbled");  // the value did not change, so nor did the label
    game.overrideMatchLength = 3;
    World::Frame(Frame);
    // The result is not "scribbled 3": the prefix is the text the label had at the start, not what
    // it shows at the moment of the change.
    EXPECT_EQ(label->text, "Length 3");
}

TEST_F(Behaviours, TheInputDebuggerHoldsEachHandlerOnceHoweverOftenItIsEnabled) {
    // The events are static and may already hold handlers from elsewhere, so only the difference
    // from these counts matters.
    const int horizontal = KeltoInputManager::OnP1Horizontal.Count();
    const int jumps = KeltoInputManager::OnP2JumpButtonUp.Count();
    SceneObject& rig = Build("InputDebugger: {_debugP2HJumpEvents: false}\n");
    rig.SetActive(false);
    rig.SetActive(true);
    // The rig has been enabled twice by now. If switching it off left the first handler in place,
    // this would be two more, not one.
    EXPECT_EQ(KeltoInputManager::OnP1Horizontal.Count(), horizontal + 1);
    EXPECT_EQ(KeltoInputManager::OnP2JumpButtonUp.Count(), jumps);  // switched off
    rig.SetActive(false);
    EXPECT_EQ(KeltoInputManager::OnP1Horizontal.Count(), horizontal);
}

TEST_F(Behaviours, TheFlightTestGrowsBothGoalsStepByStepToTwenty) {
    // The right goal has a Top but no Goal1 or Middle, so its growth also shows that the resizer
    // gets by without them.
    SceneObject& rig = Build(R"(children:
  Left:
    GoalResizer: {}
    children:
      Parts:
        children:
          Goal1: {BoxCollider2D: {size: [10, 10], isTrigger: true}}
          Top: {}
          Middle: {}
  Right:
    GoalResizer: {}
    children:
      Parts: {children: {Top: {}}}
  Test:
    FlightTestScript: {goal1: /Rig/Left, goal2: /Rig/Right, size: 20}
)");
    World::Frame(Frame);
    // One frame must not be enough: a jump straight to the full size would fail here.
    EXPECT_LT(rig.Find("Left")->Get<GoalResizer>()->CurrentSize, 20);
    Run(1);
    for (const char* side : {"Left", "Right"}) EXPECT_EQ(rig.Find(side)->Get<GoalResizer>()->CurrentSize, 20) << side;
    // At size 20 the top stands at 20, the middle is stretched to 21 and the goal sits at 10. The
    // trigger keeps its width of 10 while its height grows from 10 to 86.
    EXPECT_EQ(rig.Find("Left/Parts/Top")->LocalPosition().y, 20);
    EXPECT_EQ(rig.Find("Left/Parts/Middle")->LocalScale().y, 21);
    EXPECT_EQ(rig.Find("Left/Parts/Goal1")->LocalPosition().y, 10);
    EXPECT_EQ(rig.Find("Left/Parts/Goal1")->Get<BoxCollider2D>()->Size(), (Vec2{10, 86}));
}

TEST_F(Behaviours, ObjectMakingAndDeviceMotionAnswerTheirKeysAndTheAcceleration) {
    Input input;
    EventSystem::UseInput(&input);
    SceneObject& rig = Build(R"(children:
  Maker:
    GameobjectTest: {prefab: Balls/Classic, amount: 25, timeText: /Rig/Time}
  Time: {Text: {}}
  Turner:
    GyroAccelerometerTest: {rotateX: true, rotateY: true, MinMaxX: [400, 390]}
)");
    auto* maker = rig.Find("Maker")->Get<GameobjectTest>();
    World::Frame(Frame);
    // Each key goes down in one frame and comes up in the next, with BeginFrame opening both, so
    // that it counts as a single press.
    for (const char* key : {"j", "k"}) {
        input.BeginFrame(Frame);
        input.PressKey(key);
        World::Frame(Frame);
        input.BeginFrame(Frame);
        input.ReleaseKey(key);
        World::Frame(Frame);
    }
    // Two keys at an amount of 25 make 50 objects, and only half of them carry the extra
    // component.
    EXPECT_EQ(maker->Made(), 50);
    EXPECT_EQ(World::FindObjectsOfType<GameObjectComponentToAdd>().size(), 25u);
    EXPECT_TRUE(rig.Find("Time")->Get<Text>()->text.starts_with("elapsed time: "));
    maker->ClearScene();
    World::Frame(Frame);
    EXPECT_EQ(maker->Made(), 0);
    EXPECT_EQ(World::FindObjectsOfType<GameObjectComponentToAdd>().size(), 0u);

    // A tilt along y turns the object about x, a tilt along x about y, a little every frame.
    SceneObject* turner = rig.Find("Turner");
    // The tilt is added once a frame: 4 x 0.25 gives 1 about x and 4 x 0.5 gives 2 about y, while
    // the 1 along z turns nothing.
    input.SetAcceleration({0.5f, 0.25f, 1});
    for (int i = 0; i < 4; ++i) World::Frame(Frame);
    const Vec3 angles = turner->LocalRotation().Euler();
    EXPECT_NEAR(angles.x, 1, 0.1f);
    EXPECT_NEAR(angles.y, 2, 0.1f);
    EXPECT_NEAR(angles.z, 0, 0.1f);
    // The input is a local of this test, so the event system must let go of it before it is
    // destroyed.
    EventSystem::UseInput(nullptr);
}

}  // namespace
}  // namespace kelto
