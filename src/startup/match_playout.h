#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/match_settings.h"
#include "engine/base/math.h"
#include "core/game/match_result.h"

namespace kelto {

/// The profile's counts that a match may change, taken before and after it.
struct ProfileTally {
    std::vector<std::pair<std::string, int>> values;

    static ProfileTally Now();
    /// What changed from `before` to this, as "name+n" entries in a fixed order; nothing when equal.
    std::vector<std::string> ChangesFrom(const ProfileTally& before) const;
};

/// Where a match stands at its end (or when its time ran out): its result, where each car and the ball lie, and
/// what it changed in the profile, with a hash of all that which two plays of the same seeded match share.
struct MatchEndState {
    bool ended = false;
    std::optional<MatchResult> result;
    int score1 = 0, score2 = 0;
    std::vector<Vec3> cars;  // in the order the match loaded them
    std::optional<Vec3> ball;
    std::vector<std::string> profileChanges;
    uint64_t hash = 0;

    /// The match running now, against the tally taken when it started.
    static MatchEndState Of(const ProfileTally& before);
    /// The text the hash is taken of: positions to a tenth of a unit.
    std::string Canonical() const;
};

/// A match played whole in one call, without the menus: the managers' start-up runs if no game manager is up
/// yet (and loads no menu), then the match of `settings` loads from `seed`, starts as the help splash's start
/// button would start it, and plays without drawing until it ends or `seconds` of play have passed. The
/// computer drives the sides the settings give it.
MatchEndState PlaySeededMatch(const MatchSettings& settings, uint64_t seed, double seconds = 300);

}  // namespace kelto
