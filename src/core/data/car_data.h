#pragma once
#include <string>

#include "core/data/catalogue_entries.h"
#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// The practice car's handling: what it turns its tyres and body by while a control is held, per second, and how
/// hard it presses down at its two pressure points.
class CarData : public DataAsset {
public:
    static void Describe(Type<CarData>& type);

    int Id() const { return _carId; }
    float TyreAngularForceLeft() const { return _tyreAngularForceLeft; }
    float TyreAngularForceRight() const { return _tyreAngularForceRight; }
    float BodyTorqueInAir() const { return _bodyTorqueInAir; }
    float BodyTorqueFullyOnGround() const { return _bodyTorqueFullyOnGround; }
    float BodyTorquePartlyInAir() const { return _bodyTorquePartlyInAir; }
    float BodyTorqueOnGroundWheelsInAir() const { return _bodyTorqueOnGroundWheelsInAir; }
    float RightPressureForce() const { return _rightPressureForce; }
    float LeftPressureForce() const { return _leftPressureForce; }

private:
    int _carId = 0;
    std::string _localizationKey;
    UnlockedBy _unlockedBy = UnlockedBy::None;
    float _tyreAngularForceLeft = 0, _tyreAngularForceRight = 0;
    float _bodyTorqueInAir = 0, _bodyTorqueFullyOnGround = 0, _bodyTorquePartlyInAir = 0,
          _bodyTorqueOnGroundWheelsInAir = 0;
    float _rightPressureForce = 0, _leftPressureForce = 0;
};

/// The arena of the practice scene.
class LevelData : public DataAsset {
public:
    static void Describe(Type<LevelData>& type);
    int Id() const { return _levelId; }

private:
    int _levelId = 0;
};

}  // namespace kelto
