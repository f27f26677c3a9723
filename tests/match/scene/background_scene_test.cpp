/*
 * Boots the game into its menus and watches the demo match that plays behind them. The fixture
 * finds the BackgroundScene on the scene manager and lets it run for a second; the tests then
 * advance frames and read the scene's cars, camera, big screen and track. A fault left in the log
 * fails the test at teardown.
 */
#include "match/scene/background_scene.h"

#include <gtest/gtest.h>

#include "ballgames/motorsports/track_triggers.h"
#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "match/arena/arena.h"
#include "match/arena/bg_screen.h"
#include "match/car/car_behavior.h"
#include "match/scene/match_state.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

struct MenuMatch : ::testing::Test {
    testing::GameBoot boot;
    BackgroundScene* scene = nullptr;
    void SetUp() override {
        boot.ToMenu();
        ASSERT_TRUE(testing::GameBoot::InMenu());
        SceneObject* manager = World::Find("SceneManager");
        scene = manager ? manager->Get<BackgroundScene>() : nullptr;
        ASSERT_TRUE(scene) << "the menus play a match behind their screens";
        Run(1);
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }
    // Seconds turn into whole frames at 60 a second, with the fraction dropped: 0.1 s past a full
    // second adds 6 frames.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) World::Frame(testing::GameBoot::Frame);
    }
};

TEST_F(MenuMatch, TwoComputerCarsPlayADemoMatch) {
    const MatchSettings& settings = MatchSettings::Current();
    EXPECT_TRUE(settings.demoMode);
    EXPECT_EQ(settings.gameMode, GameMode::Football);
    ASSERT_EQ(scene->SpawnedCars().size(), 2u);
    for (const Ref<SceneObject>& car : scene->SpawnedCars()) {
        auto* behavior = car->Get<CarBehavior>();
        ASSERT_TRUE(behavior);
        EXPECT_TRUE(behavior->AIControlled());
        EXPECT_TRUE(behavior->Controller()) << "a football match gives its computer cars their drivers";
    }
}

TEST_F(MenuMatch, ACarFallenOutOfTheArenaReplacesBothCarsAtOnce) {
    // The Refs are copied because the list itself is about to hold the new pair. A copy still
    // names the old car, and turns false once that car is destroyed.
    const Ref<SceneObject> first = scene->SpawnedCars()[0], second = scene->SpawnedCars()[1];
    SceneObject* body = second->Find("Body");
    ASSERT_TRUE(body);
    // Just one car is dropped, 50 under the limit, and a single frame has to replace both.
    body->SetPosition({0, BackgroundScene::FallenBelow - 50, 0});
    World::Frame(testing::GameBoot::Frame);
    ASSERT_EQ(scene->SpawnedCars().size(), 2u);
    for (const Ref<SceneObject>& car : scene->SpawnedCars()) {
        EXPECT_NE(car.Get(), first.Get());
        EXPECT_NE(car.Get(), second.Get());
    }
    // The old objects still exist here while they fade, so a count of 2 rather than 4 shows that
    // they left the match before they were destroyed.
    EXPECT_EQ(scene->Cars().size(), 2u) << "the old pair left the match";
    Run(2);
    EXPECT_FALSE(first) << "the old cars fade out";
    EXPECT_FALSE(second);
}

TEST_F(MenuMatch, TheCameraTakesTurnsOnTheCarsAndTheBigScreenShowsTheOther) {
    const bool firstFollowed = scene->FollowsFirst();
    Run(BackgroundScene::CameraSwitchSeconds + 0.1f);
    EXPECT_NE(scene->FollowsFirst(), firstFollowed);
    BgScreen* screen = scene->GetBgScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->Following());
}

TEST_F(MenuMatch, TheMenusRaceDownTheirTrackAndLineUpAgainAfterTheFinish) {
    ASSERT_TRUE(scene->MapScript());
    EXPECT_EQ(scene->MapScript()->id, 5) << "the track behind the menus";
    SceneObject* camera = World::FindWithTag("MainCamera").front();
    // This Ref also ends the loop below: it turns false when a new race has replaced the car.
    const Ref<SceneObject> first = scene->SpawnedCars()[0];
    float furthest = 0;
    bool won = false;
    // Two minutes is far longer than a race between any two cars takes.
    for (int i = 0; i < 120 * 60 && first; ++i) {
        World::Frame(testing::GameBoot::Frame);
        furthest = std::max(furthest, camera->Position().x);
        // The win is latched while the race still stands, since the loop ends only after the next
        // one has been set up.
        if (const FinishLine* line = World::FindObjectOfType<FinishLine>(true); line && line->Finished()) won = true;
    }
    ASSERT_FALSE(first) << "a new race replaced the cars";
    EXPECT_TRUE(won) << "after the race was won";
    EXPECT_GT(furthest, 2000) << "the view followed the race down the track";
    ASSERT_EQ(scene->SpawnedCars().size(), 2u);
    for (const Ref<SceneObject>& car : scene->SpawnedCars())
        EXPECT_LT(car->Find("Body")->Position().x, 400) << "on the grid";
    EXPECT_LT(camera->Position().x, 1000) << "the view is back at the start";
}

}  // namespace
}  // namespace kelto
