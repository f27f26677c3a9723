#include "match/props/car_ob_spawner.h"

#include "ballgames/scene/football_scene.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"

namespace kelto {

KELTO_COMPONENT(CarOBSpawner);

void CarOBSpawner::Describe(Type<CarOBSpawner>& type) {
    type.Field("SpawnLocation", &CarOBSpawner::SpawnLocation, Required);
}

void CarOBSpawner::OnTriggerStay(Collider& other) {
    SceneObject& part = other.Owner();
    if (!part.HasTag("Helmet") && !part.HasTag("Body") && !part.HasTag("Tyre")) return;
    if (!fs && !_sought) {
        _sought = true;
        fs = dynamic_cast<FootballScene*>(BaseScene::Find());
        if (!fs && IsDebugBuild()) Log::Info("Couldn't find Scene!");
    }
    if (!fs || !SpawnLocation) return;
    // The scene takes the car out once, however many of its parts are in here (it ignores a car already going).
    auto* car = part.GetInParent<CarBehavior>();
    if (!car) return;
    fs->CarOutOfBoundsWithNewSpawnPoint(car->Owner(), SpawnLocation->Position(), {}, false);
}

}  // namespace kelto
