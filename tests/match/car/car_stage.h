/*
 * Provides the world that car tests run in. TestMatch makes itself the current MatchView, so car
 * code that asks about the match reads plain fields a test may change at any point. CarStage lays
 * the floor, loads the skins and registers the axes; Place then takes a car through assembly,
 * setup, controls and outfit, and Run advances the world in fixed steps. A setting meant to shape
 * a car's setup has to be written before Place is called.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "characters/skins/skin_manager.h"
#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "match/car/car_assembly.h"
#include "match/car/car_behavior.h"
#include "match/car/car_skin_anchors.h"
#include "match/car/match_view.h"
#include "match/input/human_controller.h"
#include "support/floor_stage.h"

namespace kelto::testing {

/// A match around the cars, set by the test: the arena, the settings, the ball and the cars in play.
struct TestMatch : MatchView {
    // The current match is one shared pointer: a second TestMatch would replace the first, and
    // destroying either clears it.
    TestMatch() { SetCurrent(this); }
    ~TestMatch() override { SetCurrent(nullptr); }
    kelto::GameMode GameMode() const override { return gameMode; }
    int ArenaId() const override { return arena; }
    LevelTheme ArenaTheme() const override { return theme; }
    int ArenaMinDifficulty() const override { return minDifficulty; }
    int AIDifficulty() const override { return difficulty; }
    int AIDifficultyChallenges() const override { return challenges; }
    int AIDifficultyTournament() const override { return tournament; }
    UpgradeLevels LevelsOf(int) const override { return levels; }
    // Player 1 goes to index 0 and any other number to index 1.
    void SetPlayerJumped(int player, bool value) override { jumped[player == 1 ? 0 : 1] = value; }
    std::vector<CarBehavior*> Cars() const override { return cars; }
    std::optional<Vec2> BallPosition() const override { return ball; }
    std::optional<Vec2> RedGoalPosition() const override { return redGoal; }
    std::optional<Vec2> BlueGoalPosition() const override { return blueGoal; }
    bool BallLaunched() const override { return launched; }
    std::vector<Vec2> SuddenDeathBalls() const override { return suddenDeathBalls; }
    int BallLastTouchedPlayer() const override { return lastToucher; }
    // The car is recorded and otherwise left alone, so a test can see who left the arena.
    void CarOutOfBounds(CarBehavior& car) override { outOfBounds.push_back(&car); }

    kelto::GameMode gameMode = kelto::GameMode::Football;
    int arena = 51, minDifficulty = 0, difficulty = 15, challenges = 15, tournament = 2;
    LevelTheme theme = LevelTheme::Football;
    UpgradeLevels levels;
    bool jumped[2] = {false, false};
    // These pointers do not own the cars; a test that destroys a car must also take it off this
    // list.
    std::vector<CarBehavior*> cars;
    std::optional<Vec2> ball, redGoal = Vec2{260, -100}, blueGoal = Vec2{-260, -100};
    bool launched = true;
    std::vector<Vec2> suddenDeathBalls;
    int lastToucher = 0;
    std::vector<CarBehavior*> outOfBounds;
};

/// The game's content and physics, a flat floor at y -100 and the skin catalogue; cars built as a match builds
/// them, driven by keys the test holds.
struct CarStage : ::testing::Test {
    TestMatch match;
    Input input;
    // This keeps a reference to input, so input has to be declared, and so constructed, first.
    VirtualInput controls{input};
    // The scene object made in SetUp owns the manager, so the pointer is dead once the world is
    // cleared.
    SkinManager* skins = nullptr;

    void SetUp() override {
        BuildFloorStage();
        SceneObject& manager = SceneObject::Create("SkinManager");
        skins = &manager.Add<SkinManager>();
        skins->LoadAllSkins();
        for (const char* axis : {"HorizontalP1", "VerticalP1", "HorizontalP2", "VerticalP2"})
            controls.RegisterAxis(axis);
    }
    void TearDown() override {
        // Clearing here destroys the cars while match and controls, which they may still use, are
        // alive; the fixture's members go later.
        World::Clear();
        // Any fault logged during the test and not yet taken fails it, even when its own checks
        // passed.
        EXPECT_TRUE(Log::TakeFaults().empty());
    }

    /// Car `id` for a player at x, on its wheels, dressed, with this stage's controls when human.
    CarBehavior& Place(int id, int player, float x, bool ai = false) {
        CarBehavior* car = AssembleCar(id, {x, FloorY + 20, 0});
        EXPECT_NE(car, nullptr);
        // Init comes before InitCar, and the human controller is set after both, so setup cannot
        // replace it.
        car->Init();
        car->InitCar(player, 1, ai);
        // The controller gets a plain pointer to this fixture's controls, so the car must not
        // outlive the fixture.
        if (!ai) car->SetController(std::make_unique<HumanController>(player, false, &controls));
        auto* anchors = car->Get<CarSkinAnchors>();
        if (ai)
            skins->LoadOutfit(skins->GetDefaultOutfit(static_cast<CarID>(id), player == 1), *anchors);
        else
            skins->LoadCustomOutfit(*anchors, id, player == 1);
        // The car joins the list before the event is raised, so a listener that asks the match for
        // its cars already finds it.
        match.cars.push_back(car);
        MatchView::CarAdded().Raise(*car);
        return *car;
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest whole step: a quotient of 4.9999 runs 5 steps, where
        // truncation would run 4.
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) World::Frame(Step);
    }
    static Vec2 BodyAt(const CarBehavior& car) { return car.Body()->Position(); }
};

}  // namespace kelto::testing
