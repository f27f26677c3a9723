/*
 * Places a computer car by its head, sets ball, goals and launch state in the match, and compares
 * the drive its controller returns. Positive is left and negative is right. The controller is the
 * one the car made for itself, so Make must run before a test asks it anything. Some answers
 * depend on earlier calls or on elapsed frames, which is why the order of Control, HeadAt and
 * World::Frame matters. The scenes cover football, American football and golf, and the last ones
 * repeat some of them mirrored.
 */
#include "engine/scene/enum_names.h"
#include "match/opponents/ai_football_controller.h"

#include "match/car/car_stage.h"

namespace kelto {
namespace {

using testing::CarStage;

/// A computer car standing still where the test puts its head, asked by hand.
struct Opponents : CarStage {
    // Both pointers are borrowed: the car belongs to its scene object and the driver to the car.
    // After the owner is destroyed they must be set again before use.
    CarBehavior* car = nullptr;
    ICarController* driver = nullptr;

    void Make(LevelTheme theme = LevelTheme::Football) {
        match.theme = theme;
        car = &Place(5, 2, 100, true);
        driver = car->Controller();
        Run(0.3f);  // settled on its wheels
    }
    /// Puts the head at x (the car moves with it) and turns the body.
    void HeadAt(float x, float angle = 0) {
        // MoveCarTo places the body, so the head's offset from it is taken off first: with the
        // head 12 right of the body, x = 0 puts the body at -12. The offset is measured before the
        // new angle is set.
        car->MoveCarTo({x - (car->Helmet()->Position().x - BodyAt(*car).x), BodyAt(*car).y});
        car->Body()->SetRotation(angle);
    }
    float Control() { return driver->GetControl(); }
};

TEST_F(Opponents, BeforeTheKickOffTheFootballerHeadsForItsOwnGoal) {
    Make();
    match.launched = false;
    match.ball = Vec2{300, 0};
    HeadAt(0);
    EXPECT_EQ(Control(), -1) << "the red goal lies right";
    match.launched = true;
    match.ball = Vec2{-100, -86};
    EXPECT_EQ(Control(), 1) << "then it goes for the ball on its left";
}

TEST_F(Opponents, TheFootballerGoesRoundABallOnlyMoreThanThirtyToItsLeft) {
    Make();
    match.redGoal = Vec2{260, -100};
    // The limit itself belongs to the near side: with the ball 29 or 30 left of the head the car
    // drives right, and from 31 it drives left at the ball.
    for (auto [headX, result] : {std::pair{30.f, -1.f}, {29.f, -1.f}, {31.f, 1.f}}) {
        match.ball = Vec2{0, -86};
        HeadAt(headX);
        EXPECT_EQ(Control(), result) << "head " << headX << " right of the ball";
    }
}

TEST_F(Opponents, AHalfSecondOfTiltStartsATakeDownThatRunsUntilTheCarIsLevel) {
    Make();
    match.ball = Vec2{-100, -86};
    HeadAt(0, -45);
    EXPECT_EQ(Control(), 1) << "a lean alone changes nothing: the ball is left";
    // Tipped over forwards past 80 + 10 degrees, a frame (0.02 s) at a time, 0.5 s in all.
    for (int i = 0; i < 25; ++i) {
        // The pose is set anew each time because the frame below lets physics move the car. 25
        // frames of 0.02 s make the 0.5 s.
        HeadAt(0, -95);
        EXPECT_EQ(Control(), -1);
        World::Frame(0.02f);
    }
    // This pose gave 1 at the start of the test, so the -1 now comes from state kept in the
    // driver, not from the angle.
    HeadAt(0, -45);
    EXPECT_EQ(Control(), -1) << "the take-down goes on against the ball rule";
    HeadAt(0, -1);
    EXPECT_EQ(Control(), -1) << "within two degrees of level: the last push";
    EXPECT_EQ(Control(), 1) << "then the ball again";
}

TEST_F(Opponents, AJumpRequestIsSeenOnce) {
    Make();
    match.ball = Vec2{100 - 60, -86 + 60};  // high and near on its left
    HeadAt(100);
    car->Body()->SetVelocity({-30, 0});
    ASSERT_EQ(Control(), 1);
    // Reading the request also clears it, and no Control call comes between the two reads to raise
    // a new one.
    EXPECT_EQ(driver->GetJump(nullptr), 1);
    EXPECT_EQ(driver->GetJump(nullptr), 0);
}

TEST_F(Opponents, AStuckFootballerIsRespawnedOnlyInKingOfTheHill) {
    for (GameMode mode : {GameMode::Football, GameMode::FootballKoth}) {
        match.gameMode = mode;
        Make();
        match.ball = Vec2{-100, -86};
        HeadAt(0);
        // Six evaluations without moving: the first after 80 calls, then every 120.
        for (int i = 0; i < 80 + 5 * 120; ++i) {
            Control();
            HeadAt(0);
        }
        EXPECT_EQ(match.outOfBounds.size(), mode == GameMode::FootballKoth ? 1u : 0u) << EnumName(mode);
        // The second mode starts with an empty respawn list and a new car. match.cars is emptied
        // by hand so that the destroyed car is not left in it.
        match.outOfBounds.clear();
        SceneObject::Destroy(car->Owner());
        match.cars.clear();
        Run(0.02f);
    }
}

TEST_F(Opponents, OnAChaseArenaWithNoOneToChaseTheBallStaysTheTarget) {
    match.arena = 304;
    Make();
    match.ball = Vec2{-100, -86};
    HeadAt(0);
    EXPECT_EQ(Control(), 1);
    CarBehavior& other = Place(5, 1, 200);
    Run(0.1f);
    // The run moves the car too, so its head is put back to 0 before the next question.
    HeadAt(0);
    EXPECT_EQ(Control(), -1) << "now it goes for the other car's head on its right";
    EXPECT_EQ(dynamic_cast<AIOpponent*>(driver)->Opponents().size(), 1u);
    // The other car still stands in the scene; the raised event alone takes it off the driver's
    // list.
    MatchView::CarRemoved().Raise(other);
    EXPECT_TRUE(dynamic_cast<AIOpponent*>(driver)->Opponents().empty());
}

TEST_F(Opponents, ADoubleOfTheOwnSideIsNoOpponent) {
    Make();
    Place(5, 2, 200, true);
    EXPECT_TRUE(dynamic_cast<AIOpponent*>(driver)->Opponents().empty());
}

TEST_F(Opponents, TheAmericanFootballerWaitsAHundredAndTwentyCallsForTheKickOff) {
    Make(LevelTheme::AmericanFootball);
    match.launched = false;
    // The wait is counted in calls, not in time: no frame passes in this loop, and the 121st call
    // drives although the ball is still not launched.
    for (int i = 0; i < 120; ++i) ASSERT_EQ(Control(), 0) << i;
    EXPECT_EQ(Control(), 1);
    EXPECT_EQ(driver->GetMinAIDifficulty(), 15);
}

TEST_F(Opponents, TheGolferPlaysTheBallThePlayerTouchedLast) {
    Make(LevelTheme::Golf);
    CarBehavior& other = Place(5, 1, 300);
    Run(0.1f);
    HeadAt(100);
    match.ball = Vec2{0, -86};
    // Player 1 is the other car. After its touch the target is the ball at 0, left of the head at
    // 100; after this car's own touch it is the car near 300, on the right.
    match.lastToucher = 1;
    EXPECT_EQ(Control(), 1) << "the ball on its left, though the other car is right";
    match.lastToucher = 2;
    EXPECT_EQ(Control(), -1) << "now the other car";
    (void)other;
}

TEST_F(Opponents, SeenInAMirrorTheGolferTakesTheOtherSideForTheOpponent) {
    // Player 1 plays from the left: the scene above mirrored, with the players' parts swapped too.
    match.theme = LevelTheme::Golf;
    car = &Place(5, 1, 100, true);
    driver = car->Controller();
    // The driver exists only once the car has been placed, so the mirroring is set on it
    // afterwards.
    dynamic_cast<AIOpponent*>(driver)->SetMirrored(true);
    Place(5, 2, -300);
    Run(0.3f);
    HeadAt(-100);
    match.ball = Vec2{0, -86};
    match.lastToucher = 2;
    EXPECT_EQ(Control(), -1) << "the ball on its right, though the other car is left";
    match.lastToucher = 1;
    EXPECT_EQ(Control(), 1) << "now the other car";
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

TEST_F(Opponents, SeenInAMirrorTheFootballerPlaysFromTheLeft) {
    // The same scenes from both sides: the mirrored car answers the mirrored drive.
    struct Case {
        float ballX, headX;
        bool launched;
    };
    match.blueGoal = Vec2{-260, -100};
    // Each row is asked twice. For ball -100 and head 0 the first car looks left; the mirrored one
    // gets ball 100 and head 0 and must answer with the opposite sign.
    for (auto [ballX, headX, launched] : {Case{-100, 0, true}, Case{0, 60, true}, Case{0, -100, true}, Case{0, 0, false}}) {
        match.launched = launched;
        Make();
        match.ball = Vec2{ballX, -86};
        HeadAt(headX);
        // Kept as a value because the car and driver that gave it are destroyed before the
        // mirrored car is placed.
        const float fromRight = Control();
        SceneObject::Destroy(car->Owner());
        match.cars.clear();
        Run(0.02f);

        car = &Place(5, 1, -100, true);
        driver = car->Controller();
        dynamic_cast<AIOpponent*>(driver)->SetMirrored(true);
        Run(0.3f);
        match.ball = Vec2{-ballX, -86};
        HeadAt(-headX);
        EXPECT_EQ(Control(), -fromRight) << "ball " << ballX << " head " << headX;
        SceneObject::Destroy(car->Owner());
        match.cars.clear();
        Run(0.02f);
    }
}

}  // namespace
}  // namespace kelto
