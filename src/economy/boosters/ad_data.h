#pragma once
#include <string>

#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// The tuning of the boosters that a rewarded video buys.
class AdData : public DataAsset {
public:
    static void Describe(Type<AdData>& type);

    const std::string& Id() const { return _id; }
    int BoosterCooldown() const { return _boosterCooldown; }
    int BoosterDuration() const { return _boosterDuration; }
    float PointBoosterMultiplier() const { return _pointBoosterMultiplier; }
    int EnergyBoosterCost() const { return _energyBoosterCost; }

private:
    std::string _id = "default";
    int _boosterCooldown = 30;  // minutes from the last activation of any kind to the next offer
    int _boosterDuration = 10;  // minutes a booster runs
    float _pointBoosterMultiplier = 1.25f;
    int _energyBoosterCost = 7;  // energy a tournament round costs while the energy booster runs
};

}  // namespace kelto
