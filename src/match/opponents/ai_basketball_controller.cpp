/*
 * Steers by a fixed order of cases: start phase, choice of the nearest ball, due take-down, tilt
 * in the air, jump, then plain chase. Sample has to run before them because it updates the
 * turn-round flag that Inverted applies to the take-down, tilt and jump answers.
 */
#include "match/opponents/ai_basketball_controller.h"

#include <cmath>

#include "engine/scene/time.h"
#include "match/car/match_view.h"

namespace kelto {
namespace {
constexpr float ReverseSeconds = 4, WaitAfterLaunch = 0.3f;
constexpr float JumpReachX = 60, JumpReachY = 70;  // units from the head
}  // namespace

AIBasketballController::AIBasketballController(CarBehavior& car, const std::vector<CarBehavior*>& cars,
                                               LevelTheme theme)
    : AIBasketballController(car, cars, theme, Random::Range(0, 10) <= 2) {}

AIBasketballController::AIBasketballController(CarBehavior& car, const std::vector<CarBehavior*>& cars,
                                               LevelTheme theme, bool reverse)
    : AIOpponent(car, cars, theme), reverseOnStart(reverse) {}

float AIBasketballController::Decide() {
    Sample();
    AdvancePwm();
    const float step = Time::FixedDelta();
    // Neither timer is reset, so the start phase happens once per controller. A reversing car does
    // not wait for the launch, and its timer starts with the first call.
    if (reverseOnStart) {
        waitTimer += step;
        reverseTimer += step;
        if (reverseTimer < ReverseSeconds) return -1;
    } else {
        if (MatchView::Current().BallLaunched()) waitTimer += step;
        if (waitTimer < WaitAfterLaunch) return 0;
    }
    const Vec2 h = HeadPosition();
    Vec2 t{10000, 10000};
    float nearest = (t - h).Length();
    auto consider = [&](Vec2 ball) {
        if (const float d = (ball - h).Length(); d < nearest) {
            nearest = d;
            t = ball;
        }
    };
    if (std::optional<Vec2> ball = Ball()) consider(*ball);
    for (Vec2 ball : SuddenDeathBalls()) consider(ball);

    if (TakeDownDue()) return Inverted(RunningTakeDown());
    if (!Grounded())
        if (float tilt = 0; TiltDetection(tilt)) return Inverted(tilt);
    if (std::abs(t.x - h.x) < JumpReachX && t.y > h.y && t.y - h.y < JumpReachY) {
        RequestJump();
        return Inverted(1);
    }
    // The chase returns without Inverted, so a turn-round does not change it.
    if (t.x > h.x) return -1;
    if (t.x < h.x) return 1;
    return Inverted(1);
}

}  // namespace kelto
