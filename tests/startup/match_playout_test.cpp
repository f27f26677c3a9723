#include "startup/match_playout.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

MatchSettings ComputerMatch(GameMode mode, int arena) {
    MatchSettings match;
    match.gameMode = mode;
    match.level = arena;
    match.p1Car = 5;
    match.p2Car = 3;
    match.p1AIOn = match.p2AIOn = true;
    return match;
}

// The end state of these seeded matches, each the first match of a new profile, as it was when its hash was
// pinned. A change to a match's rules, its physics or what its end pays shows here first; a change on purpose
// pins the new hash with its reason.
TEST(MatchPlayout, ASeededMatchPlaysWholeInOneCallWithoutTheMenusToTheEndStateItWasPinnedAt) {
    testing::GameBoot boot;
    const MatchEndState end = PlaySeededMatch(ComputerMatch(GameMode::Football, 51), 7);
    EXPECT_EQ(World::FindScene("Menu"), nullptr);
    ASSERT_TRUE(end.ended) << end.Canonical();
    ASSERT_TRUE(end.result);
    EXPECT_EQ(end.result->winner, end.score1 > end.score2 ? 1 : 2);
    EXPECT_EQ(end.cars.size(), 2u);
    EXPECT_EQ(end.result->coins, MatchResults::Last()->coins);
    EXPECT_EQ(fmt::format("{:016x}", end.hash), "97701830ecd8f7b8") << end.Canonical();
}

}  // namespace
}  // namespace kelto
