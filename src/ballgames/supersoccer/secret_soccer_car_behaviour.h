#pragma once
#include <stack>
#include <vector>

#include "engine/scene/event.h"
#include "match/car/car_behavior.h"
#include "match/car/charged_car.h"

namespace kelto {

class SceneObject;

/// The car of super soccer: no jump cool-down but a jump charge that refills (faster on the ground) and pays for
/// rocket jumps, which may aim at the ball; and a shot charge, 0 to 1, that grows while a ball is in reach and sets
/// the power of the car's kicker. The shot charge empties only when the car's player scores.
class SecretSoccerCarBehaviour : public CarBehavior, public ChargedCar {
public:
    using DescribedBase = CarBehavior;
    static void Describe(Type<SecretSoccerCarBehaviour>& type);

    /// A spent jump has been earned back.
    Event<> OnGainingJump;
    /// The jump charge, every frame.
    Event<float> OnGainingJumpCharge;
    /// The shot charge, on every write.
    Event<float> OnGainingShootCharge;
    Event<> OnCarDestroyEvent;

    void Init() override;
    std::vector<std::string> InitCar(int player, int helmetId, bool ai) override;
    float GetCurrentDensityValue(int level) const override;
    float GetCurrentAirTorqueValue(int level) const override;
    float GetCurrentJumpForceValue(int level) const override;
    float GetCurrentJumpFrequencyValue(int level) const override;
    float GetCurrentTyreFrictionValue(int level) const override;
    float GetCurrentRotationSpeedValue(int level) const override;
    /// The first touch of a landing stops the body's spin.
    void TyreTouchedGround(SceneObject& tyre) override;

    bool IsCarGrounded() const { return !_onGroundTyres.empty(); }
    /// Binds the overlay's charge bars of this car's player.
    void InitUI();
    /// The kicker's hook for a hit on a ball that is already super-charged; it has no effect.
    void ReceiveKnockback(Vec3 direction);
    /// A goal by `scoringPlayer`: this car's own goals empty its shot charge.
    void OnGoal(int scoringPlayer);

    float ShootCharge() const { return _shootCharge; }
    void SetShootCharge(float value);
    float JumpCharge() const { return _jumpCharge; }
    float MaxJumpCharge() const { return _maxJumpCharge; }
    bool HasJump() const { return _hasJump; }
    int JumpCharges() const override { return _jumpCharges; }
    Vec2 AimDirection() const { return _aimDirection; }
    Vec2 JumpDirection() const { return _jumpDirection; }
    bool IsAiming() const { return _isAiming; }
    void ShowChargesOnBars() override;
    void SetJumpChargeBonus(float perSecond) override { _jumpChargeBonus = perSecond; }
    float JumpChargeBonus() const override { return _jumpChargeBonus; }
    void SetShootPowerBonus(float perFrame) override { _shootPowerBonus = perFrame; }
    float ShootPowerBonus() const { return _shootPowerBonus; }

    // What the kicker reads: its force at no charge, the extra at full charge, and the lob's.
    float ChargeBonus = 20000;
    float BaseForce = 10000;
    float DribbleForce = 20000;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void Jump() override;

private:
    /// The object tagged "Football" nearest the body, and its distance.
    SceneObject* NearestBall(float& distance) const;
    void TrackBall();
    void RechargeJump(float dt);
    void ChargeShot(float dt);

    float _airRotationSpeed = 2;     // spin limit in the air until the start multiplies it
    float _groundRotationSpeed = 1;  // spin limit on the ground, degrees per second
    int _jumpCharges = 4;            // the computer jumps only while this is above 0
    bool _useForwardHelpSpeed = false;
    float _forwardHelpForce = 500;
    bool _airBallTargeting = false;
    float _aimBallDistance = 100;  // units within which a ball counts as in reach
    Vec2 _jumpDirection, _aimDirection;
    bool _isAiming = false;
    float _jumpChargeCost = 50;
    float _jumpRechargeRate = 1;  // per second, times one more than the wheels on the ground
    float _maxJumpCharge = 100;
    float _jumpCharge = 100;
    bool _hasJump = true;
    float _jumpChargeBonus = 0;  // per second
    float _shootPowerBonus = 0;  // per frame
    std::stack<float> notifyFlags;  // jump charge levels at which a spent jump is back
    float _shootChargeRate = 0.1f;  // per second while a ball is in reach
    float _shootCharge = 0;
    double _lastJumpTime = 0;  // game time of the last rocket jump
};

}  // namespace kelto
