#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// A pick-up that gives the car that touches it a speed boost and a kick along its way, and comes back 2 s later.
/// With `RandomSpawnChance` it is only there in `ChanceOutOfAHundred` of the rounds.
class EnergyBoost : public Component {
public:
    static void Describe(Type<EnergyBoost>& type);
    void Show();

    bool Taken() const { return triggered; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool triggered = false;
    bool RandomSpawnChance = false;
    int ChanceOutOfAHundred = 100;
};

}  // namespace kelto
