#pragma once
#include <string>
#include <vector>

namespace kelto {

class SceneObject;

/// Dresses a car just built for a match: a player's car in the player's own outfit; a computer's in the look the
/// launcher chose for it (a tournament's entrant), else in its default outfit with the upgraded set on one group
/// for each stat in `upgraded`.
void DressMatchCar(SceneObject& car, int carId, int player, bool ai, const std::vector<std::string>& upgraded);

}  // namespace kelto
