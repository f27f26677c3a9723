/*
 * Runs the car on two clocks that share its fields. OnUpdate, called through UpdateManager, writes
 * the rotational state, the ground flags and the charges; OnPhysicsStep reads them to choose the
 * spin, the pressure points and whether a jump can be paid for. The input methods only record what
 * is wanted, and gameplay events switch the charges on, off or back to zero. Init has to come
 * first, because it fills the angle table, sums the mass and subscribes the car to both sources;
 * OnDisable takes those subscriptions away.
 */
#include "practice/car.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/skins/skin_manager.h"
#include "core/audio/audio_manager.h"
#include "core/data/car_data.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/time/update_manager.h"
#include "core/utilities/nb_extensions.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/build_flags.h"
#include "engine/physics/collider.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_skin_anchors.h"
#include "match/car/ground_helper.h"
#include "match/car/jump_controller.h"
#include "practice/car_trigger_behaviour.h"
#include "practice/practice_scene_manager.h"
#include "practice/practice_tyre_behaviour.h"
#include "practice/super_soccer_car_data.h"

namespace kelto {

using State = Car::CarRotationalState;
using Area = Car::CarTriggerAreas;
KELTO_ENUM(State, Unknown, Upright, TiltedCW, TiltedCCW, UpsideDown);
KELTO_ENUM(Area, TopBack, TopMiddle, TopFront, MiddleBack, MiddleMiddle, MiddleFront, BottomBack, BottomMiddle,
           BottomFront);
using CarRotationalAngles = Car::CarRotationalAngles;
using TriggerArea = Car::TriggerArea;
KELTO_STRUCT(CarRotationalAngles);
KELTO_STRUCT(TriggerArea);
KELTO_COMPONENT(Car);

Event<Car*, PlayerType, float> Car::OnPowerShotChanged, Car::OnJumpValueChanged;
Event<Car*, PlayerType> Car::OnJump, Car::OnPowerShot, Car::OnJumpAvailable, Car::OnPowerShotAvailable;

namespace {
// The smallest positive normal float, so comparisons with it amount to a test for zero.
constexpr float Tiny = std::numeric_limits<float>::min();

// The angle table a car without its own uses: (state, min, max).
const std::vector<Car::CarRotationalAngles>& DefaultAngles() {
    // Upright needs two rows because its range crosses the point where 360 wraps to 0.
    static const std::vector<Car::CarRotationalAngles> table{
        {State::Upright, 0, 80},     {State::TiltedCCW, 80, 120}, {State::UpsideDown, 120, 240},
        {State::TiltedCW, 240, 280}, {State::Upright, 280, 360},
    };
    return table;
}

bool Holds(const Car::Areas& areas, Area area) {
    return std::find(areas.begin(), areas.end(), area) != areas.end();
}

float Evaluate(const AnimationCurve& curve, float at) {
    return curve.Evaluate(at);
}
}  // namespace

void Car::CarRotationalAngles::Describe(Type<CarRotationalAngles>& type) {
    type.Field("RotationalState", &CarRotationalAngles::RotationalState)
        .Field("MinAngle", &CarRotationalAngles::MinAngle)
        .Field("MaxAngle", &CarRotationalAngles::MaxAngle);
}

void Car::TriggerArea::Describe(Type<TriggerArea>& type) {
    type.Field("TriggerAreaBehaviour", &TriggerArea::TriggerAreaBehaviour).Field("Area", &TriggerArea::Area);
}

void Car::Describe(Type<Car>& type) {
    type.Field("carData", &Car::_carData, Required)
        .Field("superSoccerCarData", &Car::_superSoccerCarData, Required)
        .Field("skinAnchors", &Car::_skinAnchors)
        .Field("isPlayer", &Car::_isPlayer)
        .Field("player", &Car::_player)
        .Field("faceRight", &Car::_faceRight)
        .Field("rightTyres", &Car::_rightTyres)
        .Field("leftTyres", &Car::_leftTyres)
        .Field("body", &Car::_body, Required)
        .Field("groundHelper", &Car::_groundHelper)
        .Field("rightPressurePoint", &Car::_rightPressurePoint)
        .Field("leftPressurePoint", &Car::_leftPressurePoint)
        .Field("flipCooldown", &Car::flipCooldown)
        .Field("shootCooldown", &Car::shootCooldown)
        .Field("rotationalAngleses", &Car::_rotationalAngleses)
        .Field("triggerAreas", &Car::_triggerAreas)
        .Field("currentSuperJumpCharge", &Car::currentSuperJumpCharge)
        .Field("currentSuperShotCharge", &Car::currentSuperShotCharge)
        .Field("jumpEnabled", &Car::_jumpEnabled)
        .Field("gainSuperShotEnabled", &Car::_gainSuperShotEnabled)
        .Operation("Jump", &Car::Jump);
}

Car::~Car() {
    // Does nothing if OnDisable has already unsubscribed the car, because _subscribed is then
    // false.
    SubscribeToGameplayEvents(false);
}

void Car::LoadOutfit(const KeltoCustomOutfit& outfit) {
    // The car keeps its own copy, even when there is no skin manager or no anchors to dress.
    _outfit = std::make_shared<KeltoCustomOutfit>(outfit);
    SkinManager* skins = SkinManager::Instance();
    if (skins && _skinAnchors) skins->LoadOutfit(outfit, *_skinAnchors);
}

void Car::Init() {
    if (_rotationalAngleses.empty()) _rotationalAngleses = DefaultAngles();
    // The list and the sum start afresh, so a second Init does not count a body twice.
    listOfConnectedRigidbodies.clear();
    totalMass = 0;
    for (Rigidbody2D* body : Owner().GetAllInChildren<Rigidbody2D>(true)) {
        listOfConnectedRigidbodies.emplace_back(body);
        totalMass += body->Mass();
    }
    // Removing first leaves one registration however often Init runs.
    UpdateManager::OnUpdate.Remove(*this);
    UpdateManager::OnUpdate.Add(*this, [this] { OnUpdate(); });
    SubscribeToGameplayEvents(true);
}

void Car::OnDisable() {
    UpdateManager::OnUpdate.Remove(*this);
    SubscribeToGameplayEvents(false);
}

// Registers or removes the six events of this car's side. The names are picked from _player, so
// the side must be the same for both calls, or the removal would miss the events added earlier.
// Each observer is removed before it is added, which keeps a repeated subscription from doubling
// it.
void Car::SubscribeToGameplayEvents(bool on) {
    const bool p1 = _player == PlayerType::Player1;
    const NBKeltoGameplayEvents members[] = {
        p1 ? NBKeltoGameplayEvents::EnableJumpP1 : NBKeltoGameplayEvents::EnableJumpP2,
        p1 ? NBKeltoGameplayEvents::DisableJumpP1 : NBKeltoGameplayEvents::DisableJumpP2,
        p1 ? NBKeltoGameplayEvents::EnableSuperShotP1 : NBKeltoGameplayEvents::EnableSuperShotP2,
        p1 ? NBKeltoGameplayEvents::DisableSuperShotP1 : NBKeltoGameplayEvents::DisableSuperShotP2,
        p1 ? NBKeltoGameplayEvents::ResetPowerShotP1 : NBKeltoGameplayEvents::ResetPowerShotP2,
        p1 ? NBKeltoGameplayEvents::ResetJumpP1 : NBKeltoGameplayEvents::ResetJumpP2,
    };
    if (!on && !_subscribed) return;
    for (NBKeltoGameplayEvents member : members) {
        NBKeltoEventManager::RemoveObserver(*this, member);
        if (on) NBKeltoEventManager::AddObserver(*this, member);
    }
    _subscribed = on;
}

// Matches the event by its name against the names for this car's own side; events of the other
// side match no branch and change nothing. The two resets set the charge without raising a change
// event here. While charging is enabled, the next UpdateCarPowerCharge reports the new shot value.
void Car::EventHappened(const NBEvent& se) {
    const bool p1 = _player == PlayerType::Player1;
    auto is = [&](NBKeltoGameplayEvents forP1, NBKeltoGameplayEvents forP2) {
        return se.EventName == EnumName(p1 ? forP1 : forP2);
    };
    using G = NBKeltoGameplayEvents;
    if (is(G::EnableJumpP1, G::EnableJumpP2))
        _jumpEnabled = true;
    else if (is(G::DisableJumpP1, G::DisableJumpP2))
        _jumpEnabled = false;
    else if (is(G::EnableSuperShotP1, G::EnableSuperShotP2))
        _gainSuperShotEnabled = true;
    else if (is(G::DisableSuperShotP1, G::DisableSuperShotP2))
        _gainSuperShotEnabled = false;
    else if (is(G::ResetPowerShotP1, G::ResetPowerShotP2))
        currentSuperShotCharge = 0;
    else if (is(G::ResetJumpP1, G::ResetJumpP2))
        currentSuperJumpCharge = 0;
}

void Car::MoveLeft(bool on) {
    // A direction counts as held only above 0, so the starting 0 and the -1 after release both
    // mean not held.
    moveLeft = on ? 1.f : -1.f;
    if (!on && moveRight <= 0) noPreviousMovement = true;
}

void Car::MoveRight(bool on) {
    moveRight = on ? 1.f : -1.f;
    if (!on && moveLeft <= 0) noPreviousMovement = true;
}

void Car::Jump() {
    jump = true;
}

void Car::SetTyreCollidersOnOff(bool on) {
    for (auto* set : {&_leftTyres, &_rightTyres})
        for (const Ref<PracticeTyreBehaviour>& tyre : *set)
            if (PracticeTyreBehaviour* wheel = tyre.Get()) wheel->SetColliderOnOff(on);
    // OnPhysicsStep reads this flag to know whether a jump has left the colliders off.
    _tyreCollidersOn = on;
}

Car::CarRotationalState Car::StateFor(float degrees) const {
    const std::vector<CarRotationalAngles>& table = _rotationalAngleses.empty() ? DefaultAngles() : _rotationalAngleses;
    State state = State::Unknown;
    // Both comparisons are strict and the last matching row wins. With the default table 100 gives
    // TiltedCCW and 350 gives Upright, while a boundary such as 80 lies in no row and gives
    // Unknown.
    for (const CarRotationalAngles& row : table)
        if (row.MinAngle < degrees && degrees < row.MaxAngle) state = row.RotationalState;
    return state;
}

void Car::OnUpdate() {
    leftTyresOnGround = rightTyresOnGround = false;
    if (Rigidbody2D* body = _body.Get()) {
        const float r = body->Rotation();
        // Brings the rotation into the 0 to 360 range of the angle table. For -450, the truncated
        // quotient is -1, which leaves -90; adding 360 gives 270, and the default table calls that
        // TiltedCW.
        float reduced = r - std::trunc(r / 360) * 360;
        if (reduced < 0) reduced += 360;
        _bodyRotation = reduced;
    }
    _carRotationalState = StateFor(_bodyRotation);
    const Areas middleColumn{Area::TopMiddle, Area::MiddleMiddle, Area::BottomMiddle};
    const Areas middleRow{Area::MiddleBack, Area::MiddleMiddle, Area::MiddleFront};
    // Which of the car's own cells face the world's front, back, top and bottom in each resting pose.
    const auto face = [this](const Areas& front, const Areas& back, const Areas& top, const Areas& bottom,
                             const Areas& middle) {
        WorldFrontTriggers = front;
        WorldBackTriggers = back;
        WorldTopTriggers = top;
        WorldBottomTriggers = bottom;
        WorldMiddleTriggers = middle;
    };
    const Areas &front = WorldFrontTriggersUpright, &back = WorldBackTriggersUpright, &top = WorldTopTriggersUpright,
                &bottom = WorldBottomTriggersUpright;
    switch (_carRotationalState) {
        case State::Upright: face(front, back, top, bottom, middleColumn); break;
        // On its nose the car's front cells face the ground and its top cells face forward, so
        // each side takes the cells of its neighbour. The middle becomes a row instead of a
        // column.
        case State::TiltedCW: face(top, bottom, back, front, middleRow); break;
        case State::TiltedCCW: face(bottom, top, front, back, middleRow); break;
        case State::UpsideDown: face(back, front, bottom, top, middleColumn); break;
        // The mapping of the last known pose stays in place.
        case State::Unknown: break;
    }
    // Has to follow the mapping above, since the colours are taken from it.
    if (IsDebugBuild()) ShowTriggerAreas();
    // A side touches the ground as soon as one of its wheels does; a side with no wheels counts as
    // in the air.
    auto anyOnGround = [](const std::vector<Ref<PracticeTyreBehaviour>>& tyres) {
        for (const Ref<PracticeTyreBehaviour>& tyre : tyres)
            if (PracticeTyreBehaviour* wheel = tyre.Get(); wheel && wheel->OnGround()) return true;
        return false;
    };
    leftTyresOnGround = anyOnGround(_leftTyres);
    rightTyresOnGround = anyOnGround(_rightTyres);
    // Exactly one of the three flags below is true after each update, and OnPhysicsStep branches
    // on them.
    fullyOnGround = leftTyresOnGround && rightTyresOnGround;
    partlyInAir = leftTyresOnGround != rightTyresOnGround;
    fullyInAir = !leftTyresOnGround && !rightTyresOnGround;
    helperOnGround = _groundHelper && _groundHelper->OnGround();
    UpdateTimers();
    // Needs the ground flags set above, because the charge rate depends on fullyOnGround.
    UpdateCarJump();
    UpdateCarPowerCharge();
}

void Car::ShowTriggerAreas() {
    for (const TriggerArea& entry : _triggerAreas) {
        CarTriggerBehaviour* cell = entry.TriggerAreaBehaviour.Get();
        if (!cell) continue;
        auto* sprite = cell->Owner().Get<SpriteRenderer>();
        if (!sprite) continue;
        sprite->SetEnabled(true);
        // The first match decides the colour, which matters because a cell can be in several sets,
        // as TopFront is in both front and top when upright. In each of the four poses back, front
        // and middle cover all nine cells, so the last colour appears only until a first pose has
        // been mapped.
        sprite->color = Holds(WorldBackTriggers, entry.Area)     ? Color{1, 0, 0, 0.35f}
                        : Holds(WorldFrontTriggers, entry.Area)  ? Color{0, 0, 1, 0.35f}
                        : Holds(WorldMiddleTriggers, entry.Area) ? Color{1, 1, 1, 0.35f}
                                                                 : Color{1, 0.92f, 0.016f, 0.35f};
    }
}

void Car::UpdateCarJump() {
    if (!_superSoccerCarData) return;
    const kelto::SuperSoccerCarData& data = *_superSoccerCarData;
    if (!_jumpEnabled) {
        // The test for a charge above 0 makes the zero go out once, not on every frame while
        // jumping is disabled.
        if (currentSuperJumpCharge > 0) {
            currentSuperJumpCharge = 0;
            OnJumpValueChanged.Raise(this, _player, 0);
        }
        return;
    }
    // A full charge ends the update here, so no change event is raised until something lowers it.
    if (currentSuperJumpCharge >= data.MaxSuperJumpCharge()) return;
    const float before = currentSuperJumpCharge;
    const float rate = fullyOnGround ? data.SuperJumpChargeRateGround() : data.SuperJumpChargeRateAir();
    currentSuperJumpCharge = std::clamp(currentSuperJumpCharge + rate * Time::Delta(), 0.f, data.MaxSuperJumpCharge());
    // Catches the frame in which the charge passes the cost. With a cost of 50, going from 49.5 to
    // 50.5 raises the event; landing on exactly 50 raises it on the next frame that lifts the
    // charge higher.
    if (before <= data.SuperJumpChargeCost() && data.SuperJumpChargeCost() < currentSuperJumpCharge)
        OnJumpAvailable.Raise(this, _player);
    OnJumpValueChanged.Raise(this, _player, currentSuperJumpCharge);
}

void Car::UpdateCarPowerCharge() {
    if (!_superSoccerCarData) return;
    const kelto::SuperSoccerCarData& data = *_superSoccerCarData;
    if (!_gainSuperShotEnabled) {
        if (currentSuperShotCharge > 0) {
            currentSuperShotCharge = 0;
            OnPowerShotChanged.Raise(this, _player, 0);
        }
        return;
    }
    const float before = currentSuperShotCharge;
    // The activation limit is a fraction of the maximum: 0.5 with a maximum of 100 gives 50.
    const float limit = data.SuperShotChargedModeActivationLimit() * data.MaxSuperShotCharge();
    // Stays at the largest float when there is no body or no active ball, so the range test below
    // fails and nothing is gained.
    float distance = std::numeric_limits<float>::max();
    if (Rigidbody2D* body = _body.Get())
        for (Rigidbody2D* ball : PracticeSceneManager::ActiveBalls())
            distance = std::min(distance, (ball->Position() - body->Position()).Length());
    // The test for a distance above 0 protects the division. With a minimum distance of 8, a ball
    // 2 away reads the curve at 0.75 and a ball 8 away reads it at 0, so the curve runs from the
    // edge of the range towards the car.
    if (distance <= data.SuperShotChargeMinDistance() && data.SuperShotChargeMinDistance() > 0)
        currentSuperShotCharge +=
            data.SuperShotChargeRate() *
            Evaluate(data.SuperShotChargeDropOff(), 1 - distance / data.SuperShotChargeMinDistance());
    if (currentSuperShotCharge > data.MaxSuperShotCharge()) currentSuperShotCharge = data.MaxSuperShotCharge();
    // Raised on the frame that reaches the limit, not again while the charge stays at or above it.
    if (before < limit && limit <= currentSuperShotCharge) OnPowerShotAvailable.Raise(this, _player);
    OnPowerShotChanged.Raise(this, _player, currentSuperShotCharge);
}

void Car::OnPhysicsStep() {
    // With time stopped nothing below runs, and a requested jump stays pending until a step gets
    // through.
    if (std::abs(Time::Scale()) < Tiny) return;
    Rigidbody2D* body = _body.Get();
    if (!body || !_carData) return;
    const float f = Time::FixedDelta();
    // Ends the collider-free spell that a jump began in an earlier step.
    if (!_tyreCollidersOn) SetTyreCollidersOnOff(true);
    pressLeft = pressRight = false;
    float s = 0;
    // Leaves s at 0 when no direction is held. With both held, left wins because it is assigned
    // last.
    auto spin = [&](float torque) {
        if (moveRight > 0) s = torque * f;
        if (moveLeft > 0) s = -torque * f;
    };
    if (fullyOnGround) {
        pressLeft = pressRight = true;
    } else if (fullyInAir && helperOnGround) {
        spin(_carData->BodyTorqueOnGroundWheelsInAir());
        if (_carRotationalState == State::UpsideDown) s *= 2;
    } else if (fullyInAir) {
        spin(_carData->BodyTorqueInAir());
    } else if (partlyInAir) {
        // Only the chosen points are pressed; upside down or in an unknown pose, neither is.
        if (_carRotationalState == State::TiltedCCW)
            pressRight = true;
        else if (_carRotationalState == State::TiltedCW)
            pressLeft = true;
        else if (_carRotationalState == State::Upright)
            pressLeft = pressRight = true;
        spin(_carData->BodyTorquePartlyInAir());
    }
    // The step length is applied a second time here: a torque of 5000 at a step of 0.02 gives an s
    // of 100 and sets a velocity of 2. The call replaces the current spin, so it is skipped when s
    // is 0 and the body then keeps the rotation it has.
    if (std::abs(s) > Tiny) body->SetAngularVelocity(s * f);
    if ((pressRight || pressLeft) && (moveLeft > 0 || moveRight > 0)) {
        float a = 0;
        switch (_carRotationalState) {
            case State::Upright:
            case State::UpsideDown: a = -90; break;
            case State::TiltedCW: a = rightTyresOnGround ? -135.f : -45.f; break;
            case State::TiltedCCW: a = rightTyresOnGround ? -45.f : -135.f; break;
            case State::Unknown: a = 0; break;
        }
        // The angle is counted from the body's own right axis, so the push direction turns with
        // the car.
        const Vec2 u = NBExtensions::Rotate(body->Owner().Right().XY(), a);
        // The push grows with the mass summed by Init, so a heavier car is pressed equally hard
        // for its weight; before Init the mass is 0 and so is the force.
        if (pressRight)
            if (Rigidbody2D* point = _rightPressurePoint.Get())
                point->AddForce(u * (totalMass * _carData->RightPressureForce() * f));
        if (pressLeft)
            if (Rigidbody2D* point = _leftPressurePoint.Get())
                point->AddForce(u * (totalMass * _carData->LeftPressureForce() * f));
    }
    auto turnWheels = [&](float velocity) {
        for (auto* set : {&_leftTyres, &_rightTyres})
            for (const Ref<PracticeTyreBehaviour>& tyre : *set)
                if (PracticeTyreBehaviour* wheel = tyre.Get()) wheel->Rotate(velocity);
    };
    if (moveRight > 0) turnWheels(_carData->TyreAngularForceRight() * f);
    if (moveLeft > 0) turnWheels(_carData->TyreAngularForceLeft() * f);
    if (jump) {
        // Cleared before the charge is checked, so a request that cannot be paid is dropped. With
        // a charge of 40 and a cost of 50, the car does not jump later when it reaches 50.
        jump = false;
        if (_superSoccerCarData && currentSuperJumpCharge >= _superSoccerCarData->SuperJumpChargeCost()) {
            // Paid before DoJump, so listeners of OnJump already see the reduced charge.
            currentSuperJumpCharge -= _superSoccerCarData->SuperJumpChargeCost();
            SetTyreCollidersOnOff(false);
            DoJump();
        }
    }
}

std::vector<Rigidbody2D*> Car::ConnectedBodies() const {
    std::vector<Rigidbody2D*> bodies;
    // Bodies that no longer exist are skipped; totalMass still holds the sum taken in Init.
    for (const Ref<Rigidbody2D>& entry : listOfConnectedRigidbodies)
        if (Rigidbody2D* body = entry.Get()) bodies.push_back(body);
    return bodies;
}

void Car::DoJump() {
    Rigidbody2D* body = _body.Get();
    if (!body || !_superSoccerCarData) return;
    const kelto::SuperSoccerCarData& data = *_superSoccerCarData;
    Vec2 u;
    if (data.DEBUG_JumpToBall) {
        const std::vector<Rigidbody2D*> balls = PracticeSceneManager::ActiveBalls();
        u = GetTargetBallPosition(&balls) - body->Position();
    } else {
        u = data.DEBUG_UseWorldSpaceDirection ? data.DEBUG_JumpDirection
                                              : data.DEBUG_JumpDirection.Rotated(body->Owner().Angle());
    }
    // Only the direction counts, not its length: (3, 4) becomes (0.6, 0.8), and the force from the
    // data alone sets the strength.
    u = u.Normalized();
    ApplyForceToWholeCar(u * data.SuperJumpForce(), data.DEBUG_MultiplyWithOwnMass, data.DEBUG_ResetActingForces,
                         ForceMode2D::Impulse);
    OnJump.Raise(this, _player);
    // The outfit's rocket, as under a match car.
    SceneObject* root = &Owner();
    while (root->Parent()) root = root->Parent();
    // The search starts at the topmost object, so a flame outside the car's own subtree is found
    // too. The jump itself has been made by now and does not depend on it.
    if (JumpController* flame = root->GetInChildren<JumpController>()) {
        flame->SetRedStream(_player == PlayerType::Player2);
        flame->ShowJumpAnimation();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->FXPlayOneShot("Rocket_Jump", 0.6f, 1, 0, false);
}

// Gives each connected body its own push, so the parts move off together. With
// multiplyWithOwnMass, a force of 10 puts an impulse of 20 on a body of mass 2, which changes its
// speed by 10 whatever its mass. Clearing the velocity first makes the result independent of
// earlier movement. In the other mode the force is scaled by the fixed step.
void Car::ApplyForceToWholeCar(Vec2 force, bool multiplyWithOwnMass, bool resetActingForces, ForceMode2D mode) {
    for (Rigidbody2D* body : ConnectedBodies()) {
        if (resetActingForces) body->SetVelocity({});
        const float m = multiplyWithOwnMass ? body->Mass() : 1.f;
        if (mode == ForceMode2D::Impulse)
            body->AddForce(force * m, ForceMode2D::Impulse);
        else
            body->AddForce(force * (m * Time::FixedDelta()), ForceMode2D::Force);
    }
}

Vec2 Car::GetTargetBallPosition(const std::vector<Rigidbody2D*>* balls) {
    // Only the first ball in the list is considered.
    if (balls && !balls->empty() && balls->front()) return CalculateLead(*balls->front());
    return {0, 1};
}

// Estimates a flight time from the distance and aims where the ball will be by then. With the car
// at the origin, a force of 10 and a ball at (20, 0), the time is 20 / 20 = 1. A ball moving at
// (-4, 0) comes nearer, so the aim is (16, 0); at (4, 0) it moves away, so the time is stretched
// by half and the aim is (26, 0). A force of 0 gives a time of 0 and aims at the ball itself.
Vec2 Car::CalculateLead(Rigidbody2D& ball) {
    Rigidbody2D* body = _body.Get();
    if (!body || !_superSoccerCarData) return ball.Position();
    const float force = _superSoccerCarData->SuperJumpForce();
    const float d = (ball.Position() - body->Position()).Length();
    const float t = force != 0 ? d / (2 * force) : 0;
    const Vec2 ahead = ball.Position() + ball.Velocity() * t;
    const float dAhead = (ahead - body->Position()).Length();
    Vec2 lead = d > dAhead ? ahead : ball.Position() + ball.Velocity() * (t * 1.5f);
    // A car standing on its wheels never aims below its own height, which would drive the jump
    // into the ground.
    if (_carRotationalState == State::Upright && fullyOnGround && lead.y < body->Position().y)
        lead.y = body->Position().y;
    // Sent after the height is corrected, so the marker gets the same point that the jump uses.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoPracticeEvents::DrawTargetMarker, lead);
    return lead;
}

}  // namespace kelto
