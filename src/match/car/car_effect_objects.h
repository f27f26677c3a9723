#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// The effect objects of a car's look, which the match hands to the car when it builds it.
class CarEffectObjects : public Component {
public:
    static void Describe(Type<CarEffectObjects>& type);

    Ref<SceneObject> HeadLights, starEffect, superStarEffect, starTrail, superStarTrail;
    std::vector<Ref<SceneObject>> tyreEffects;  // the glow that shows the jump recharging
};

}  // namespace kelto
