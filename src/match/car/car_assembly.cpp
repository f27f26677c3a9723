#include "match/car/car_assembly.h"

#include <string>
#include <vector>

#include "characters/skins/skin_manager.h"
#include "characters/skins/skin_set.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "match/car/car_behavior.h"
#include "match/car/car_effect_objects.h"
#include "match/car/car_skin_anchors.h"

namespace kelto {

namespace {
constexpr int MaxLookChildren = 200;
}

CarBehavior* AssembleCar(int carId, Vec3 position) {
    const std::string name = "Car" + std::to_string(carId);
    SceneObject* look = Assets::Instantiate("CarsActual/" + name, position);
    SceneObject* root = Assets::Instantiate("Cars/" + name, position);
    CarBehavior* car = root ? root->Get<CarBehavior>() : nullptr;
    if (!look || !car) {
        if (root && !car) Log::Fault("Cars/" + name + " has no CarBehavior");
        if (look) SceneObject::Destroy(*look);
        if (root) SceneObject::Destroy(*root);
        return nullptr;
    }
    std::vector<SceneObject*> children(look->Children());
    if (children.size() > MaxLookChildren) children.resize(MaxLookChildren);
    for (SceneObject* child : children) child->SetParent(root, false);
    if (auto* effects = look->Get<CarEffectObjects>()) {
        car->HeadLights = effects->HeadLights;
        car->starEffect = effects->starEffect;
        car->superStarEffect = effects->superStarEffect;
        car->starTrail = effects->starTrail;
        car->superStarTrail = effects->superStarTrail;
        car->tyreEffects = effects->tyreEffects;
    }
    auto& anchors = root->Add<CarSkinAnchors>();
    if (auto* lookAnchors = look->Get<CarSkinAnchors>()) anchors.SetAnchors(lookAnchors->Anchors());
    SceneObject::Destroy(*look);
    return car;
}

namespace {
/// A computer's outfit: each upgraded stat puts one group in the upgrade set of its side.
KeltoCustomOutfit ComputerOutfit(SkinManager& skins, CarID character, int player,
                                 const std::vector<std::string>& upgraded) {
    KeltoCustomOutfit outfit = skins.GetDefaultOutfit(character, player == 1);
    const std::string set = std::string("Upgraded") + (player == 1 ? "" : "Red") + CharacterName(character) + "Skin";
    for (const std::string& stat : upgraded) {
        const SkinGroups group = stat == "speed_" ? SkinGroups::Helmet
                                 : stat == "mass_" ? SkinGroups::Car
                                                   : SkinGroups::Effects;
        outfit.SkinsetGroupToSkinsetID->Set(group, set);
    }
    return outfit;
}
}  // namespace

CarBehavior* SetUpMatchCar(int carId, int helmetId, int player, bool ai, Vec3 position) {
    CarBehavior* car = AssembleCar(carId, position);
    if (!car) return nullptr;
    car->Init();
    const std::vector<std::string> upgraded = car->InitCar(player, helmetId == -1 ? car->defaultHelmet : helmetId, ai);
    SkinManager* skins = SkinManager::Instance();
    auto* anchors = car->Get<CarSkinAnchors>();
    if (!skins || !anchors) return car;
    if (!ai) {
        skins->LoadCustomOutfit(*anchors, carId, player == 1);
        return car;
    }
    const KeltoCustomOutfit outfit = ComputerOutfit(*skins, static_cast<CarID>(carId), player, upgraded);
    skins->LoadOutfit(outfit, *anchors);
    car->CurrentOutfit = std::make_shared<KeltoCustomOutfit>(outfit);
    return car;
}

}  // namespace kelto
