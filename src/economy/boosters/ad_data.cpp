/*
 * Registers the booster tuning as a data asset and binds each of its five private members to the
 * field name it is described under.
 */
#include "economy/boosters/ad_data.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(AdData);

void AdData::Describe(Type<AdData>& type) {
    type.Field("_id", &AdData::_id)
        .Field("_boosterCooldown", &AdData::_boosterCooldown)
        .Field("_boosterDuration", &AdData::_boosterDuration)
        .Field("_pointBoosterMultiplier", &AdData::_pointBoosterMultiplier)
        .Field("_energyBoosterCost", &AdData::_energyBoosterCost);
}

}  // namespace kelto
