#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/assets/assets.h"
#include "engine/base/math.h"

namespace kelto {

template <class T>
class Type;

/// How the practice car's super jump and power shot feel: the shot's force and aim over its charge, how the shot
/// charge grows near the ball, and the jump charge's size, refill and cost. Shared read-only by every car that names
/// it.
class SuperSoccerCarData : public DataAsset {
public:
    static void Describe(Type<SuperSoccerCarData>& type);

    float SuperShotForceMin() const { return _superShotForceMin; }
    float SuperShotForceMax() const { return _superShotForceMax; }
    float MaxSuperShotCharge() const { return _maxSuperShotCharge; }
    float SuperShotChargeRate() const { return _superShotChargeRate; }
    float SuperShotChargedModeActivationLimit() const { return _superShotChargedModeActivationLimit; }
    float SuperShotAimOffset() const { return _superShotAimOffset; }
    const AnimationCurve& SuperShotPowerDropOff() const { return _superShotPowerDropOff; }
    const AnimationCurve& SuperShotAimDropOff() const { return _superShotAimDropOff; }
    float SuperShotChargeMinDistance() const { return _superShotChargeMinDistance; }
    const AnimationCurve& SuperShotChargeDropOff() const { return _superShotChargeDropOff; }
    float SuperJumpForce() const { return _superJumpForce; }
    float MaxSuperJumpCharge() const { return _maxSuperJumpCharge; }
    float SuperJumpChargeRateAir() const { return _superJumpChargeRateAir; }
    float SuperJumpChargeRateGround() const { return _superJumpChargeRateGround; }
    float SuperJumpChargeRateBoosted() const { return _superJumpChargeRateBoosted; }
    float SuperJumpChargeCost() const { return _superJumpChargeCost; }
    Vec2 BallFlipForceDirection() const { return _ballFlipForceDirection; }
    float BallFlipForce() const { return _ballFlipForce; }

    // How a super jump pushes: by each body's own mass or not, from a standstill or not, along which direction (in
    // the car's frame unless `DEBUG_UseWorldSpaceDirection`), or at the ball.
    bool DEBUG_MultiplyWithOwnMass = false;
    bool DEBUG_ResetActingForces = false;
    Vec2 DEBUG_JumpDirection;
    bool DEBUG_UseWorldSpaceDirection = false;
    bool DEBUG_JumpToBall = false;

private:
    float _superShotForceMin = 0, _superShotForceMax = 0;
    float _maxSuperShotCharge = 0;
    float _superShotChargeRate = 0;  // per frame at the car, weighted by the drop-off
    float _superShotChargedModeActivationLimit = 0;
    float _superShotAimOffset = 0;  // degrees
    AnimationCurve _superShotPowerDropOff, _superShotAimDropOff;
    float _superShotChargeMinDistance = 0;
    AnimationCurve _superShotChargeDropOff;
    float _superJumpForce = 0;
    float _maxSuperJumpCharge = 0;
    float _superJumpChargeRateAir = 0, _superJumpChargeRateGround = 0, _superJumpChargeRateBoosted = 0;  // per second
    float _superJumpChargeCost = 0;
    Vec2 _ballFlipForceDirection;
    float _ballFlipForce = 0;
};

}  // namespace kelto
