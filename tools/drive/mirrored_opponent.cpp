/*
 * Steers player 1's car by working in coordinates with x negated and turning the result back at
 * the end. A GetControl call samples the head's movement, then either rights a tipped car or picks
 * a target and rolls towards it. Jumps are only noted there, in a flag that GetJump hands out
 * once. The jam check counts calls, not seconds, so its length depends on how often GetControl
 * runs.
 */
#include "mirrored_opponent.h"

#include <cmath>
#include <memory>

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"
#include "match/scene/match_settings.h"

namespace kelto::drive {
namespace {

constexpr int SamplesBetweenEvaluations = 120;
constexpr float BarelyMoved = 10;  // units over a sampling period
constexpr float WrongSideMargin = 30;
constexpr float FlippingAngle = 80, FlippingTolerance = 10, LevelAngle = 2;  // degrees
constexpr float TakeDownAfter = 0.5f;                                        // seconds

Vec2 Mirror(Vec2 at) {
    return {-at.x, at.y};
}

}  // namespace

MirroredFootballDriver::MirroredFootballDriver(CarBehavior& car) : _car(car) {}

void MirroredFootballDriver::DriveComputerPlayerOne() {
    static const int key = 0;
    MatchView::CarAdded().Remove(&key);
    MatchView::CarAdded().Add(&key, [](CarBehavior& car) {
        if (car.GetPlayer() == 1 && car.AIControlled() && MatchSettings::Current().p1AIOn)
            car.SetController(std::make_unique<MirroredFootballDriver>(car));
    });
}

Vec2 MirroredFootballDriver::Head() const {
    CarBehavior* car = _car.Get();
    if (!car) return {};
    if (Rigidbody2D* head = car->Helmet()) return Mirror(head->Position());
    if (Rigidbody2D* body = car->Body()) return Mirror(body->Position());
    return {};
}

float MirroredFootballDriver::Tilt() const {
    CarBehavior* car = _car.Get();
    Rigidbody2D* body = car ? car->Body() : nullptr;
    return body ? -body->Rotation() : 0;
}

Vec2 MirroredFootballDriver::Target(Vec2 head) const {
    MatchView& match = MatchView::Current();
    const std::optional<Vec2> ball = match.BallPosition();
    Vec2 target = match.BallLaunched() && ball ? Mirror(*ball) : head;
    // With no ball launched the target is the head itself, so this test fails and the choice goes
    // on to the extra balls and the goal. With a ball at mirrored x 50, a head at 100 chases it,
    // while one at 75 is short of the 80 needed and goes on too.
    if (head.x > target.x + WrongSideMargin) return target;
    // On the wrong side of the ball: a sudden-death ball nearer home, or home itself, the mirrored blue goal.
    for (Vec2 extra : match.SuddenDeathBalls())
        if (Mirror(extra).x < head.x) return Mirror(extra);
    // The arenas are symmetric: the blue goal in the mirror stands where the red one does.
    if (std::optional<Vec2> red = match.RedGoalPosition(); red && target.x <= red->x) return *red;
    return target;
}

void MirroredFootballDriver::Sample(Vec2 head) {
    // A period with under 10 units of movement turns reversing on; the end of the next one turns
    // it off and asks for a jump, however far the car got. The first period is 80 calls, later
    // ones 120.
    if (--_samples <= 0) {
        const bool stuck = _moved.Length() < BarelyMoved;
        if (_reverse) {
            _jump = true;
            _reverse = false;
        } else {
            _reverse = stuck;
        }
        _samples = SamplesBetweenEvaluations;
        _moved = {};
    }
    if (_lastHead.x == 0 && _lastHead.y == 0) _lastHead = head;
    // Absolute steps are summed, so rocking counts as movement: 6 right and 6 left give 12, not 0.
    _moved += Vec2{std::abs(_lastHead.x - head.x), std::abs(_lastHead.y - head.y)};
    _lastHead = head;
}

float MirroredFootballDriver::MirroredControl() {
    CarBehavior* car = _car.Get();
    if (!car) return 0;
    const Vec2 h = Head();
    Sample(h);
    const float r = Tilt();
    const bool grounded = car->IsOnGround();
    auto turned = [&](float result) { return _reverse ? -result : result; };
    // After half a second tilted past 90 degrees, the push that was already applied is held until
    // the car is nearly level, ahead of any chase. From 95 degrees the result stays 1, or -1 while
    // reversing, until the tilt is below 2.
    if (_takeDown >= TakeDownAfter) {
        if (_takeDownDirection >= 0) {
            if (r > -LevelAngle) _takeDown = 0;
            return turned(-1);
        }
        if (r < LevelAngle) _takeDown = 0;
        return turned(1);
    }
    const Vec2 t = Target(h);
    if (h.x > t.x && r >= -FlippingAngle && grounded) {
        if (t.y > h.y + 40 && t.y < h.y + 90 && std::abs(h.x - t.x) < 100) _jump = true;
        return turned(1);
    }
    if (h.x <= t.x && r <= FlippingAngle && grounded) {
        Rigidbody2D* body = car->Body();
        if (std::abs(t.x - h.x) < 20 && body && std::abs(body->Velocity().x) > 20) _jump = true;
        return turned(-1);
    }
    const float step = Time::InPhysicsStep() ? Time::FixedDelta() : Time::Delta();
    if (r >= FlippingAngle + FlippingTolerance) {
        _takeDown += step;
        _takeDownDirection = -1;
        return turned(1);
    }
    if (r < -(FlippingAngle + FlippingTolerance)) {
        _takeDown += step;
        _takeDownDirection = 1;
        return turned(-1);
    }
    return turned(1);
}

float MirroredFootballDriver::GetControl() {
    return -MirroredControl();
}

float MirroredFootballDriver::GetJump(GameUI*) {
    if (!_jump) return 0;
    _jump = false;
    return 1;
}

}  // namespace kelto::drive
