/*
 * Checks what a car becomes when it is set up: its upgrade curves, its mass against an opponent,
 * its upgraded looks, its facing and its first moments under computer control. The curve test
 * needs a bare component, while the others write the match's fields first and then build cars,
 * since setup reads the match. Cars are destroyed between rows so that one row cannot disturb the
 * next.
 */
#include <cmath>

#include "engine/scene/enum_names.h"
#include "match/car/car_stage.h"
#include "match/car/tyre_behaviour.h"

namespace kelto {
namespace {

using testing::CarStage;

TEST(CarCurves, ApproachTheirMaximumByAShareOfWhatIsLeft) {
    CarBehavior car;  // a fresh component's defaults
    EXPECT_FLOAT_EQ(car.GetCurrentVelocityValue(0), 20);
    // The value fits 40 - 20 * 0.98^level: at level 10 the factor is 0.817, which leaves 40 -
    // 16.34 = 23.66.
    EXPECT_NEAR(car.GetCurrentVelocityValue(10), 23.66f, 0.01f);
    EXPECT_NEAR(car.GetCurrentVelocityValue(90), 36.75f, 0.01f);
    EXPECT_LT(car.GetCurrentVelocityValue(5000), 40.0001f);
    // A level below zero counts as level 0 instead of carrying the curve under its start.
    EXPECT_FLOAT_EQ(car.GetCurrentVelocityValue(-3), 20);
    EXPECT_NEAR(car.GetCurrentJumpFrequencyValue(10), 2.451f, 0.001f);
    EXPECT_FLOAT_EQ(car.GetCurrentTyreFrictionValue(0), 0.3f);
    EXPECT_NEAR(car.GetCurrentDensityValue(1), 1.04f, 1e-5f);
}

using CarSetup = CarStage;

TEST_F(CarSetup, TheOpponentsStrengthMakesItsCarHeavier) {
    struct Case {
        GameMode gameMode;
        int arena, difficulty, challenges, minimum;
        LevelTheme theme;
        float strength;
    };
    // The football rows in arena 51 fit 0.5 + difficulty / 30, so 15 gives 1 and 30 gives 1.5. A
    // difficulty of 3 is raised to the arena's minimum of 12, which gives 0.9.
    for (auto c : {Case{GameMode::Football, 51, 15, 0, 0, LevelTheme::Football, 1},
                   Case{GameMode::Football, 51, 30, 0, 0, LevelTheme::Football, 1.5f},
                   Case{GameMode::Football, 1, 30, 0, 0, LevelTheme::Football, 1},
                   Case{GameMode::Football, 51, 3, 0, 12, LevelTheme::Football, 0.9f},
                   Case{GameMode::FootballMission, 51, 30, 0, 0, LevelTheme::Football, 0.5f},
                   Case{GameMode::FootballMission, 125, 30, 0, 0, LevelTheme::Volleyball, 0.25f}}) {
        match.gameMode = c.gameMode;
        match.arena = c.arena;
        match.difficulty = c.difficulty;
        match.challenges = c.challenges;
        match.minDifficulty = c.minimum;
        match.theme = c.theme;
        CarBehavior& human = Place(5, 1, -200);
        CarBehavior& computer = Place(5, 2, 200, true);
        // Both sides use car 5, so its own mass cancels out and the ratio is the strength factor
        // alone.
        EXPECT_NEAR(computer.Body()->Mass() / human.Body()->Mass(), c.strength, 1e-3f)
            << "mode " << EnumName(c.gameMode) << " arena " << c.arena << " strength " << c.difficulty;
        SceneObject::Destroy(human.Owner());
        SceneObject::Destroy(computer.Owner());
        // The list holds plain pointers, so it is emptied before the next frame can ask the match
        // for its cars.
        match.cars.clear();
        Run(0.02f);
    }
}

TEST_F(CarSetup, UpgradedLooksFollowTheOpponentsStrengthOrThePlayersLevels) {
    // The neighbours 12 and 13, and 18 and 19, pin the exact steps at which another look is added.
    for (auto [strength, count] : {std::pair{12, 0u}, {13, 1u}, {18, 1u}, {19, 2u}, {25, 3u}}) {
        match.difficulty = strength;
        // The car is assembled by hand because Place drops the list that InitCar returns.
        CarBehavior* car = AssembleCar(5, {0, 0, 0});
        car->Init();
        const auto stats = car->InitCar(2, 1, true);
        EXPECT_EQ(stats.size(), count) << strength;
        SceneObject::Destroy(car->Owner());
    }
    // Exactly half is enough, as mass and handling show; 44 is one short of half of 90.
    match.levels = {.acceleration = 44, .mass = 50, .handling = 40};
    CarBehavior* car = AssembleCar(5, {0, 0, 0});
    car->Init();
    EXPECT_EQ(car->InitCar(1, 1, false), (std::vector<std::string>{"mass_", "handling_"}))
        << "half of 100 mass levels and of 80 handling levels, not of 90 speed levels";
}

TEST_F(CarSetup, OnATrackPlayerTwoIsNotMirrored) {
    match.theme = LevelTheme::MotorSports;
    CarBehavior& car = Place(5, 2, 0, true);
    EXPECT_FALSE(car.IsMirrored());
    EXPECT_GT(car.Tyres()[1]->Owner().Position().x, car.Body()->Position().x) << "the front wheel stays in front";
}

TEST_F(CarSetup, AComputerCarWaitsForItsFirstMomentThenDrives) {
    // The ball lies 300 units to the left of the car, so driving towards it lowers x.
    match.ball = Vec2{-200, -86};
    CarBehavior& car = Place(5, 2, 100, true);
    const float start = BodyAt(car).x;
    Run(0.5f);
    EXPECT_NEAR(BodyAt(car).x, start, 2);
    Run(1.5f);
    EXPECT_LT(BodyAt(car).x, start - 60) << "off towards the ball on its left";
}

}  // namespace
}  // namespace kelto
