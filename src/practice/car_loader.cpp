/*
 * Builds a practice car in two stages: the overload taking a character picks an outfit, and the
 * one taking an outfit finds the template, places a copy at the fixed spawn point and dresses it.
 */
#include "practice/car_loader.h"

#include <fmt/format.h>

#include "characters/skins/skin_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "practice/car.h"

namespace kelto {

KELTO_COMPONENT(CarLoader);

namespace {
constexpr Vec3 CarSpawn{-250, 0, 0};
}

void CarLoader::Describe(Type<CarLoader>&) {}

Car* CarLoader::LoadCar(CarID carId, int player, bool isAI) {
    KeltoCustomOutfit outfit;
    if (SkinManager* skins = SkinManager::Instance())
        outfit = skins->GetDefaultOutfit(carId, player == 1);
    // Set after the default outfit is fetched, because the template's name is built from this
    // member and must match the requested character even when there is no skin manager.
    outfit.character = carId;
    return LoadCar(outfit, player, isAI);
}

Car* CarLoader::LoadCar(const KeltoCustomOutfit& outfit, int player, bool) {
    const std::string name = fmt::format("NewCars/{}_{}", EnumName(outfit.character), player);
    const Template* found = Assets::FindTemplate(name);
    if (!found) {
        Log::Fault("There is no practice car " + name);
        return nullptr;
    }
    SceneObject& copy = Assets::Instantiate(*found, CarSpawn);
    Car* car = copy.GetInChildren<Car>(true);
    if (!car) {
        Log::Fault("The practice car " + name + " has no Car");
        return nullptr;
    }
    // The car is dressed before it is handed back, so the caller's Init runs on a car that has its
    // outfit.
    car->LoadOutfit(outfit);
    return car;
}

}  // namespace kelto
