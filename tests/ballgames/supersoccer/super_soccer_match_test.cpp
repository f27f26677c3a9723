/*
 * Loads a complete super-soccer match by way of the menu and checks that its parts fit together:
 * the cars, the ball and the interface. The fixture does the loading and plays the first seconds;
 * the test then finds the cars through the scene and the bars through their tag, and compares each
 * bar with the car of its player.
 */
#include <gtest/gtest.h>

#include "ballgames/balls/football.h"
#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "ballgames/supersoccer/secret_soccer_bar.h"
#include "ballgames/supersoccer/secret_soccer_car_behaviour.h"
#include "ballgames/supersoccer/super_soccer_football.h"
#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "match/scene/match_state.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

/// A super-soccer match on the soccer field, two players at the controls, loaded as its menu loads one.
struct SuperSoccerMatch : ::testing::Test {
    testing::GameBoot boot;
    FootballScene* scene = nullptr;

    // The physics settings are applied before the game boots. The mode is set both as the menu's
    // selection and in the match itself, and 6 s (360 frames) are played after the start so that
    // the ball and the bars are there to be looked at.
    void SetUp() override {
        Assets::Load<PhysicsSettings2D>("Physics")->Apply();
        GameManager& game = boot.ToMenu();
        ASSERT_TRUE(testing::GameBoot::InMenu());
        game.selectedGameMode = GameMode::SecretSoccer;
        testing::GameBoot::SetMatch(GameMode::SecretSoccer, 51, 3, 6);
        scene = testing::GameBoot::LoadMatch();
        ASSERT_TRUE(scene && scene->Started());
        scene->StartGame();
        for (int i = 0; i < 6 * 60; ++i) World::Frame(testing::GameBoot::Frame);
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }
};

TEST_F(SuperSoccerMatch, BothSidesGetTheSuperSoccerCarTheBallAndTheirChargeBars) {
    std::vector<SecretSoccerCarBehaviour*> cars;
    for (const Ref<SceneObject>& car : scene->Cars())
        if (car)
            if (auto* super = car->Get<SecretSoccerCarBehaviour>()) cars.push_back(super);
    // Cars 3 and 6 were asked for, and both have to come out as super-soccer cars. The check must
    // stop the test, because the loop below uses both entries.
    ASSERT_EQ(cars.size(), 2u) << "whatever characters were picked";
    const SceneObject* ball = ScoreCounter::Of(*scene)->Ball();
    ASSERT_NE(ball, nullptr);
    EXPECT_NE(ball->Get<SuperSoccerFootball>(), nullptr);
    EXPECT_EQ(ball->Get<Football>()->GetBallType(), BallType::SuperSoccer);

    int bound = 0;
    for (SceneObject* tagged : World::FindWithTag("SecretSoccerUI")) {
        auto* bar = tagged->Get<SecretSoccerBar>();
        ASSERT_NE(bar, nullptr);
        // Bars are matched by player number, since the order of the scene's cars need not follow
        // the players.
        const SecretSoccerCarBehaviour* car = cars[0]->GetPlayer() == bar->Player() ? cars[0] : cars[1];
        const float fill = tagged->Find("Well/Fill")->Get<UiImage>()->fillAmount;
        // A fill runs from 0 to 1. The shot charge already does, while the jump charge goes up to
        // 100 and is scaled down.
        const float shown =
            bar->Kind() == SecretSoccerBar::BarType::ShootCharge ? car->ShootCharge() : car->JumpCharge() / 100;
        EXPECT_NEAR(fill, shown, 0.02f) << tagged->Path();
        ++bound;
    }
    // Without this count the test would pass with no bars at all, as the loop would have nothing
    // to compare.
    EXPECT_EQ(bound, 4) << "a shot and a jump bar for each side";
}

}  // namespace
}  // namespace kelto
