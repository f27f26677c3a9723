#pragma once
#include <functional>
#include <optional>

namespace kelto {

/// What the counters read of the player's profile: the running game's, or nothing while there is none. A test may
/// put its own figures in their place.
struct CounterProfile {
    /// The balance; 0 without a profile.
    static std::function<int()> coins;
    /// The onboarding phase, 0 for a new player; none without a profile, and the counters leave what depends on it
    /// alone.
    static std::function<std::optional<int>()> gamePhase;
};

}  // namespace kelto
