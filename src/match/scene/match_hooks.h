#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kelto {

class KeltoMissionTemplate;
class SceneObject;

/// What a match asks of the game around it, which stands above it: the mission it plays, the cars' outfits and the
/// tournament's forfeit question. The start-up plugs the answers in (src/startup/match_plugs.cpp). Unplugged, as in a
/// test of a lone scene, no mission is under way, the cars keep the looks of their templates and nothing is asked.
struct MatchHooks {
    /// The mission being played, or the last one chosen; none before any.
    static std::function<const KeltoMissionTemplate*()> currentMission;
    /// Puts on a car just built the outfit of its player, or a computer player's.
    static std::function<void(SceneObject& car, int carId, int player, bool ai, const std::vector<std::string>& upgraded)>
        dressCar;
    /// Asks whether to give up the tournament round; false when the question cannot be shown.
    static std::function<bool(std::function<void()> yes, std::function<void()> no)> askForfeit;

    static const KeltoMissionTemplate* CurrentMission() { return currentMission ? currentMission() : nullptr; }
};

}  // namespace kelto
