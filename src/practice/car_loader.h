#pragma once
#include "engine/scene/component.h"
#include "save/records/shared_records.h"

namespace kelto {

class Car;
template <class T>
class Type;

/// Builds the practice car from its template, "NewCars/<character>_<player>", and dresses it.
class CarLoader : public Component {
public:
    static void Describe(Type<CarLoader>& type);

    /// The character in its default outfit of that side.
    Car* LoadCar(CarID carId, int player, bool isAI);
    /// None, with a fault, when there is no such template or it holds no car.
    Car* LoadCar(const KeltoCustomOutfit& outfit, int player, bool isAI);
};

}  // namespace kelto
