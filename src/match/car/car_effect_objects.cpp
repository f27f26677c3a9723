/*
 * Registers a component that holds only references to effect objects and lists them as named
 * fields; it has no behaviour of its own, so showing and hiding happens elsewhere.
 */
#include "match/car/car_effect_objects.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(CarEffectObjects);

void CarEffectObjects::Describe(Type<CarEffectObjects>& type) {
    type.Field("HeadLights", &CarEffectObjects::HeadLights)
        .Field("starEffect", &CarEffectObjects::starEffect)
        .Field("superStarEffect", &CarEffectObjects::superStarEffect)
        .Field("starTrail", &CarEffectObjects::starTrail)
        .Field("superStarTrail", &CarEffectObjects::superStarTrail)
        .Field("tyreEffects", &CarEffectObjects::tyreEffects);
}

}  // namespace kelto
