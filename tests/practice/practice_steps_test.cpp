/*
 * Raises the static events of the ball, the goal and the car by hand and checks when the tutorial
 * steps listening to them count and complete. Each step is built from a line of YAML and set up
 * before the test gets it, so it hears events from then on. No car or ball is placed: the car
 * events carry a null car and the side as a separate argument. Time matters to the ball step
 * alone, and it passes only through Run.
 */
#include "engine/assets/content_node.h"
#include "practice/ball.h"
#include "practice/car.h"
#include "practice/goal.h"
#include "practice/practice_tutorial_components.h"
#include "practice_stage.h"

namespace kelto {
namespace {

using testing::PracticeStage;
using testing::Step;

/// The practice tutorial's steps, each alone on an object as content sets it, shown as a tutorial shows it.
struct PracticeSteps : PracticeStage {
    template <class T>
    T& Make(const char* yaml) {
        // The YAML's top key names the component to add and its map sets the fields, so T must be
        // the type the text names, or Get finds no step.
        SceneObject& object = Assets::Build(ContentNode::Parse(yaml, "steps.yaml"), "Step", nullptr);
        T* step = object.Get<T>();
        EXPECT_NE(step, nullptr);
        step->SetupTutorialComponent();
        return *step;
    }
};

TEST_F(PracticeSteps, BallHitsCloserThanTheCoolDownCountOnceAndOtherTagsNotAtAll) {
    auto& step = Make<BallEventTutorialComponent>(
        "BallEventTutorialComponent: {tagsToCheck: [Body, Tyre], eventInstances: 3, hitCooldown: 0.5}");
    Run(0.6f);  // the cool-down runs from the game's start
    Ball::OnBallHit.Raise("Body");
    Ball::OnBallHit.Raise("Tyre");  // the same push
    Ball::OnBallHit.Raise("Ground");
    EXPECT_EQ(step.Count(), 1);
    Run(0.6f);
    // The three counted hits come 0.6 s apart, just over the cool-down of 0.5, so the second
    // leaves the count at 2 of 3 and the third completes the step.
    Ball::OnBallHit.Raise("Tyre");
    Run(0.6f);
    EXPECT_FALSE(step.IsCompleted());
    Ball::OnBallHit.Raise("Body");
    EXPECT_TRUE(step.IsCompleted());
    step.ReleaseTutorialComponent();
    // Waiting out the cool-down again means that the count staying at 3 is due to the release and
    // not to the cool-down.
    Run(0.6f);
    Ball::OnBallHit.Raise("Body");
    EXPECT_EQ(step.Count(), 3) << "released, it hears no more";
}

TEST_F(PracticeSteps, AChargeStepCompletesOnItsSidesValueReachingTheAmount) {
    auto& zero = Make<CarResourceGainedTutorialComponent>(
        "CarResourceGainedTutorialComponent: {player: Player1, carResourceType: JumpEnergy, amountToComplete: 0}");
    auto& half = Make<CarResourceGainedTutorialComponent>(
        "CarResourceGainedTutorialComponent: {player: Player1, carResourceType: PowerShot, amountToComplete: 0.5}");
    // 0.3 is under the 0.5 that the shot step needs; reaching exactly 0.5 later is enough.
    Car::OnPowerShotChanged.Raise(nullptr, PlayerType::Player1, 0.3f);
    Car::OnJumpValueChanged.Raise(nullptr, PlayerType::Player2, 80);
    EXPECT_FALSE(zero.IsCompleted()) << "the other side's car";
    Car::OnJumpValueChanged.Raise(nullptr, PlayerType::Player1, 0);
    EXPECT_TRUE(zero.IsCompleted()) << "an amount of 0 completes on the first value";
    EXPECT_FALSE(half.IsCompleted()) << "a jump value is no shot value";
    Car::OnPowerShotChanged.Raise(nullptr, PlayerType::Player1, 0.5f);
    EXPECT_TRUE(half.IsCompleted());
}

TEST_F(PracticeSteps, GoalAndJumpStepsCountTheirSideOnly) {
    auto& goals = Make<GoalEventTutorialComponent>("GoalEventTutorialComponent: {playerGoal: Player1, eventInstances: 2}");
    auto& jumps = Make<ObserverPlayerJumpTutorialComponent>(
        "ObserverPlayerJumpTutorialComponent: {player: Player1, eventsToComplete: 2}");
    Goal::OnGoalEvent.Raise(PlayerType::Player2);
    Goal::OnGoalEvent.Raise(PlayerType::Player1);
    Car::OnJump.Raise(nullptr, PlayerType::Player2);
    Car::OnJump.Raise(nullptr, PlayerType::Player1);
    EXPECT_FALSE(goals.IsCompleted());
    EXPECT_FALSE(jumps.IsCompleted());
    Goal::OnGoalEvent.Raise(PlayerType::Player1);
    Car::OnJump.Raise(nullptr, PlayerType::Player1);
    EXPECT_TRUE(goals.IsCompleted());
    EXPECT_TRUE(jumps.IsCompleted());
    EXPECT_EQ(goals.Count(), 2);
}

}  // namespace
}  // namespace kelto
