#include "core/game/match_result.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

#include "engine/base/log.h"

namespace kelto {
namespace {

std::vector<MatchResults::Consumer>& Plugged() {
    static std::vector<MatchResults::Consumer> consumers;
    return consumers;
}

std::optional<MatchResult>& LastHanded() {
    static std::optional<MatchResult> last;
    return last;
}

}  // namespace

std::string MatchResult::Describe() const {
    return fmt::format("mode={} arena={} score={}:{} winner={} seconds={:.1f} mission={} koth={} round={} items={} "
                       "distance={:.0f} time={:.2f} coins={}",
                       static_cast<int>(mode), arena, score1, score2, winner, playSeconds, missionId, kothChallengeId,
                       tournamentRound, items, distance, time, coins);
}

void MatchResults::Plug(std::vector<Consumer> consumers) {
    Plugged() = std::move(consumers);
}

const std::vector<MatchResults::Consumer>& MatchResults::Consumers() {
    return Plugged();
}

void MatchResults::Hand(const MatchResult& result) {
    LastHanded() = result;
    // A copy: a consumer may plug others in, and the result may not change under the ones after it.
    const std::vector<Consumer> consumers = Plugged();
    const MatchResult handed = result;
    for (const Consumer& consumer : consumers) {
        if (!consumer.take) continue;
        // One consumer's fault must not keep the result from the ones after it.
        try {
            consumer.take(handed);
        } catch (const std::exception& error) {
            Log::Fault(fmt::format("the match result's consumer '{}' failed: {}", consumer.name, error.what()));
        }
    }
}

const MatchResult* MatchResults::Last() {
    return LastHanded() ? &*LastHanded() : nullptr;
}

void MatchResults::ClearLast() {
    LastHanded().reset();
}

}  // namespace kelto
