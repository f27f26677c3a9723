#pragma once
#include <string>

#include "engine/base/math.h"

namespace kelto {

class CarBehavior;

/// Builds car `carId` at `position` from its two templates, "Cars/CarN" (the car component) and "CarsActual/CarN"
/// (its look and parts): the look's children move under the car, the car takes the look's effect objects and skin
/// anchors, and the look's own root goes. Not yet set up: `Init` and `InitCar` follow. None, after a fault, when
/// either template is missing.
CarBehavior* AssembleCar(int carId, Vec3 position);
/// The same from the templates named, "Cars/CarN" and "CarsActual/CarN" or another pair laid out alike.
CarBehavior* AssembleCar(const std::string& carTemplate, const std::string& lookTemplate, Vec3 position);

}  // namespace kelto
