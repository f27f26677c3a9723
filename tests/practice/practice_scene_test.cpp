/*
 * Plays the practice scene as a whole: the game boots to the menus, loads the scene and waits for
 * the transition to end before a test begins. From there balls arrive after a delay in real time,
 * and goals are mostly raised as events instead of being scored, which drives the score, the
 * ball's replacement and the slow motion. Events are static and reach the scene's own listeners,
 * so a test sees the same reactions as play would bring.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/events/nb_kelto_event_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/camera_follow2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "practice/car.h"
#include "practice/goal.h"
#include "practice/practice_hud.h"
#include "practice/practice_scene_manager.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

using Boot = testing::GameBoot;

/// The game booted to the menus, then the practice scene opened as its button opens it.
struct PracticeScene : ::testing::Test {
    Boot boot;
    PracticeSceneManager* manager = nullptr;

    void SetUp() override {
        boot.ToMenu();
        SceneController::Instance()->LoadScene("Practice");
        // Waits for both conditions, since the scene can be active while the transition still
        // runs. After 600 frames it gives up and the assertion below reports the failure.
        for (int i = 0; i < 600 && !(InPractice() && !SceneController::Instance()->IsTransitioning()); ++i)
            World::Frame(Boot::Frame);
        ASSERT_TRUE(InPractice());
        manager = World::FindObjectOfType<PracticeSceneManager>();
        ASSERT_NE(manager, nullptr);
    }
    static bool InPractice() { return World::ActiveScene() && World::ActiveScene()->Name() == "Practice"; }
    /// Frames until a ball is in play; the real seconds that took.
    double UntilBall(double most = 4) {
        // Measured in real time because a slowed game must not stretch the wait. Running out of
        // time isn't reported, so a caller that needs the ball has to check for it.
        const double from = Time::RealNow();
        while (PracticeSceneManager::ActiveBalls().empty() && Time::RealNow() - from < most) World::Frame(Boot::Frame);
        return Time::RealNow() - from;
    }
    static void Frames(float seconds) {
        // Adding a half rounds to the nearest frame, so a quotient that falls just short of a
        // whole number doesn't lose one.
        for (int i = 0; i < static_cast<int>(seconds / Boot::Frame + 0.5f); ++i) World::Frame(Boot::Frame);
    }
    static SceneObject* Find(const char* path) { return World::FindByPathEnding(path, true); }
};

TEST_F(PracticeScene, TheCarTheFieldAndTheFirstBallComeAsTheSceneOpens) {
    Car* car = manager->LoadedCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(PracticeSceneManager::ActiveP1Goals().size(), 1u);
    EXPECT_EQ(PracticeSceneManager::ActiveP2Goals().size(), 1u);
    EXPECT_TRUE(car->Owner().Find("Head") != nullptr);
    auto* follow = World::FindObjectOfType<CameraFollow2D>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->Targets().size(), 1u) << "the car";
    // The lower bound sits under 1.5 because part of the delay may have passed before the
    // measuring starts.
    EXPECT_GE(UntilBall(), 1.3) << "a ball 1.5 s of real time after the transition ended";
    ASSERT_EQ(PracticeSceneManager::ActiveBalls().size(), 1u);
    EXPECT_EQ(follow->Targets().size(), 2u) << "and the ball";
}

TEST_F(PracticeScene, AGoalTakesTheBallAwayAndBringsANewOneLightingItsSidesStar) {
    UntilBall();
    Rigidbody2D* first = PracticeSceneManager::ActiveBalls().front();
    // The reference turns false once the object is destroyed, which lets the test see the ball
    // both before and after its removal.
    Ref<SceneObject> kept(first->Owner());
    Car* car = manager->LoadedCar();
    car->SetSuperShotCharge(0.7f);
    Goal::OnGoalEvent.Raise(PlayerType::Player1);
    EXPECT_EQ(car->SuperShotCharge(), 0) << "a goal of its side empties the car's shot charge";
    EXPECT_EQ(Time::Scale(), 1) << "the player's goal is not slowed";
    // The ball leaves play at once, losing its tag and its place among the active balls, while its
    // object lives on for a moment.
    EXPECT_TRUE(kept->HasTag("Untagged"));
    EXPECT_TRUE(PracticeSceneManager::ActiveBalls().empty());
    Frames(0.6f);
    EXPECT_FALSE(kept) << "gone half a second later";
    EXPECT_GT(UntilBall(), 0.7);
    EXPECT_EQ(PracticeSceneManager::ActiveBalls().size(), 1u);

    auto* blue = Find("Hud/P1Stars")->Get<ScoreController>();
    auto* red = Find("Hud/P2Stars")->Get<ScoreController>();
    EXPECT_EQ(blue->CurrentScore(), 1);
    EXPECT_EQ(red->CurrentScore(), 0);
    EXPECT_EQ(Find("Hud/P1Stars/Star0")->Get<UiImage>()->sprite, "ui/star");
    EXPECT_EQ(Find("Hud/P1Stars/Star1")->Get<UiImage>()->sprite, "ui/star_empty");
    // Five more goals on top of the first make 6, one more than the stars from Star0 to Star4 can
    // show.
    for (int i = 0; i < 5; ++i) Goal::OnGoalEvent.Raise(PlayerType::Player1);
    EXPECT_EQ(blue->CurrentScore(), 6) << "the goals past the last star still count";
    EXPECT_EQ(Find("Hud/P1Stars/Star4")->Get<UiImage>()->sprite, "ui/star");
}

TEST_F(PracticeScene, AGoalInThePlayersOwnNetSlowsTheGameAMoment) {
    UntilBall();
    Frames(2);
    Goal::OnGoalEvent.Raise(PlayerType::Player2);
    // The slowdown shows after a frame has run, and a second's worth of frames later the speed is
    // normal again.
    World::Frame(Boot::Frame);
    EXPECT_LT(Time::Scale(), 1);
    Frames(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Find("Hud/P2Stars")->Get<ScoreController>()->CurrentScore(), 1);
}

TEST_F(PracticeScene, TheOtherSidesSwitchClosesTheGoalsThatCountForThePlayer) {
    // A goal's player is the one who scores in it, so the red goal belongs to Player1. The switch
    // named for player 2 closes the net that player defends, which is this one.
    auto* scoring = Find("GoalRed/Net/Trigger")->Get<Goal>();
    auto* own = Find("GoalBlue/Net/Trigger")->Get<Goal>();
    ASSERT_EQ(scoring->Player(), PlayerType::Player1);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::DisableGoalForPlayer2);
    EXPECT_FALSE(scoring->IsGoalEnabled());
    EXPECT_TRUE(own->IsGoalEnabled());
    UntilBall();
    int goals = 0;
    Goal::OnGoalEvent.Add(&goals, [&](PlayerType) { ++goals; });
    Rigidbody2D* ball = PracticeSceneManager::ActiveBalls().front();
    // Put straight into the trigger, the ball needs no shot to get there.
    ball->SetPosition(scoring->Owner().Position().XY());
    Frames(0.2f);
    EXPECT_EQ(goals, 0) << "a closed goal lets the ball in without a goal";
    NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::EnableGoalForPlayer2);
    // The ball has to leave the net first, so that it enters the opened goal anew.
    ball->SetPosition({0, 0});
    Frames(0.3f);
    ball->SetPosition(scoring->Owner().Position().XY());
    Frames(0.2f);
    EXPECT_EQ(goals, 1);
    // The listener refers to a local counter, so it must be gone before the test returns.
    Goal::OnGoalEvent.Remove(&goals);
}

TEST_F(PracticeScene, TheBarsShowTheirSidesChargeAsAShareOfTheCarsMaximum) {
    Car* car = manager->LoadedCar();
    auto* jump = Find("Charges/Jump/Well/Fill")->Get<UiImage>();
    Car::OnJumpValueChanged.Raise(car, PlayerType::Player1, 50);
    EXPECT_FLOAT_EQ(jump->fillAmount, 0.5f) << "of 100";
    // Were the side ignored, this full charge of 100 would fill the bar to 1 instead of leaving it
    // at one half.
    Car::OnJumpValueChanged.Raise(car, PlayerType::Player2, 100);
    EXPECT_FLOAT_EQ(jump->fillAmount, 0.5f) << "another side's car";
    auto* shot = Find("Charges/Shot/Well/Fill")->Get<UiImage>();
    // The shot charge has a maximum of 1, so 0.25 is already the share shown. The jump bar must
    // not react to it.
    Car::OnPowerShotChanged.Raise(car, PlayerType::Player1, 0.25f);
    EXPECT_FLOAT_EQ(shot->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(jump->fillAmount, 0.5f);
}

}  // namespace
}  // namespace kelto
