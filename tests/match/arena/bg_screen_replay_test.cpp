/*
 * Plays a booted football match up to a goal and checks that the arena's big screen replays what
 * it caught. Control runs through the real match loop: frames are stepped until the replay starts,
 * then until it ends, and both waits are bounded so that a replay that never comes fails the test
 * instead of hanging it. The badge is fetched while the replay runs and checked again afterwards.
 */
#include <gtest/gtest.h>

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "match/arena/bg_screen.h"
#include "match/scene/match_state.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

TEST(BigScreenInAMatch, ReplaysTheGoalAtTheNextKickOffUnderABadgeThatGoesWithTheReplay) {
    testing::GameBoot boot;
    boot.ToMenu();
    testing::GameBoot::SetMatch(GameMode::Football, 51, 5, 3, true, true);
    FootballScene* scene = testing::GameBoot::LoadMatch();
    auto frame = [] { World::Frame(testing::GameBoot::Frame); };
    ASSERT_TRUE(scene && scene->Started());
    scene->StartGame();
    // With a capture every second frame, 180 frames give about 90, well above the 60 asked for
    // below.
    for (int i = 0; i < 180; ++i) frame();
    BgScreen* screen = scene->GetBgScreen();
    ASSERT_TRUE(screen);
    EXPECT_GT(screen->RecordedFrameCount(), 60) << "three seconds of play are caught";

    ScoreCounter::Of(*scene)->ScoreForPlayer(1, false, nullptr);
    int waited = 0;
    for (; waited < 600 && !screen->Playing(); ++waited) frame();
    ASSERT_TRUE(screen->Playing()) << "the next round starts with the replay";
    // A new screen for the new round would have lost its captures, so the pointer must be
    // unchanged.
    ASSERT_EQ(scene->GetBgScreen(), screen) << "the same screen, with what it caught";
    SceneObject* badge = screen->GetCanvas();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->ActiveSelf());
    for (waited = 0; waited < 60 * 12 && screen->Playing(); ++waited) frame();
    EXPECT_FALSE(screen->Playing());
    EXPECT_FALSE(badge->ActiveSelf()) << "the badge goes when the replay ends";
    EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace kelto
