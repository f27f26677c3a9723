#pragma once
#include <functional>

namespace kelto {

/// What the counters read of the player's profile. The profile fills these in when it loads; until then there is
/// nothing to read, and the counters leave what depends on it alone.
struct CounterProfile {
    static std::function<int()> coins;
    /// The onboarding phase, 0 for a new player.
    static std::function<int()> gamePhase;
};

}  // namespace kelto
