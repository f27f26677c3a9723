/*
 * Sorts what enters the trigger by scene first, then by match ball, ball tag and car parentage;
 * the first case that fits ends the search.
 */
#include "ballgames/scene/out_of_bounds.h"

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(OutOfBounds);

void OutOfBounds::Describe(Type<OutOfBounds>&) {}

void OutOfBounds::OnTriggerEnter(Collider& other) {
    BaseScene* base = BaseScene::Find();
    auto* scene = dynamic_cast<FootballScene*>(base);
    if (!scene) {
        // The match behind the menus has no rounds: a ball that leaves is served again, and fallen cars are its own.
        ScoreCounter* counter = base ? ScoreCounter::Of(*base) : nullptr;
        if (counter && counter->Ball() == &other.Owner()) counter->RespawnBall();
        return;
    }
    SceneObject& what = other.Owner();
    ScoreCounter* counter = ScoreCounter::Of(*scene);
    // Has to come before the tag test: a match ball tagged Football would otherwise be destroyed
    // instead of served again.
    if (counter && counter->Ball() == &what) {
        scene->BallOutOfBounds();
        return;
    }
    if (what.HasTag("Football") || what.HasTag("UntaggedBall")) {
        SceneObject::Destroy(what);
        return;
    }
    // The collider may belong to a part of the car, so the part's parentage leads to the car
    // itself; empty references are skipped.
    for (const Ref<SceneObject>& car : scene->Cars())
        if (car && what.IsChildOf(*car)) {
            scene->CarOutOfBounds(*car);
            return;
        }
}

}  // namespace kelto
