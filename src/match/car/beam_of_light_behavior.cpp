#include "match/car/beam_of_light_behavior.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/car/car_behavior.h"

namespace kelto {

KELTO_COMPONENT(BeamOfLightBehavior);

void BeamOfLightBehavior::Describe(Type<BeamOfLightBehavior>&) {}

void BeamOfLightBehavior::OnStart() {
    for (CarBehavior* car : World::FindObjectsOfType<CarBehavior>()) {
        if (car->GetPlayer() != 1) continue;
        // The first car of player 1 decides; one not yet given its body leaves the light where it is.
        if (Rigidbody2D* body = car->Body()) {
            SceneObject& at = body->Owner();
            Owner().SetParent(&at);
            Owner().SetPosition(at.Position());
        }
        return;
    }
}

}  // namespace kelto
