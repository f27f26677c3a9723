/*
 * Makes one car out of two instantiated templates, moving the look's children and references onto
 * the car's root before the look is destroyed. If either half is unusable, both are destroyed and
 * the result is nullptr.
 */
#include "match/car/car_assembly.h"

#include <string>
#include <vector>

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
    return AssembleCar("Cars/" + name, "CarsActual/" + name, position);
}

CarBehavior* AssembleCar(const std::string& carTemplate, const std::string& lookTemplate, Vec3 position) {
    SceneObject* look = Assets::Instantiate(lookTemplate, position);
    SceneObject* root = Assets::Instantiate(carTemplate, position);
    CarBehavior* car = root ? root->Get<CarBehavior>() : nullptr;
    if (!look || !car) {
        if (root && !car) Log::Fault(carTemplate + " has no CarBehavior");
        if (look) SceneObject::Destroy(*look);
        if (root) SceneObject::Destroy(*root);
        return nullptr;
    }
    // A copy, because moving a child to another parent changes the list being walked.
    std::vector<SceneObject*> children(look->Children());
    // Children past the first 200 stay under the look and go with it.
    if (children.size() > MaxLookChildren) children.resize(MaxLookChildren);
    for (SceneObject* child : children) child->SetParent(root, false);
    // These references live on the look's root, so they are taken over before it is destroyed.
    if (auto* effects = look->Get<CarEffectObjects>()) {
        car->HeadLights = effects->HeadLights;
        car->starEffect = effects->starEffect;
        car->superStarEffect = effects->superStarEffect;
        car->starTrail = effects->starTrail;
        car->superStarTrail = effects->superStarTrail;
        car->tyreEffects = effects->tyreEffects;
    }
    // Added even when the look has no anchors, so an assembled car has this component in either
    // case.
    auto& anchors = root->Add<CarSkinAnchors>();
    if (auto* lookAnchors = look->Get<CarSkinAnchors>()) anchors.SetAnchors(lookAnchors->Anchors());
    SceneObject::Destroy(*look);
    return car;
}

}  // namespace kelto
