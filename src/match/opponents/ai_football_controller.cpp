/*
 * Three sets of driving rules that reduce a target point to a drive of -1, 0 or +1. Decide samples
 * the movement first, then picks the target from the ball, the sudden-death balls, the own goal or
 * an opponent. A due take-down overrides the drive towards that target, and the drive itself needs
 * ground contact and a body not tipped too far. Nearly all answers pass through Inverted, which
 * turns a jammed car round; the start wait and the rim detours do not.
 */
#include "match/opponents/ai_football_controller.h"

#include <cmath>
#include <optional>

#include "engine/physics/rigidbody2d.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"

namespace kelto {

namespace {
constexpr int RimArena = 110;
constexpr float RimX = 275;
constexpr float StuckDistance = 35;  // units over a sampling period
constexpr int StuckEvaluationsToRespawn = 6;
constexpr float BarelyMoved = 10;
constexpr float WrongSideMargin = 30;
constexpr int StartWaitCalls = 120;

bool IsChaseArena(int arena) {
    return arena == 304 || arena == 311 || arena == 320;
}

/// The first sudden-death ball left of the head, else the own goal when the target lies left of it.
Vec2 HomeOrSuddenDeathBall(Vec2 h, Vec2 t, const std::vector<Vec2>& suddenDeathBalls, std::optional<Vec2> goal) {
    // The first match in list order wins, not the nearest one.
    for (Vec2 ball : suddenDeathBalls)
        if (ball.x < h.x) return ball;
    if (goal && t.x <= goal->x) return *goal;
    return t;
}
}  // namespace

AIFootballController::AIFootballController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme)
    : AIOpponent(car, cars, theme) {}

// Called from Sample once per period with the distance summed over it. Six periods in a row below
// 35 units report the car out of bounds, in FootballKoth only; one period at 35 or more starts the
// count again.
void AIFootballController::EvaluateMovement(float moved) {
    if (moved < StuckDistance) {
        ++didNotMoveCount;
        if (didNotMoveCount >= StuckEvaluationsToRespawn && MatchView::Current().GameMode() == GameMode::FootballKoth)
            if (CarBehavior* car = myCarBehaviour.Get()) MatchView::Current().CarOutOfBounds(*car);
    } else {
        didNotMoveCount = 0;
    }
    // A turn-round lasts one period. If the car moved 5 units, the flag is set and the drive
    // reversed; the next evaluation asks for a jump and clears the flag, however far the car got
    // meanwhile.
    if (invertMovementDirection) {
        RequestJump();
        invertMovementDirection = false;
    } else if (moved < BarelyMoved) {
        invertMovementDirection = true;
    }
}

// Returns true when result is the final answer for this call. Decide returns it directly, so
// neither the target, the take-down nor the inversion applies to it.
bool AIFootballController::AroundTheRim(Vec2 h, float& result) {
    if (MatchView::Current().ArenaId() != RimArena || std::abs(h.x) <= RimX) return false;
    const int carId = myCarBehaviour ? myCarBehaviour->id : 0;
    const bool climber = carId == 6 || carId == 3;
    if (!climber) {
        result = h.x < -RimX ? 1.f : -1.f;
        return true;
    }
    // Cars 6 and 3 get one jump with a drive of 1, then follow the usual rules until Sample clears
    // wentAround at its next evaluation.
    if (wentAround) return false;
    wentAround = true;
    RequestJump();
    result = 1;
    return true;
}

// Before the launch, or without a ball, the target starts as the car's own head. That always meets
// the wrong-side test below, so the car looks for a sudden-death ball or its goal.
Vec2 AIFootballController::Target(Vec2 h) const {
    MatchView& match = MatchView::Current();
    const std::optional<Vec2> ball = Ball();
    Vec2 t = match.BallLaunched() && ball ? *ball : h;
    // The margin makes the car go well past the ball before pushing. With the ball at x 100, a
    // head at 120 still counts as on the wrong side, while one at 140 drives at the ball.
    if (h.x <= t.x + WrongSideMargin) t = HomeOrSuddenDeathBall(h, t, SuddenDeathBalls(), OwnGoal());
    // With no one to chase, the ball stays the target.
    if (IsChaseArena(match.ArenaId()))
        if (std::optional<Vec2> opponent = FirstOpponentHead()) t = *opponent;
    return t;
}

float AIFootballController::Decide() {
    Sample();
    // This has to follow Sample, which may just have set the flag. Cleared on each call, it never
    // reverses the drive in this arena and never leads to the jump that ends a turn-round.
    if (MatchView::Current().ArenaId() == 320) invertMovementDirection = false;
    AdvancePwm();
    const Vec2 h = HeadPosition();
    if (float rim = 0; AroundTheRim(h, rim)) return rim;
    const Vec2 t = Target(h);
    const float r = BodyRotation();
    const float f = flippingAngle;
    if (TakeDownDue()) return Inverted(RunningTakeDown());
    // Only the tilt that this drive direction would have to fight is limited: driving with 1 needs
    // a rotation of at least -80 degrees, driving with -1 at most 80.
    if (h.x > t.x && r >= -f && Grounded()) {
        // Jumps at a ball 40 to 90 units above the head and less than 100 to the side; a lower one
        // can be pushed from the ground.
        if (t.y > h.y + 40 && t.y < h.y + 90 && std::abs(h.x - t.x) < 100) RequestJump();
        return Inverted(1);
    }
    if (h.x <= t.x && r <= f && Grounded()) {
        if (std::abs(t.x - h.x) < 20 && std::abs(BodySpeedX()) > 20) RequestJump();
        return Inverted(-1);
    }
    // The fallback in the air or when tipped too far. TiltDetection overwrites the 1 only from 90
    // degrees of tilt on, so a car at 85 degrees keeps it.
    float result = 1;
    TiltDetection(result);
    return Inverted(result);
}

AIAmericanFootballController::AIAmericanFootballController(CarBehavior& car, const std::vector<CarBehavior*>& cars,
                                                           LevelTheme theme)
    : AIOpponent(car, cars, theme) {
    minAIDifficulty = 15;
}

float AIAmericanFootballController::Decide() {
    Sample();
    AdvancePwm();
    MatchView& match = MatchView::Current();
    if (!match.BallLaunched()) {
        // Counts the calls made before the launch. The first 120 answer 0 and later ones 1, so the
        // car starts rolling even if the ball has not been fired yet.
        ++startMovingCounter;
        return startMovingCounter <= StartWaitCalls ? 0.f : 1.f;
    }
    const Vec2 h = HeadPosition();
    if (match.ArenaId() == RimArena && std::abs(h.x) > RimX) {
        const int carId = myCarBehaviour ? myCarBehaviour->id : 0;
        if (carId != 6 && carId != 3) return h.x < -RimX ? 1.f : -1.f;
        if (!wentAround) {
            wentAround = true;
            return 1;
        }
    }
    Vec2 t = Ball().value_or(h);
    // Unlike the football rules there is no margin here: the car pushes as soon as its head is
    // right of the ball. Without a ball the target equals the head, which also leads here.
    if (h.x <= t.x) t = HomeOrSuddenDeathBall(h, t, SuddenDeathBalls(), OwnGoal());
    // Jumps only when already rolling left into a ball that is within 30 units across and 50 in
    // height.
    if (h.x > t.x && std::abs(h.x - t.x) < 30 && std::abs(h.y - t.y) < 50 && BodySpeedX() < 0)
        RequestJump();
    const float r = BodyRotation();
    if (TakeDownDue()) return Inverted(RunningTakeDown());
    if (h.x > t.x && r >= -flippingAngle && Grounded()) return Inverted(1);
    if (h.x <= t.x && r <= flippingAngle && Grounded()) return Inverted(-1);
    float result = 1;
    TiltDetection(result);
    return Inverted(result);
}

AIGolfController::AIGolfController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme)
    : AIOpponent(car, cars, theme) {}

float AIGolfController::Decide() {
    // Returns before Sample, so the movement sampler stands still while the car or its head is
    // gone.
    if (!myCarBehaviour || !myHead) return 0;
    Sample();
    AdvancePwm();
    const Vec2 h = HeadPosition();
    const std::optional<Vec2> o = FirstOpponentHead();
    const std::optional<Vec2> b = Ball();
    const int k = BallLastTouchedPlayer();
    Vec2 t{10000, 10000};
    // Goes for the other car when it is to the right and player 1 did not touch the ball last, or
    // when it is to the left, the ball is to the right and player 2 touched last.
    if (o && ((o->x > h.x && k != 1) || (b && b->x > h.x && o->x < h.x && k == 2))) {
        t = *o;
    } else {
        float nearest = (t - h).Length();
        auto consider = [&](Vec2 ball) {
            if (const float d = (ball - h).Length(); d < nearest) {
                nearest = d;
                t = ball;
            }
        };
        if (b) consider(*b);
        for (Vec2 ball : SuddenDeathBalls()) consider(ball);
    }
    const float r = BodyRotation();
    if (TakeDownDue()) return Inverted(RunningTakeDown());
    // Tested before the drive and also on the ground, so a car tilted by 90 degrees or more is
    // pushed back whatever its target.
    if (float tilt = 0; TiltDetection(tilt)) return Inverted(tilt);
    if (h.x > t.x && r >= -flippingAngle && Grounded()) return Inverted(1);
    if (h.x <= t.x && r <= flippingAngle && Grounded()) {
        if (std::abs(t.x - h.x) < 20 && std::abs(BodySpeedX()) > 20) RequestJump();
        return Inverted(-1);
    }
    return Inverted(1);
}

}  // namespace kelto
