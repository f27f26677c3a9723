/*
 * Steers the car along x and decides when to ask for a jump. The ball's side of the net picks a
 * target x, the gap to it is weighed against the car's speed, and take-downs, tilt and straying
 * past the net can then change the outcome. `Decide` only requests a jump; `GetJump` hands it out,
 * against a timer that `Decide` counts down. A result of -1 drives towards larger x, +1 towards
 * smaller.
 */
#include "match/opponents/ai_volleyball_controller.h"

#include <cmath>

#include "engine/physics/physics2d.h"
#include "match/car/car_behavior.h"

namespace kelto {
namespace {
constexpr float OwnHalf = 20;    // x where the right half begins
constexpr float WaitX = 200;     // where the car waits while the ball is over the net
constexpr float JumpCoolDown = 0.5f;  // seconds
constexpr float NetGuard = -10, FarPastTheNet = -80;
}  // namespace

AIVolleyballController::AIVolleyballController(CarBehavior& car, const std::vector<CarBehavior*>& cars,
                                               LevelTheme theme)
    : AIOpponent(car, cars, theme) {
    flippingAngle = 60;
}

float AIVolleyballController::GetJump(GameUI*) {
    const bool due = jump && jumpTimer < 0;
    jump = false;
    if (!due) return 0;
    jumpTimer = JumpCoolDown;
    return 1;
}

Vec2 AIVolleyballController::PredictLanding(Vec2 ball, Vec2 velocity, float gravityY, float offset, Vec2 at) {
    // A ball 80 above with no vertical speed under gravity -40 gives sqrt(80 / 20) = 2; from x =
    // 100 at 10 units/s with offset 10 it lands at 130. The quotient is negative here, hence the
    // absolute value.
    const float tau = std::sqrt(std::abs((ball.y - at.y) / (velocity.y + 0.5f * gravityY)));
    float x = ball.x + tau * velocity.x + offset;
    if (x < offset + 30) x = offset + 30;
    return {x, at.y};
}

float AIVolleyballController::Decide() {
    jumpTimer -= DeltaTime();
    const std::optional<Vec2> seenBall = Ball();
    const Vec2 b = seenBall.value_or(Vec2{WaitX, 0});
    const bool onOwnHalf = seenBall && b.x >= OwnHalf;
    // A change of side cancels a pending skip, so the car reacts to it in this same call.
    if (onOwnHalf != followingBall) {
        ignoreInputs = 0;
        followingBall = onOwnHalf;
    } else if (ignoreInputs > 0) {
        --ignoreInputs;
        return 0;
    }
    const CarBehavior* car = myCarBehaviour.Get();
    const Vec2 p = BodyPosition();
    const float vx = BodySpeedX();
    float tx = WaitX;
    if (onOwnHalf)
        tx = PredictLanding(b, BallVelocity().value_or(Vec2{}), Physics2D::Gravity().y,
                            car ? car->VolleyballOffset : 10, p)
                 .x;
    const float dx = tx - p.x;
    const float distance = std::abs(dx);
    const float speed = std::abs(vx);
    const float s = std::abs(speed - distance);

    float result = 0;
    const float ratio = car ? car->VelocityDistanceRatioToStall : 10;
    const float stallSpeed = car ? car->VelocityToStartStall : 20;
    const float stallDistance = car ? car->DistanceToStartStall : 5;
    // Speed counts as the distance covered in one second: at 50 units/s with 55 to go, s is 5,
    // under the fallback ratio of 10, so the car coasts and the next call is skipped too.
    if (s < ratio || (speed < stallSpeed && distance < stallDistance)) {
        ignoreInputs = 1;
    } else if (dx > 0 && vx > 0) {
        result = speed >= distance ? 1.f : -1.f;  // brake once the spot is within one second's drive
    } else {
        result = dx > 0 ? -1.f : 1.f;
    }

    if (TakeDownDue()) {
        jump = false;
        result = RunningTakeDown();
    } else if (!TiltDetection(result)) {
        const float r = BodyRotation();
        if (followingBall && vx < 0 && b.x - p.x > -30 && b.x - p.x < 0 && b.y > p.y && b.y < p.y + 100 && r > 0 &&
            r < 80)
            RequestJump();
    }
    // Comes last so that it can override the choices above, including the jump a take-down has
    // just cleared.
    if (p.x < NetGuard) {
        if (TakeDownDue()) {
            RequestJump();
            result = -1;
        } else if (p.x > FarPastTheNet) {
            RequestJump();
        }
    }
    return result;
}

}  // namespace kelto
