/*
 * Plays whole matches between two computer drivers, one arena for each parameter, in simulated
 * time. The random generator is seeded before the boot, and a CarAdded handler is registered
 * before the match loads so that it sees the cars arrive. The test then steps frame by frame until
 * the match ends or 300 s have been played, watching for logged faults and for a ball that stays
 * outside the arena.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "match/car/car_behavior.h"
#include "match/opponents/ai_opponent.h"
#include "match/scene/base_scene.h"
#include "match/scene/match_state.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

/// One seed of each ice hockey, American football and golf arena, computer against computer, with varied cars.
struct ArenaRun {
    int arena;
    uint64_t seed;
    int p1, p2;
    // Found by GoogleTest through the argument's type, so a failing case is reported by its arena
    // instead of as raw bytes.
    friend void PrintTo(const ArenaRun& c, std::ostream* out) { *out << "arena " << c.arena; }
};

class SportArena : public ::testing::TestWithParam<ArenaRun> {
protected:
    testing::GameBoot boot;
    // Only its address counts: it identifies this test's handler when adding and removing, and the
    // value is never read.
    const int key = 0;

    // CarAdded belongs to the class and not to a scene, so the handler would otherwise stay on for
    // the next test.
    void TearDown() override { BaseScene::CarAdded.Remove(&key); }
};

TEST_P(SportArena, TwoComputerDriversFinishAMatchWithinFiveMinutes) {
    const ArenaRun run = GetParam();
    Random::Seed(run.seed);
    boot.ToMenu();
    testing::GameBoot::SetMatch(GameMode::Football, run.arena, run.p1, run.p2, true, true);
    // Player 1's computer driver plays the rules from the left, as the other one does from the right.
    BaseScene::CarAdded.Add(&key, [](SceneObject& car) {
        auto* behaviour = car.Get<CarBehavior>();
        if (!behaviour || behaviour->GetPlayer() != 1) return;
        if (auto* opponent = dynamic_cast<AIOpponent*>(behaviour->Controller())) opponent->SetMirrored(true);
    });
    FootballScene* scene = testing::GameBoot::LoadMatch();
    ASSERT_TRUE(scene && scene->Started());
    scene->StartGame();

    float played = 0, longestOutside = 0, outside = 0;
    for (; played < 300 && !MatchState::Current().gameEnded; played += testing::GameBoot::Frame) {
        World::Frame(testing::GameBoot::Frame);
        ASSERT_TRUE(Log::TakeFaults().empty()) << "at " << played << " s";
        const SceneObject* ball = ScoreCounter::getBall();
        // A ball counts as away only while active and without a parent, beyond 500 to either side
        // or below -300. A ball held by another object is left out, wherever it is.
        const bool away = ball && ball->ActiveInHierarchy() && !ball->Parent() &&
                          (std::abs(ball->Position().x) > 500 || ball->Position().y < -300);
        // Measures one unbroken stay outside: a single frame back inside starts it at zero again,
        // so several short trips do not add up to the 2 s limit.
        outside = away ? outside + testing::GameBoot::Frame : 0;
        longestOutside = std::max(longestOutside, outside);
    }
    const MatchState& state = MatchState::Current();
    EXPECT_TRUE(state.gameEnded) << "score " << state.footballScore1 << ":" << state.footballScore2;
    EXPECT_EQ(std::max(state.footballScore1, state.footballScore2), state.matchLength);
    EXPECT_LT(longestOutside, 2) << "the ball left the world for good";
}

// The arena number makes up the test's name, and names in a suite must be unique, so a second seed
// for an arena would need the seed in its name too.
INSTANTIATE_TEST_SUITE_P(Seeds, SportArena,
                         ::testing::Values(ArenaRun{113, 1, 3, 6}, ArenaRun{114, 2, 6, 6}, ArenaRun{115, 3, 5, 3},
                                           ArenaRun{116, 4, 3, 3}, ArenaRun{117, 5, 6, 5}, ArenaRun{118, 6, 5, 5},
                                           ArenaRun{121, 7, 3, 6}, ArenaRun{123, 8, 6, 3}, ArenaRun{124, 9, 5, 6}),
                         [](const auto& info) { return "Arena" + std::to_string(info.param.arena); });

}  // namespace
}  // namespace kelto
