/*
 * Drives a super-soccer car from its controller's input and keeps its two charges. Each frame
 * reads the input, lets a held jump spend jump charge, then tracks the nearest ball and refills
 * both charges; each physics step turns the body and presses it to the ground. InitCar supplies
 * the controller, and without one a frame only advances the jump timers. TrackBall has to run
 * before ChargeShot, which reads its aiming flag. Changes to the charges go out through events
 * that carry the new value.
 */
#include "ballgames/supersoccer/secret_soccer_car_behaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ballgames/goals/football_goal.h"
#include "ballgames/supersoccer/secret_soccer_bar.h"
#include "core/audio/audio_manager.h"
#include "core/events/nb_kelto_event_manager.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/car/jump_controller.h"
#include "match/car/match_view.h"
#include "match/car/tyre_behaviour.h"
#include "match/input/human_controller.h"
#include "match/opponents/ai_super_soccer_controller.h"
#include "match/scene/match_state.h"

namespace kelto {

KELTO_COMPONENT(SecretSoccerCarBehaviour);

void SecretSoccerCarBehaviour::ShowChargesOnBars() {
    SecretSoccerBar::BindAll(*this);
}

namespace {
// The template's values are in radians per second and plain factors; the physics wants degrees and torques.
constexpr float TyreVelocityRatio = 57.29577951308232f;
// Applied once, in OnStart, to the air rotation speed alone: the default 2 becomes 140. The ground
// speed is used as it is set.
constexpr float BodyRotationSpeedRatio = 70;
constexpr float BodyTorqueRatio = 2;
// Holding the jump input calls Jump every frame, so this gap is what separates the jumps. At a
// full default charge of 100 and a cost of 50, a held input fires at once, again 0.2 seconds
// later, and then has to wait for the refill.
constexpr double JumpSpacing = 0.2;  // game seconds between two rocket jumps
constexpr float JumpPadExtra = 75;   // impulse per unit of mass on a jump pad
constexpr float SuperJumpWindow = 0.2f;
constexpr float LeadSeconds = 0.15f;  // how far ahead an aimed jump leads the ball
// With one wheel down the car is turned and pressed hard onto the other, so it lands on both.
constexpr float OneWheelTorque = -10'000'000;
// Scaled by the size of the input, as the torque is by the input itself, so a car on one wheel
// with no input gets neither.
constexpr float OneWheelPress = 1'000'000;
constexpr int Player2SortingShift = -50;

// A zero vector stays zero instead of dividing by zero, as when the ball sits exactly on the
// body's position.
Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : Vec2{};
}
}  // namespace

void SecretSoccerCarBehaviour::Describe(Type<SecretSoccerCarBehaviour>& type) {
    type.Field("_airRotationSpeed", &SecretSoccerCarBehaviour::_airRotationSpeed)
        .Field("_groundRotationSpeed", &SecretSoccerCarBehaviour::_groundRotationSpeed)
        .Field("_jumpCharges", &SecretSoccerCarBehaviour::_jumpCharges)
        .Field("_useForwardHelpSpeed", &SecretSoccerCarBehaviour::_useForwardHelpSpeed)
        .Field("_forwardHelpForce", &SecretSoccerCarBehaviour::_forwardHelpForce)
        .Field("_airBallTargeting", &SecretSoccerCarBehaviour::_airBallTargeting)
        .Field("_aimBallDistance", &SecretSoccerCarBehaviour::_aimBallDistance)
        .Field("_jumpChargeCost", &SecretSoccerCarBehaviour::_jumpChargeCost)
        .Field("_jumpRechargeRate", &SecretSoccerCarBehaviour::_jumpRechargeRate)
        .Field("_maxJumpCharge", &SecretSoccerCarBehaviour::_maxJumpCharge)
        .Field("_jumpCharge", &SecretSoccerCarBehaviour::_jumpCharge)
        .Field("_jumpChargeBonus", &SecretSoccerCarBehaviour::_jumpChargeBonus)
        .Field("_shootPowerBonus", &SecretSoccerCarBehaviour::_shootPowerBonus)
        .Field("_shootChargeRate", &SecretSoccerCarBehaviour::_shootChargeRate)
        .Field("_shootCharge", &SecretSoccerCarBehaviour::_shootCharge)
        .Field("ChargeBonus", &SecretSoccerCarBehaviour::ChargeBonus)
        .Field("BaseForce", &SecretSoccerCarBehaviour::BaseForce)
        .Field("DribbleForce", &SecretSoccerCarBehaviour::DribbleForce)
        .Operation("InitUI", &SecretSoccerCarBehaviour::InitUI);
}

// Levels left from earlier jumps would otherwise raise OnGainingJump for jumps not spent since
// this call.
void SecretSoccerCarBehaviour::Init() {
    CarBehavior::Init();
    notifyFlags = {};
}

std::vector<std::string> SecretSoccerCarBehaviour::InitCar(int player, int helmetId, bool ai) {
    SetPlayer(player, helmetId, player);
    _aiControlled = ai;
    if (ai) {
        MatchView& match = MatchView::Current();
        auto opponent = std::make_unique<AISuperSoccerController>(*this, match.Cars(), match.ArenaTheme());
        // The computer's controls stay off here; OnFrame switches them with the match's started
        // flag.
        opponent->SetControlsOn(false);
        _controller = std::move(opponent);
    } else {
        bool otherIsHuman = false;
        // Cars of the same player are passed over, so a player's own double does not count as a
        // human opponent.
        for (CarBehavior* car : MatchView::Current().Cars())
            if (car != this && car->GetPlayer() != player && !car->AIControlled()) otherIsHuman = true;
        _controller = std::make_unique<HumanController>(player, !otherIsHuman);
    }
    // Every super-soccer car plays at its best: no upgrades, no strength.
    return {};
}

// This getter and the five below ignore the level and return the maximum, which is how every car
// gets equal values whatever level is asked for.
float SecretSoccerCarBehaviour::GetCurrentDensityValue(int) const {
    return densityMax;
}
float SecretSoccerCarBehaviour::GetCurrentAirTorqueValue(int) const {
    return bodyTorqueFactorAirMax;
}
float SecretSoccerCarBehaviour::GetCurrentJumpForceValue(int) const {
    return JumpForceMax;
}
float SecretSoccerCarBehaviour::GetCurrentJumpFrequencyValue(int) const {
    return JumpFrequencyMax;
}
float SecretSoccerCarBehaviour::GetCurrentTyreFrictionValue(int) const {
    return tyreFrictionMax;
}
float SecretSoccerCarBehaviour::GetCurrentRotationSpeedValue(int) const {
    return rotationSpeedMax;
}

void SecretSoccerCarBehaviour::OnEnable() {
    // Removing first leaves one subscription however often the car is enabled; a second would
    // handle each goal twice.
    FootballGoal::OnGoal.Remove(*this);
    FootballGoal::OnGoal.Add(*this, [this](int scorer) { OnGoal(scorer); });
}

void SecretSoccerCarBehaviour::OnStart() {
    PrepareToDrive();
    // Scales the field in place, so it must run only once per car: a second pass would multiply
    // the speed by 70 again.
    _airRotationSpeed *= BodyRotationSpeedRatio;
    if (_player == 2)
        for (auto* sprite : Owner().GetAllInChildren<SpriteRenderer>(true)) sprite->sortingOrder += Player2SortingShift;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Spawned, Ref<CarBehavior>(this));
}

// The jump timers advance before the early returns, so they also run while a computer driver is
// still waiting to start.
void SecretSoccerCarBehaviour::OnFrame() {
    const float dt = Time::Delta();
    _timeSinceLastJump += dt;
    _timeSinceLastSuperJump += dt;
    if (_timeSinceLastSuperJump > SuperJumpWindow) _superJumped = false;
    if (!_controller || Time::Scale() == 0) return;
    if (_aiControlled) {
        _controller->SetControlsOn(MatchState::Current().gameStarted);
        if (_timeUntilAiStarts > 0) {
            // Unscaled time keeps slow motion from lengthening the wait. Until it is over, the
            // return also holds back jumping and both refills.
            _timeUntilAiStarts -= Time::UnscaledDelta();
            return;
        }
    }
    StepAirRatio(dt);
    if (_glueForceTimer < fullGlueForceTime) _glueForceTimer += dt;
    _input = _controller->GetControl();
    HandleEngineSound(_input);
    // The glue timer restarts when the input lets go of a direction or reverses: from -1 to 0 or
    // to 1 resets it, while staying at 0 or at -1 does not.
    if ((_input >= 0 && _previousInput < 0) || (_input <= 0 && _previousInput > 0)) _glueForceTimer = 0;
    _previousInput = _input;
    if (fadeTyreEffects > 0) {
        fadeTyreEffects -= dt;
        // Tested inside the outer check, so the glows are switched off once, on the frame the
        // timer runs out.
        if (fadeTyreEffects <= 0)
            for (auto& glow : tyreEffects)
                if (auto* object = glow.Get()) object->SetActive(false);
    }
    const float jump = _controller->GetJump(nullptr);
    lastJumpInput = jump;
    // Called on every frame the input is held; Jump itself refuses when it is too soon or the
    // charge is too low.
    if (jump != 0)
        Jump();
    else
        jumpReleased = true;
    TrackBall();
    RechargeJump(dt);
    ChargeShot(dt);
}

// Without a body or a ball this returns null and sets the distance to infinity, so callers check
// the pointer before using the ball. Of two balls equally near, the first found wins.
SceneObject* SecretSoccerCarBehaviour::NearestBall(float& distance) const {
    distance = std::numeric_limits<float>::infinity();
    Rigidbody2D* body = Body();
    if (!body) return nullptr;
    const Vec2 from = body->Position();
    SceneObject* nearest = nullptr;
    for (SceneObject* ball : World::FindWithTag("Football")) {
        const float d = (ball->Position().XY() - from).Length();
        if (d < distance) {
            distance = d;
            nearest = ball;
        }
    }
    return nearest;
}

void SecretSoccerCarBehaviour::TrackBall() {
    float distance = 0;
    SceneObject* ball = NearestBall(distance);
    Rigidbody2D* body = Body();
    if (!ball || !body) return;
    // Follows the ball at any distance; only the aiming flag and the jump direction depend on its
    // being in reach.
    _aimDirection = Normalized(ball->Position().XY() - body->Position());
    _isAiming = distance <= _aimBallDistance;
    _jumpDirection = _isAiming ? _aimDirection : body->Owner().Up().XY();
}

void SecretSoccerCarBehaviour::RechargeJump(float dt) {
    const float grounded = static_cast<float>(_onGroundTyres.size());
    // The bonus is not multiplied by the wheels on the ground. At the default rate of 1 without a
    // bonus, a car in the air gains 1 per second and one on two wheels gains 3, so a jump costing
    // 50 is earned back in 50 or about 17 seconds.
    _jumpCharge += dt * _jumpRechargeRate * (grounded + 1) + _jumpChargeBonus * dt;
    _jumpCharge = std::clamp(_jumpCharge, 0.f, _maxJumpCharge);
    OnGainingJumpCharge.Raise(_jumpCharge);
    _hasJump = _jumpCharge >= _jumpChargeCost;
    MatchView::Current().SetPlayerJumped(_player == 1 ? 1 : 2, !_hasJump);
    // The lowest level waiting is on top of the stack, so jumps come back in rising order, at most
    // one per frame. The clamp above stops exactly at the maximum, which lets the highest level be
    // reached.
    if (!notifyFlags.empty() && _jumpCharge >= notifyFlags.top()) {
        notifyFlags.pop();
        OnGainingJump.Raise();
    }
}

// The rate counts only with a ball in reach, the bonus on every frame and without dt. At the
// default 0.1 per second an empty charge fills in 10 seconds. Each step writes through
// SetShootCharge, so listeners hear two or three values a frame, the last one clamped.
void SecretSoccerCarBehaviour::ChargeShot(float dt) {
    if (_isAiming) SetShootCharge(_shootCharge + dt * _shootChargeRate);
    SetShootCharge(_shootCharge + _shootPowerBonus);
    SetShootCharge(std::clamp(_shootCharge, 0.f, 1.f));
}

void SecretSoccerCarBehaviour::SetShootCharge(float value) {
    _shootCharge = value;
    OnGainingShootCharge.Raise(value);
}

void SecretSoccerCarBehaviour::OnGoal(int scoringPlayer) {
    if (scoringPlayer == _player) SetShootCharge(0);
}

void SecretSoccerCarBehaviour::ReceiveKnockback(Vec3) {}

void SecretSoccerCarBehaviour::Jump() {
    const double now = Time::Now();
    // A charge exactly equal to the cost is enough.
    if (now - _lastJumpTime < JumpSpacing || _jumpCharge - _jumpChargeCost < 0) return;
    _jumpCharge -= _jumpChargeCost;
    _lastJumpTime = now;
    // Each further jump outstanding waits for a level one cost lower. With a maximum of 100 and a
    // cost of 50, the first jump pushes 100 and the second 50; refilling past 50 announces one
    // jump and reaching 100 the other.
    notifyFlags.push(_maxJumpCharge - _jumpChargeCost * static_cast<float>(notifyFlags.size()));
    _timeSinceLastJump = 0;
    float extra = 0;
    const bool grounded = !_onGroundTyres.empty();
    if (OnJumpMat() && grounded && _timeSinceLastSuperJump > SuperJumpWindow) {
        _timeSinceLastSuperJump = 0;
        _jumpTimer = 0;
        CanJump();
        _superJumped = true;
        extra = JumpPadExtra;
    }
    Rigidbody2D* body = Body();
    if (!body) return;
    const Vec2 up = body->Owner().Up().XY();
    float distance = 0;
    SceneObject* ball = NearestBall(distance);
    // Aims at where the ball will be shortly. At velocity (20, 0) and gravity (0, -10) the point
    // lies 3 units ahead and 0.225 below. It dereferences the ball, so call it only once one is
    // found.
    auto lead = [&] {
        const Vec2 velocity = ball->Has<Rigidbody2D>() ? ball->Get<Rigidbody2D>()->Velocity() : Vec2{};
        const Vec2 point = ball->Position().XY() + (velocity + Physics2D::Gravity() * LeadSeconds) * LeadSeconds;
        return Normalized(point - body->Position());
    };
    Vec2 u = up;
    bool reset = false;
    // From the ground, only a ball in reach is aimed at. In the air, any ball is, however far, and
    // the old velocity is dropped first. Without targeting or a ball, the jump goes along the
    // car's up axis.
    if (_airBallTargeting && grounded) {
        if (ball && distance <= _aimBallDistance) u = lead();
    } else if (_airBallTargeting) {
        reset = true;
        if (ball) u = lead();
    }
    for (SceneObject* child : Owner().Children()) {
        auto* rb = child->Get<Rigidbody2D>();
        if (!rb) continue;
        if (reset) rb->SetVelocity({});
        // The impulse grows with each part's mass, so body and wheels all gain the same speed and
        // the car stays together. The velocity reset must come first, or it would wipe out the
        // jump.
        rb->AddForce(u * (rb->Mass() * JumpForce) + u * (rb->Mass() * extra), ForceMode2D::Impulse);
    }
    PlayJumpFlame();
}

void SecretSoccerCarBehaviour::OnPhysicsStep() {
    Rigidbody2D* body = SpinWheels();
    if (!body) return;
    // On one wheel the car is pressed down and turned hard, so it comes back onto both.
    if (_onGroundTyres.size() == 1) {
        _fullAirTimer = 0;
        body->AddTorque(_input * OneWheelTorque);
        const Vec2 down = Owner().Up().XY() * -1;
        body->AddForce(down * (std::abs(_input) * OneWheelPress));
    } else {
        // Reached with no wheel down or with both; the one-wheel case above uses its own torque
        // instead of this limited turn.
        TurnBody(*body, _onGroundTyres.empty() ? _airRotationSpeed : _groundRotationSpeed);
    }
    if (_useForwardHelpSpeed) body->AddForce(body->Owner().Right().XY() * (_forwardHelpForce * _input));
    GlueToGround(*body);
}

void SecretSoccerCarBehaviour::TyreTouchedGround(SceneObject& tyre) {
    CarBehavior::TyreTouchedGround(tyre);
    // Checked after the base has handled the touch, so a second wheel coming down leaves the spin
    // alone.
    if (_onGroundTyres.size() != 1) return;
    _fullAirTimer = 0;
    if (Rigidbody2D* body = Body()) body->SetAngularVelocity(0);
}

void SecretSoccerCarBehaviour::InitUI() {
    for (SceneObject* tagged : World::FindWithTag("SecretSoccerUI"))
        if (auto* bar = tagged->Get<SecretSoccerBar>(); bar && bar->Player() == _player) bar->Init(*this);
}

void SecretSoccerCarBehaviour::OnDestroy() {
    CarBehavior::OnDestroy();
    OnCarDestroyEvent.Raise();
}

}  // namespace kelto
