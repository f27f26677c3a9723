#pragma once
#include "engine/base/math.h"

namespace kelto {

class CarBehavior;

/// Builds car `carId` at `position` from its two templates, "Cars/CarN" (the car component) and "CarsActual/CarN"
/// (its look and parts): the look's children move under the car, the car takes the look's effect objects and skin
/// anchors, and the look's own root goes. Not yet set up: `Init` and `InitCar` follow. None, after a fault, when
/// either template is missing.
CarBehavior* AssembleCar(int carId, Vec3 position);

/// A match's car: assembled, set up for its player with its driver (helmet -1 is the car's own), and dressed: a
/// human's car in the saved outfit of its side, a computer's in the side's default with the upgrade sets for the
/// stats its strength shows. None when there is no such car.
CarBehavior* SetUpMatchCar(int carId, int helmetId, int player, bool ai, Vec3 position);

}  // namespace kelto
