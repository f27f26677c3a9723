#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "core/events/nb_event.h"
#include "engine/base/math.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "match/input/player_type.h"
#include "save/records/shared_records.h"

namespace kelto {

class CarData;
class CarSkinAnchors;
class CarTriggerBehaviour;
class GroundHelper;
class PracticeTyreBehaviour;
class SuperSoccerCarData;
template <class T>
class Type;

/// The practice car. Each frame it works out how it is turned and which of its wheels touch the ground, maps the
/// 3x3 grid of trigger cells round its body onto the world's front, back, top and bottom, and refills its jump charge
/// (which pays for super jumps) and its power-shot charge (which grows while a ball is near). Each physics step it
/// turns its wheels, spins its body while off the ground, presses itself down at two points and makes a requested
/// super jump. A ball that leaves it is shot at the other side's goal from the front, or flipped from the middle or
/// the back. It sits on the car's body, with its wheels, head and pressure points below.
class Car : public Component, public INBEventObserver {
public:
    static void Describe(Type<Car>& type);
    ~Car() override;

    enum class CarRotationalState { Unknown = 0, Upright = 1, TiltedCW = 2, TiltedCCW = 3, UpsideDown = 4 };
    /// A 3x3 grid over the car in its own frame: rows top, middle, bottom; columns back, middle, front.
    enum class CarTriggerAreas {
        TopBack = 0, TopMiddle = 1, TopFront = 2,
        MiddleBack = 3, MiddleMiddle = 4, MiddleFront = 5,
        BottomBack = 6, BottomMiddle = 7, BottomFront = 8
    };
    struct CarRotationalAngles {
        static void Describe(Type<CarRotationalAngles>& type);
        CarRotationalState RotationalState = CarRotationalState::Unknown;
        float MinAngle = 0, MaxAngle = 0;  // degrees; a rotation strictly between them has the state
    };
    struct TriggerArea {
        static void Describe(Type<TriggerArea>& type);
        Ref<CarTriggerBehaviour> TriggerAreaBehaviour;
        CarTriggerAreas Area = CarTriggerAreas::TopBack;
    };
    using Areas = std::vector<CarTriggerAreas>;

    // Every car raises these with itself and its side: the charges each frame, a jump, a shot, and a charge that has
    // just become enough for a jump or a charged shot.
    static Event<Car*, PlayerType, float> OnPowerShotChanged, OnJumpValueChanged;
    static Event<Car*, PlayerType> OnJump, OnPowerShot, OnJumpAvailable, OnPowerShotAvailable;

    const kelto::SuperSoccerCarData* SuperSoccerCarData() const { return _superSoccerCarData; }
    bool partlyOnGround() const { return partlyInAir; }
    void partlyOnGround(bool value) { partlyInAir = value; }
    bool IsPlayer() const { return _isPlayer; }
    void IsPlayer(bool value) { _isPlayer = value; }
    PlayerType Player() const { return _player; }

    /// Wears the outfit at the car's anchors.
    void LoadOutfit(const KeltoCustomOutfit& outfit);
    /// Set-up, once the car is loaded: the angle table, the car's bodies and mass, and its subscriptions.
    void Init();
    void MoveLeft(bool on);
    void MoveRight(bool on);
    /// A super jump at the next physics step; several calls before it give one.
    void Jump();
    void SetTyreCollidersOnOff(bool on);

    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "Car"; }

    /// The per-frame step: cool-downs, then the jump charge, then the shot charge.
    void OnUpdate();

    void DoJump();
    void ApplyForceToWholeCar(Vec2 force, bool multiplyWithOwnMass, bool resetActingForces, ForceMode2D mode);
    Vec2 GetTargetBallPosition(const std::vector<Rigidbody2D*>* balls);
    /// Where a jump should meet the ball; also raises the target marker event.
    Vec2 CalculateLead(Rigidbody2D& ball);

    // The ball contact.
    /// Queues a shot or flips for a collider whose contact with the car ended.
    void CheckCollisions(Collider& other);
    void PowerShot(Rigidbody2D& ball, Vec2 target);
    void FlipObject(Rigidbody2D& ball, Vec2 impulse);
    void DoPowerShot(Rigidbody2D& ball, Vec2 target);
    void Flip(Rigidbody2D& ball, Vec2 impulse);
    /// Counts down the balls that may not be shot or flipped again yet.
    void UpdateTimers();
    /// The first goal's position; raises the target marker event with it.
    Vec2 GetPowerShotTargetPosition(const std::vector<SceneObject*>& goals);
    Vec2 GetPowerShotTargetPosition(const std::vector<Vec2>& points);

    // What the frame found, for the HUD, the tests and the driver.
    float SuperJumpCharge() const { return currentSuperJumpCharge; }
    float SuperShotCharge() const { return currentSuperShotCharge; }
    void SetSuperJumpCharge(float value) { currentSuperJumpCharge = value; }
    void SetSuperShotCharge(float value) { currentSuperShotCharge = value; }
    CarRotationalState RotationalState() const { return _carRotationalState; }
    float BodyRotation() const { return _bodyRotation; }
    const Areas& FrontTriggers() const { return WorldFrontTriggers; }
    const Areas& BackTriggers() const { return WorldBackTriggers; }
    const Areas& TopTriggers() const { return WorldTopTriggers; }
    const Areas& BottomTriggers() const { return WorldBottomTriggers; }
    const Areas& MiddleTriggers() const { return WorldMiddleTriggers; }
    bool JumpEnabled() const { return _jumpEnabled; }
    bool GainSuperShotEnabled() const { return _gainSuperShotEnabled; }
    bool TyreCollidersOn() const { return _tyreCollidersOn; }
    bool FullyOnGround() const { return fullyOnGround; }
    bool FullyInAir() const { return fullyInAir; }
    float TotalMass() const { return totalMass; }
    Rigidbody2D* Body() const { return _body.Get(); }
    /// The state of a rotation in degrees by the car's table (the default one until `Init`).
    CarRotationalState StateFor(float degrees) const;

protected:
    void OnPhysicsStep() override;
    void OnCollisionExit(const Collision& collision) override;
    void OnDisable() override;

private:
    void UpdateCarJump();
    void UpdateCarPowerCharge();
    void SubscribeToGameplayEvents(bool on);
    void ShowTriggerAreas();
    std::vector<Rigidbody2D*> ConnectedBodies() const;

    const CarData* _carData = nullptr;
    const kelto::SuperSoccerCarData* _superSoccerCarData = nullptr;
    Ref<CarSkinAnchors> _skinAnchors;
    bool _isPlayer = false;
    PlayerType _player = PlayerType::Player1;
    bool _faceRight = true;
    std::vector<Ref<PracticeTyreBehaviour>> _rightTyres, _leftTyres;
    Ref<Rigidbody2D> _body;
    Ref<GroundHelper> _groundHelper;
    Ref<Rigidbody2D> _rightPressurePoint, _leftPressurePoint;

    float moveRight = 0, moveLeft = 0;  // +1 while held, -1 after release
    bool jump = false;
    bool _jumpEnabled = true;
    bool _gainSuperShotEnabled = true;
    float flipCooldown = 0.005f, shootCooldown = 0.005f;
    std::vector<CarRotationalAngles> _rotationalAngleses;
    std::vector<TriggerArea> _triggerAreas;
    float _bodyRotation = 0;
    CarRotationalState _carRotationalState = CarRotationalState::Upright;
    bool fullyInAir = false, fullyOnGround = false, partlyInAir = false, leftTyresOnGround = false,
         rightTyresOnGround = false, helperOnGround = false;
    std::vector<Ref<Rigidbody2D>> listOfConnectedRigidbodies;
    float totalMass = 0;
    bool pressLeft = false, pressRight = false;
    bool noPreviousMovement = false;
    float currentSuperJumpCharge = 0;
    float currentSuperShotCharge = 0;
    std::vector<std::pair<Ref<Rigidbody2D>, Vec2>> ObjectsToFlip, ObjectsToShoot;
    std::vector<std::pair<Ref<Rigidbody2D>, float>> FlipCooldowns, ShootCooldowns;
    Areas WorldFrontTriggersUpright{CarTriggerAreas::BottomFront, CarTriggerAreas::MiddleFront,
                                    CarTriggerAreas::TopFront};
    Areas WorldBottomTriggersUpright{CarTriggerAreas::BottomFront, CarTriggerAreas::BottomBack,
                                     CarTriggerAreas::BottomMiddle};
    Areas WorldBackTriggersUpright{CarTriggerAreas::BottomBack, CarTriggerAreas::MiddleBack,
                                   CarTriggerAreas::TopBack};
    Areas WorldTopTriggersUpright{CarTriggerAreas::TopBack, CarTriggerAreas::TopFront, CarTriggerAreas::TopMiddle};
    Areas WorldFrontTriggers, WorldBackTriggers, WorldTopTriggers, WorldBottomTriggers, WorldMiddleTriggers;
    std::shared_ptr<KeltoCustomOutfit> _outfit;
    bool _tyreCollidersOn = true;
    bool _subscribed = false;
};

}  // namespace kelto
