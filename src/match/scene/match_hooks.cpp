/*
 * Defines the three hooks as empty functions, so each has to be tested before it is called.
 */
#include "match/scene/match_hooks.h"

namespace kelto {

std::function<const KeltoMissionTemplate*()> MatchHooks::currentMission;
std::function<void(SceneObject&, int, int, bool, const std::vector<std::string>&)> MatchHooks::dressCar;
std::function<bool(std::function<void()>, std::function<void()>)> MatchHooks::askForfeit;

}  // namespace kelto
