/*
 * Gives the sport rules their view of the match and carries their answers back to the car.
 * GetControl calls the virtual Decide, whose helpers read positions, speeds and rotation through
 * the mirror, and then mirrors the answer back. Sample, Inverted, TiltDetection and
 * RunningTakeDown share state from one call to the next, so a rule has to call Sample before
 * Inverted. The opponent list follows the cars through the MatchView events for as long as the
 * object is subscribed.
 */
#include "match/opponents/ai_opponent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"

namespace kelto {

namespace {
constexpr int SamplesBetweenEvaluations = 120;
constexpr float BarelyMoved = 10;  // units over a sampling period
}  // namespace

AIOpponent::AIOpponent(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme)
    : myGameObject(car.Owner()),
      myHead(car.Helmet()),
      myBody(car.Body()),
      myCarBehaviour(car),
      levelType(theme) {
    // Cars already in the match raise no further added event for this object, so they are entered
    // by hand before subscribing.
    for (CarBehavior* other : cars)
        if (other) CarAdded(*other);
    MatchView::CarAdded().Add(this, [this](CarBehavior& added) { CarAdded(added); });
    MatchView::CarRemoved().Add(this, [this](CarBehavior& removed) { CarRemoved(removed); });
    _subscribed = true;
}

// The event handlers capture this, so they have to be removed before the object goes away.
AIOpponent::~AIOpponent() {
    Destroy();
}

// May be called repeatedly: the flag makes the destructor's call do nothing after an explicit one.
void AIOpponent::Destroy() {
    if (!_subscribed) return;
    MatchView::CarAdded().Remove(this);
    MatchView::CarRemoved().Remove(this);
    _subscribed = false;
}

void AIOpponent::CarAdded(CarBehavior& car) {
    if (&car.Owner() == myGameObject.Get() || !myCarBehaviour) return;
    if (car.GetPlayer() != myCarBehaviour->GetPlayer()) opponentCarBehaviours.emplace_back(car);
}

void AIOpponent::CarRemoved(CarBehavior& car) {
    if (!myCarBehaviour || car.GetPlayer() == myCarBehaviour->GetPlayer()) return;
    // Also drops entries whose car has already gone, not just the one being removed.
    std::erase_if(opponentCarBehaviours, [&](const Ref<CarBehavior>& c) { return !c || c.Get() == &car; });
}

// Reading the request consumes it, so one RequestJump gives a single 1 however often the car asks.
float AIOpponent::GetJump(GameUI*) {
    if (!jump) return 0;
    jump = false;
    return 1;
}

bool AIOpponent::ControlsOn() const {
    throw std::logic_error("this opponent has no controls to switch");
}

void AIOpponent::SetControlsOn(bool) {
    throw std::logic_error("this opponent has no controls to switch");
}

// With a width of 40 and a speed of 0.5 the limit is 20, so positions 0 to 20 answer 1 and 21 to
// 39 answer 0.
float AIOpponent::PwmControl(float speed) const {
    return pwmPosition <= std::floor(pwmWidth * speed) ? 1.f : 0.f;
}

void AIOpponent::AdvancePwm() {
    if (++pwmPosition >= pwmWidth) pwmPosition = 0;
}

float AIOpponent::GetControl() {
    const float result = Decide();
    return _mirrored ? -result : result;
}

Vec2 AIOpponent::HeadPosition() const {
    if (Rigidbody2D* head = myHead.Get()) return Seen(head->Position());
    if (Rigidbody2D* body = myBody.Get()) return Seen(body->Position());
    return {};
}

Vec2 AIOpponent::BodyPosition() const {
    Rigidbody2D* body = myBody.Get();
    return body ? Seen(body->Position()) : Vec2{};
}

// Mirroring in x reverses the sense of rotation, so a body at 30 degrees is seen at -30.
float AIOpponent::BodyRotation() const {
    Rigidbody2D* body = myBody.Get();
    const float r = body ? body->Rotation() : 0;
    return _mirrored ? -r : r;
}

float AIOpponent::BodySpeedX() const {
    Rigidbody2D* body = myBody.Get();
    const float vx = body ? body->Velocity().x : 0;
    return _mirrored ? -vx : vx;
}

std::optional<Vec2> AIOpponent::Ball() const {
    const std::optional<Vec2> ball = MatchView::Current().BallPosition();
    return ball ? std::optional<Vec2>(Seen(*ball)) : std::nullopt;
}

int AIOpponent::BallLastTouchedPlayer() const {
    const int player = MatchView::Current().BallLastTouchedPlayer();
    if (!_mirrored || player == 0) return player;
    return player == 1 ? 2 : 1;
}

std::optional<Vec2> AIOpponent::BallVelocity() const {
    const std::optional<Vec2> v = MatchView::Current().BallVelocity();
    return v ? std::optional<Vec2>(Seen(*v)) : std::nullopt;
}

std::optional<Vec2> AIOpponent::OwnGoal() const {
    MatchView& match = MatchView::Current();
    // The side is chosen in real coordinates and reflected afterwards, so a mirrored car's blue
    // goal takes the place the red one has for the rules.
    const std::optional<Vec2> goal = _mirrored ? match.BlueGoalPosition() : match.RedGoalPosition();
    return goal ? std::optional<Vec2>(Seen(*goal)) : std::nullopt;
}

std::vector<Vec2> AIOpponent::SuddenDeathBalls() const {
    std::vector<Vec2> balls = MatchView::Current().SuddenDeathBalls();
    for (Vec2& ball : balls) ball = Seen(ball);
    return balls;
}

std::optional<Vec2> AIOpponent::FirstOpponentHead() const {
    for (const auto& car : opponentCarBehaviours)
        if (CarBehavior* live = car.Get())
            if (Rigidbody2D* head = live->Helmet()) return Seen(head->Position());
    return std::nullopt;
}

bool AIOpponent::Grounded() const {
    CarBehavior* car = myCarBehaviour.Get();
    return car && car->IsOnGround();
}

float AIOpponent::DeltaTime() const {
    return Time::InPhysicsStep() ? Time::FixedDelta() : Time::Delta();
}

void AIOpponent::EvaluateMovement(float moved) {
    // A car that stays jammed alternates: the first short period turns it round, the next one
    // turns it back.
    invertMovementDirection = moved < BarelyMoved ? !invertMovementDirection : false;
}

void AIOpponent::Sample() {
    // Evaluates before this call's movement is added, so the distance covers the earlier calls
    // only. Clearing wentAround here allows the rim detour again in each new period.
    if (--samples <= 0) {
        EvaluateMovement(delta.Length());
        samples = SamplesBetweenEvaluations;
        delta = {};
        wentAround = false;
    }
    const Vec2 h = HeadPosition();
    // A position of exactly zero stands for not yet set. Taking the current head position keeps
    // the first sample from counting the distance from the origin as movement.
    if (lastPosition.x == 0 && lastPosition.y == 0) lastPosition = h;
    // Absolute steps are summed per axis, so rocking counts as movement: 10 units forth and 10
    // back add 20, not 0.
    delta += Vec2{std::abs(lastPosition.x - h.x), std::abs(lastPosition.y - h.y)};
}

float AIOpponent::Inverted(float result) {
    // Records where this answer was given, which the next Sample measures from. An answer returned
    // without passing here leaves the older position in place.
    lastPosition = HeadPosition();
    return invertMovementDirection ? -result : result;
}

// Keeps the direction TiltDetection chose until the body is almost level. After a tilt below -90
// degrees it returns -1 until the rotation rises above -2; clearing the timer then ends
// TakeDownDue.
float AIOpponent::RunningTakeDown() {
    const float r = BodyRotation();
    if (takeDownDirection >= 0) {
        if (r > -levelAngle) takeDownTimer = 0;
        return -1;
    }
    if (r < levelAngle) takeDownTimer = 0;
    return 1;
}

bool AIOpponent::TiltDetection(float& result) {
    const float r = BodyRotation();
    if (r >= flippingAngle + flippingTolerance) {
        // The timer is not cleared when the tilt ends by itself, so several short tilts add up to
        // the half second that makes a take-down due.
        takeDownTimer += DeltaTime();
        takeDownDirection = -1;
        result = 1;
        return true;
    }
    if (r < -(flippingAngle + flippingTolerance)) {
        takeDownTimer += DeltaTime();
        takeDownDirection = 1;
        result = -1;
        return true;
    }
    return false;
}

}  // namespace kelto
