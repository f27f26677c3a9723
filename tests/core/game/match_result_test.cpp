/*
 * Plugs three consumers into the static MatchResults, one of which throws, and checks that the
 * result still reaches the others in order and is kept until cleared.
 */
#include "core/game/match_result.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kelto {
namespace {

TEST(MatchResults, EveryConsumerTakesTheResultInTheOrderPluggedEvenAfterOneFails) {
    std::string order;
    MatchResults::Plug({
        {"first", [&](const MatchResult& r) { order += "first:" + std::to_string(r.score1) + " "; }},
        {"failing", [&](const MatchResult&) {
             order += "failing ";
             throw std::runtime_error("no profile");
         }},
        {"last", [&](const MatchResult& r) { order += "last:" + std::to_string(r.winner); }},
    });
    MatchResult result;
    result.score1 = 3;
    result.winner = 1;
    MatchResults::Hand(result);
    EXPECT_EQ(order, "first:3 failing last:1");
    ASSERT_NE(MatchResults::Last(), nullptr);
    EXPECT_EQ(MatchResults::Last()->score1, 3);
    MatchResults::ClearLast();
    EXPECT_EQ(MatchResults::Last(), nullptr);
    // The plugged functions refer to the local string, so they must be removed before it goes out
    // of scope.
    MatchResults::Plug({});
}

}  // namespace
}  // namespace kelto
