#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/data/catalogue_entries.h"
#include "core/game/level_theme.h"
#include "engine/scene/component.h"

namespace kelto {

class AudioSource;
class GameUI;
class ICarController;
class JumpController;
class Rigidbody2D;
class TyreBehaviour;
struct KeltoCustomOutfit;
template <class T>
class Type;

/// The root of every car: a catalogue entry (id, names, upgrade curves) and, in a match, the rule that turns its
/// driver's drive value and jump into wheel spin, body torque, a short glue force and jump impulses.
/// Drive values: below 0 rolls the car right, above 0 left. Angles are degrees, spins degrees per second.
class CarBehavior : public Component, public CatalogueCar {
public:
    static void Describe(Type<CarBehavior>& type);

    CarBehavior();
    ~CarBehavior() override;

    // Set-up by the match scene, in this order, before the car's first frame.
    /// Collects the body, head, wheels and parts, and builds the wheel joints.
    virtual void Init();
    /// Mirrors player 2's car (not on motorsports tracks), gives it its driver, applies the profile's upgrade
    /// levels and, for a computer car, the opponent's strength. Returns the stats that count as upgraded:
    /// "mass_", "speed_", "handling_".
    virtual std::vector<std::string> InitCar(int player, int helmetId, bool ai);
    /// Stores the player, helmet and colour (1 = blue) and mirrors player 2's car.
    void SetPlayer(int player, int helmetId, int color);
    /// Destroys every placeholder object named "DefaultRenderer" at and below `at`.
    static void RemoveAllDefaultRenderers(SceneObject& at);

    // Upgrade curves: each starts at its minimum and moves a fixed share of what is left towards its maximum per
    // level.
    float GetCurrentVelocityValue(int level);
    virtual float GetCurrentDensityValue(int level) const;
    virtual float GetCurrentAirTorqueValue(int level) const;
    virtual float GetCurrentJumpForceValue(int level) const;
    /// Falls instead: seconds between jumps.
    virtual float GetCurrentJumpFrequencyValue(int level) const;
    virtual float GetCurrentTyreFrictionValue(int level) const;
    virtual float GetCurrentRotationSpeedValue(int level) const;

    // What the catalogues read.
    int CarId() const override { return id; }
    std::string LocalizationKey() const override { return localizationKey; }
    UnlockedBy UnlockedByWay() const override { return unlockedBy; }
    CarCatalogueView::MaxLevels MaxLevels() const override {
        return {maxHandlingLevel, maxDensityLevel, maxVelocityLevel};
    }
    bool HasTurret() const override;

    // The live car
    int GetPlayer() const { return _player; }
    int GetHelmetId() const { return _helmetId; }
    /// Whether set-up turned the car to face left.
    bool IsMirrored() const { return _mirrored; }
    Rigidbody2D* Body() const;
    Rigidbody2D* Helmet() const;
    bool AIControlled() const { return _aiControlled; }
    void SetAIControlled(bool value) { _aiControlled = value; }
    float Input() const { return _input; }
    /// 0 grounded, rising to 1 once fully airborne.
    float GroundAirRatio() const { return _groundAirRatio; }
    int TyresOnGround() const { return static_cast<int>(_onGroundTyres.size()); }
    virtual bool IsOnGround() const;
    /// Jumps stored up to be spent in the air; a plain car stores none.
    virtual int JumpCharges() const { return 0; }
    bool OnJumpMat() const;
    const std::vector<TyreBehaviour*> Tyres() const;
    ICarController* Controller() const { return _controller.get(); }
    /// Asks a race-track opponent at the wheel to take the next ramp in a jump.
    void TryToJump();
    void SetController(std::unique_ptr<ICarController> controller);
    /// Forward drive: below -0.1 on a car facing right, above 0.1 on a mirrored one.
    bool DrivesForward() const;

    // Called by the wheels and props.
    virtual void TyreTouchedGround(SceneObject& tyre);
    void TyreLeftGround(SceneObject& tyre);
    void TyreEnteredWater(SceneObject& tyre);
    void TyreExitedWater(SceneObject& tyre);
    /// Lets a wheel go: the joint frees it and the car stops driving it.
    void RemoveTyre(TyreBehaviour& tyre);
    /// Re-arms the jump.
    void CanJump();
    /// Doubles the wheels' target spin for a second; a boost during a boost lasts a second from the new one.
    void Boost();
    bool Boosted() const { return _boosted; }
    void MoveCarTo(Vec2 target);
    float TotalMass() const { return totalMass; }
    bool SuperJumped() const { return _superJumped; }
    float TimeSinceLastJump() const { return _timeSinceLastJump; }

    // Catalogue data and tuning; content sets them.
    int id = -1;
    std::string nameKey;
    std::string localizationKey;
    int defaultHelmet = 1;
    LevelTheme theme = LevelTheme::Default;
    bool isWaterVehicle = false;
    int size = 1;
    UnlockedBy unlockedBy = UnlockedBy::None;
    int maxDensityLevel = 100, maxVelocityLevel = 90, maxHandlingLevel = 80;
    float DistanceToStartStall = 5, VelocityToStartStall = 20, VelocityDistanceRatioToStall = 10,
          VolleyballOffset = 10;
    bool alive = true;
    Ref<SceneObject> HeadLights, starEffect, superStarEffect, starTrail, superStarTrail;
    std::vector<Ref<SceneObject>> tyreEffects;
    std::shared_ptr<KeltoCustomOutfit> CurrentOutfit;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    virtual void Jump();
    void FlashTyreEffectsWhite();
    void InitAudioSource();
    /// Dust for every wheel, from "Effects/TyreDust".
    void InitTyreDust();
    /// The first frame's set-up that every car shares: its sound and dust, the top ground speed from its wheels,
    /// the tuning values turned into engine units, and head lights only on the ice. The body's turn in the air is
    /// converted by the caller, as cars keep it in different fields.
    void PrepareToDrive();
    /// Reads the controller and turns the wheels; the body when the car drives this step, else none.
    Rigidbody2D* SpinWheels();
    /// Leans the body with the drive, up to a spin that grows from half of `rotationLimit` on the ground to all of it
    /// in the air.
    void TurnBody(Rigidbody2D& body, float rotationLimit);
    /// Presses a car that is mostly in the air but not yet at full speed back onto the ground.
    void GlueToGround(Rigidbody2D& body);
    /// The jump flame, found on first need.
    JumpController* JumpFlame();
    void PlayJumpFlame();
    void HandleEngineSound(float input);

    /// Upgrade curve towards `max`, `growth` of what is left per level.
    static float Curve(float min, float max, float growth, int level);
    void ApplyStrength(float strength, const struct UpgradeLevels& levels);
    std::vector<std::string> UpgradedStats(bool ai, const UpgradeLevels& levels) const;
    void MirrorForPlayer2();
    void SetJumpedFlag(bool jumped) const;
    void StepAirRatio(float dt);
    void StepTyreGlow(float dt);
    void StepJump();
    Routine BoostFor();

    // Tuning: radians per second for wheel spin until the start turns them into degrees.
    float tyreAngularVelocityMin = 20, tyreAngularVelocityMax = 40, tyreAngularVelocity = 30;
    float densityMin = 1, densityMax = 3;
    float rotationSpeedMin = 1, rotationSpeedMax = 3, rotationSpeed = 2;
    float bodyTorqueFactorGround = 100;
    float bodyTorqueFactorAirMin = 3000, bodyTorqueFactorAirMax = 8000, bodyTorqueFactorAir = 7000;
    float tyreFrictionMin = 0.3f, tyreFrictionMax = 1.7f;
    float speedGrowthFactor = 0.02f, densityGrowthFactor = 0.02f, handlingGrowthFactor = 0.02f;
    float timeToReachFullAir = 0.3f;  // seconds off the ground until fully airborne
    std::string engineSoundName = "engines/engine2";  // the loop, when the template brings no audio source
    float glueForce = 5;  // per unit of body mass
    float JumpForce = 250, JumpForceMin = 250, JumpForceMax = 280;  // impulse per unit of mass
    float JumpFrequencyMax = 3, JumpFrequencyGrowthFactor = 0.02f;
    float fullGlueForceTime = 0.3f;  // seconds after a change of direction before the glue may act
    bool autoAddJoints = true;
    float suspensionDamping = 0.95f, suspensionFrequency = 10, suspensionAngle = 90;
    float pitchSpeed = 0.5f;  // engine pitch rise per second of driving

    // Live state
    std::vector<Ref<SceneObject>> _onGroundTyres, _inWaterTyres;
    std::vector<Ref<SceneObject>> _tyres;
    std::vector<Ref<TyreBehaviour>> _tyresBeh;
    std::vector<Ref<SceneObject>> _parts;
    Ref<Rigidbody2D> _body, _helmet;
    bool _aiControlled = false;
    bool _mirrored = false;
    float totalMass = 0;
    float _timeUntilAiStarts = 0.6f;  // unscaled seconds a computer car waits before it drives
    std::unique_ptr<ICarController> _controller;
    int _player = 0;
    int _helmetId = 0;
    int playerColor = 0;
    float _groundAirRatio = 0, _fullAirTimer = 0;
    float _maxGroundVelocity = 0;  // rim speed of the largest wheel at full spin, units/s
    float _glueForceTimer = 0;
    float _previousInput = 0, _input = 0;
    bool haveJumped = false;
    float _jumpTimer = 0;
    float _timeSinceLastJump = 0, _timeSinceLastSuperJump = 0;
    float _timeBetweenJumps = 2;
    float fadeTyreEffects = 0;
    bool grayTyreEffectsOn = false;
    Ref<JumpController> jumpController;
    bool _boosted = false;
    float boostTime = 1;
    float lastInput = 0;
    float lastJumpInput = 0;
    bool jumpReleased = true;
    bool _superJumped = false;
    float _substanceSlowdownFactor = 0, _defaultSlowdownFactor = 1, _waterSlowdownFactor = 0.95f;
    Ref<AudioSource> _engineSound;
};

}  // namespace kelto
