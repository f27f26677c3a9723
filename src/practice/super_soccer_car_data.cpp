/*
 * Binds the names used in the car's tuning data to the members of SuperSoccerCarData; there is no
 * other logic here, and the values are read through the header's getters or, for the DEBUG
 * switches, directly.
 */
#include "practice/super_soccer_car_data.h"

#include "engine/animation/animation_codecs.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(SuperSoccerCarData);

void SuperSoccerCarData::Describe(Type<SuperSoccerCarData>& type) {
    using D = SuperSoccerCarData;
    // Name and member are bound separately: a C++ member can be renamed freely as long as its
    // string stays the same. Values are bound one by one and not compared with each other, so a
    // relation such as minimum force below maximum force has to hold in the data itself. No field
    // is marked Required, and the header starts the numbers at 0 and the switches at false.
    type.Field("_superShotForceMin", &D::_superShotForceMin)
        .Field("_superShotForceMax", &D::_superShotForceMax)
        .Field("_maxSuperShotCharge", &D::_maxSuperShotCharge)
        .Field("_superShotChargeRate", &D::_superShotChargeRate)
        .Field("_superShotChargedModeActivationLimit", &D::_superShotChargedModeActivationLimit)
        .Field("_superShotAimOffset", &D::_superShotAimOffset)
        .Field("_superShotPowerDropOff", &D::_superShotPowerDropOff)
        .Field("_superShotAimDropOff", &D::_superShotAimDropOff)
        .Field("_superShotChargeMinDistance", &D::_superShotChargeMinDistance)
        .Field("_superShotChargeDropOff", &D::_superShotChargeDropOff)
        .Field("_superJumpForce", &D::_superJumpForce)
        .Field("_maxSuperJumpCharge", &D::_maxSuperJumpCharge)
        .Field("_superJumpChargeRateAir", &D::_superJumpChargeRateAir)
        .Field("_superJumpChargeRateGround", &D::_superJumpChargeRateGround)
        .Field("_superJumpChargeRateBoosted", &D::_superJumpChargeRateBoosted)
        .Field("_superJumpChargeCost", &D::_superJumpChargeCost)
        .Field("_ballFlipForceDirection", &D::_ballFlipForceDirection)
        .Field("_ballFlipForce", &D::_ballFlipForce)
        .Field("DEBUG_MultiplyWithOwnMass", &D::DEBUG_MultiplyWithOwnMass)
        .Field("DEBUG_ResetActingForces", &D::DEBUG_ResetActingForces)
        .Field("DEBUG_JumpDirection", &D::DEBUG_JumpDirection)
        .Field("DEBUG_UseWorldSpaceDirection", &D::DEBUG_UseWorldSpaceDirection)
        .Field("DEBUG_JumpToBall", &D::DEBUG_JumpToBall);
}

}  // namespace kelto
