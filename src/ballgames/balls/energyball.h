#pragma once
#include "ballgames/balls/football.h"

namespace kelto {

class BallForceExplosion;
class SpriteRenderer;

/// A ball that charges from hard hits by the cars. Each powering hit dims its glowing core; at the last step it
/// blasts everything near it away, hangs and rises, and shoots itself at the goal where the player who powered it
/// last scores. After a shot it cannot charge for a cool-down.
class Energyball : public Football {
public:
    using DescribedBase = Football;
    static void Describe(Type<Energyball>& type);

    /// The core's alpha: full at no step, less by a step's share at each, none below zero.
    void UpdateBallGraphics();
    /// The blast, refused during the cool-down (the steps stay).
    void StartExplosion();
    /// The hang and the shot at the last powering player's goal; the argument is not used.
    void HomingExplosion(float time);
    void SetSortingOrder(int order) override;

    int CurrentPowerUpStep() const { return currentPowerUpStep; }
    bool Exploding() const { return exploding; }
    bool LastHitByP1() const { return lastHitByP1; }
    float CoolDownLeft() const { return dontExplode; }
    float AlphaStep() const { return alphaStep; }

    // Set per template.
    float BallVelocityAfterBlast = 1000;       // impulse of the shot at the goal
    float BlastCooldown = 2;                   // game seconds after a shot without charging
    float PreBlastAirHangTime = 0.8f;          // real seconds of the hang, at least
    float EnergyBlastForce = 4000;             // handed to the radial blast
    float RequiredImpactForceToPowerUp = 1e7;  // impact energy a hit must pass: speed squared times both masses
    int PowerUpStepsBeforeBlast = 10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Reset();
    Routine HangAndShoot(Vec2 target);
    Routine CoolDown();

    Ref<BallForceExplosion> bfe;
    bool exploding = false;
    float dontExplode = 0;  // game seconds of cool-down left
    int currentPowerUpStep = 0;
    float alphaStep = 0;  // of 255, taken from the core at each step
    Ref<SpriteRenderer> middleRenderer;
    bool lastHitByP1 = false;
};

}  // namespace kelto
