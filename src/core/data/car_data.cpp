/*
 * Ties the field names used in content to the private members of the car and level data, which
 * other code reads through the getters in the header. A name here has to match the content's
 * spelling.
 */
#include "core/data/car_data.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(CarData);
KELTO_DATA(LevelData);

void CarData::Describe(Type<CarData>& type) {
    // No field is marked Required; the members start at 0, None or empty text.
    type.Field("_carId", &CarData::_carId)
        .Field("_localizationKey", &CarData::_localizationKey)
        .Field("_unlockedBy", &CarData::_unlockedBy)
        .Field("_tyreAngularForceLeft", &CarData::_tyreAngularForceLeft)
        .Field("_tyreAngularForceRight", &CarData::_tyreAngularForceRight)
        .Field("_bodyTorqueInAir", &CarData::_bodyTorqueInAir)
        .Field("_bodyTorqueFullyOnGround", &CarData::_bodyTorqueFullyOnGround)
        .Field("_bodyTorquePartlyInAir", &CarData::_bodyTorquePartlyInAir)
        .Field("_bodyTorqueOnGroundWheelsInAir", &CarData::_bodyTorqueOnGroundWheelsInAir)
        .Field("_rightPressureForce", &CarData::_rightPressureForce)
        .Field("_leftPressureForce", &CarData::_leftPressureForce);
}

void LevelData::Describe(Type<LevelData>& type) {
    type.Field("_levelId", &LevelData::_levelId);
}

}  // namespace kelto
