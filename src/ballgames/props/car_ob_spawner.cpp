#include "ballgames/props/car_ob_spawner.h"

#include <algorithm>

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
    auto* car = part.GetInParent<CarBehavior>();
    if (!car) return;
    // Each of a car's parts is reported in every step it stays in here, and the car lingers while it fades out:
    // it is sent back once, or it would come back as several cars.
    std::erase_if(_sent, [](const Ref<CarBehavior>& sent) { return !sent; });
    for (const Ref<CarBehavior>& sent : _sent)
        if (sent.Get() == car) return;
    const auto& inPlay = fs->Cars();
    if (std::none_of(inPlay.begin(), inPlay.end(), [&](const Ref<SceneObject>& c) { return c.Get() == &car->Owner(); }))
        return;
    _sent.emplace_back(*car);
    fs->CarOutOfBoundsWithNewSpawnPoint(car->Owner(), SpawnLocation->Position(), {}, false);
}

}  // namespace kelto
