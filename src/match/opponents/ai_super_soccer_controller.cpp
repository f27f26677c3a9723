/*
 * Each call to Decide rebuilds its picture of the field, picks a target, blurs it by the skill
 * number and turns it into a drive and possibly a jump request. Positions are read unmirrored, and
 * the player number decides which goal is its own and which way is forward. After the plain
 * steering come air attitude, the jump decision, arrival and the stuck check, in that order, and
 * later steps may replace what earlier ones decided. GetJump hands over the request, limited by a
 * cool-down that only Decide counts down.
 */
#include "match/opponents/ai_super_soccer_controller.h"

#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"

namespace kelto {

namespace {
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float JumpCoolDown = 0.25f;  // seconds between two jumps handed to the car
constexpr float GoalStandOff = 100;    // units before the own goal where the car waits for a ball
constexpr float BallOffset = 10;       // units: the car aims a little behind and below a ball's centre
constexpr float ALotFarther = 5;
constexpr float JumpRay = 300;
constexpr float ArrivedWithin = 10, SettleWithin = 100;  // units
constexpr float AttitudeTolerance = 20;                  // degrees
constexpr float NoseUp = 40, NoseDown = 320;             // degrees of air attitude, by side and target

AISuperSoccerController::AIRelativeSpeed SpeedClass(float speed) {
    using S = AISuperSoccerController::AIRelativeSpeed;
    const float s = std::abs(speed);
    // The limits belong to the faster class: a speed of exactly 20 is Slow and 150 is Fast. The
    // sign is dropped first.
    return s < 20 ? S::Stopped : s < 75 ? S::Slow : s < 150 ? S::Intermediate : S::Fast;
}

Vec3 To3(Vec2 v) {
    return {v.x, v.y, 0};
}
}  // namespace

AISuperSoccerController::AISuperSoccerController(CarBehavior& car, const std::vector<CarBehavior*>& cars,
                                                 LevelTheme theme)
    : AIOpponent(car, cars, theme) {
    flippingAngle = 60;
    flippingTolerance = 0;
    // Layers the jump ray sees; one the arenas do not name adds nothing.
    for (const char* name : {"Level", "Football"})
        if (const int layer = Physics2D::LayerFromName(name); layer >= 0) finalMask |= 1u << (layer % 32);
}

bool AISuperSoccerController::Player1() const {
    const CarBehavior* car = myCarBehaviour.Get();
    // Without a live car the answer is player 1, so callers need no null check.
    return !car || car->GetPlayer() == 1;
}

float AISuperSoccerController::GetJump(GameUI*) {
    // A request made during the cool-down is kept rather than dropped, and is handed over once the
    // time has run out unless Decide withdraws it first.
    if (jump && jumpCD <= 0) {
        jump = false;
        jumpCD = JumpCoolDown;
        return 1;
    }
    return 0;
}

// The sign of the answer tells the side: a nearest item 50 units behind gives -50, one 50 units
// ahead gives 50. Behind means smaller x for player 1 and larger x for player 2.
float AISuperSoccerController::SetItemDistance(Vec3 item, float nearestBehind, float nearestInFront) const {
    const float d = Distance(selfPosition, item);
    const bool p1 = Player1();
    const bool outside = p1 ? (item.x > opponentGoal.x || item.x < selfGoal.x)
                            : (item.x < opponentGoal.x || item.x > selfGoal.x);
    const float fallback = outside ? -Inf : 0;
    const bool behind = p1 ? item.x < selfPosition.x : item.x > selfPosition.x;
    if (behind) return d < nearestBehind ? -d : fallback;
    return d < nearestInFront ? d : fallback;
}

void AISuperSoccerController::Consider(Vec3 item, Vec3& behind, float& behindDistance, Vec3& inFront,
                                       float& inFrontDistance) const {
    // A distance of -1 means nothing found yet and is passed as infinity, so the first item on a
    // side is taken at whatever distance it lies.
    const float l = SetItemDistance(item, behindDistance <= 0 ? Inf : behindDistance,
                                    inFrontDistance <= 0 ? Inf : inFrontDistance);
    // This test has to come before the sign test: minus infinity is negative too and would be
    // stored as an item behind at infinite distance.
    if (l == -Inf) return;
    if (l < 0) {
        behind = item;
        behindDistance = -l;
    } else {
        inFront = item;
        inFrontDistance = l;
    }
}

float AISuperSoccerController::GetSimplyfiedControl(Vec3 target, float distance, int, bool& viability) const {
    const Vec2 k = myHead ? myHead->Position() : (myBody ? myBody->Position() : Vec2{});
    // Judged by the height of the head and the distance passed in, which the caller has already
    // blurred. The steering below looks at x alone.
    viability = target.y > k.y && distance < maxAiJumpDistance;
    if (target.x > k.x) return -1;
    if (target.x < k.x) return 1;
    return 0;
}

float AISuperSoccerController::Decide() {
    if (!aiOn) return 0;
    const float step = Time::FixedDelta();
    jumpCD -= step;
    MatchView& match = MatchView::Current();
    // A negative skill means not read yet, so the difficulty is fetched on the first active call.
    // The jump distance shrinks with it but not below 50: skill 30 gives 70, skill 80 gives 50.
    if (AISkill < 0) {
        AISkill = match.AIDifficultyTournament();
        maxAiJumpDistance = std::max(100.f - static_cast<float>(AISkill), 50.f);
    }
    const bool p1 = Player1();
    Rigidbody2D* body = myBody.Get();
    const Vec2 v = body ? body->Velocity() : Vec2{};
    // Forward is towards larger x for player 1 and smaller x for player 2. At a standstill player
    // 2 counts as moving forward and player 1 as moving backward.
    currentMovementDirection = p1 == (v.x > 0) ? AIMovementDirection::Forward : AIMovementDirection::Backward;
    currentXSpeed = SpeedClass(v.x);
    currentYSpeed = SpeedClass(v.y);
    xVelocity = v.x;
    yVelocity = v.y;

    // Only the distances are reset. The stored positions keep values from earlier calls and mean
    // something only while their distance is positive.
    distanceToClosestBallInFront = distanceToClosestBallBehind = -1;
    distanceToClosestOpponentInFront = distanceToClosestOpponentBehind = -1;
    selfPosition = body ? To3(body->Position()) : Vec3{};
    // The goals first: they mark the field's ends for everything scanned below.
    const Vec3 red = To3(match.RedGoalPosition().value_or(Vec2{})), blue = To3(match.BlueGoalPosition().value_or(Vec2{}));
    opponentGoal = p1 ? red : blue;
    selfGoal = p1 ? blue : red;
    for (const Ref<CarBehavior>& opponent : Opponents())
        if (CarBehavior* car = opponent.Get())
            if (Rigidbody2D* theirs = car->Body())
                Consider(To3(theirs->Position()), closestOpponentBehind, distanceToClosestOpponentBehind,
                         closestOpponentInFront, distanceToClosestOpponentInFront);
    // Sudden-death balls and the match ball compete for the same two places, the nearest behind
    // and the nearest in front.
    for (Vec2 ball : match.SuddenDeathBalls())
        Consider(To3(ball), closestBallBehind, distanceToClosestBallBehind, closestBallInFront,
                 distanceToClosestBallInFront);
    if (match.BallLaunched())
        if (const std::optional<Vec2> ball = match.BallPosition())
            Consider(To3(*ball), closestBallBehind, distanceToClosestBallBehind, closestBallInFront,
                     distanceToClosestBallInFront);

    const float f = distanceToClosestBallInFront, b = distanceToClosestBallBehind;
    if (f < 0 && b < 0)
        currentTarget = AITarget::OwnGoal;
    else if (f > 0 && b > 0)
        currentTarget = f / b > ALotFarther ? AITarget::BallBack : AITarget::BallFront;
    else
        currentTarget = f > 0 ? AITarget::BallFront : AITarget::BallBack;

    const float side = p1 ? 1.f : -1.f;
    Vec3 target;
    float e = 0;
    switch (currentTarget) {
        case AITarget::OwnGoal:
            // The point lies on the field side of the goal: for player 1 a goal at x -400 gives
            // -300, for player 2 one at 400 gives 300. Only the distance along x counts, so height
            // does not delay arrival.
            target = {selfGoal.x + GoalStandOff * side, selfGoal.y, selfGoal.z};
            e = std::abs(selfPosition.x - target.x);
            doNotJump = true;
            targetRelativeDirection = AIRelativeTargetDirection::Back;
            break;
        case AITarget::BallBack:
            // The offset puts the aim on the car's side of the ball: player 1 at x 200 with a ball
            // behind at 100 aims at 110.
            target = {closestBallBehind.x + BallOffset * side, closestBallBehind.y - BallOffset, closestBallBehind.z};
            e = Distance(selfPosition, target);
            doNotJump = false;
            targetRelativeDirection = AIRelativeTargetDirection::Back;
            break;
        case AITarget::BallFront:
            target = {closestBallInFront.x - BallOffset * side, closestBallInFront.y - BallOffset,
                      closestBallInFront.z};
            e = Distance(selfPosition, target);
            doNotJump = false;
            targetRelativeDirection = AIRelativeTargetDirection::Front;
            break;
        case AITarget::Self:
            target = selfPosition;
            e = -1;
            doNotJump = true;
            targetRelativeDirection = AIRelativeTargetDirection::Back;
            break;
        case AITarget::Enemy:
            target = distanceToClosestOpponentBehind > 0 ? closestOpponentBehind : closestOpponentInFront;
            e = -1;
            doNotJump = true;
            break;
        case AITarget::EnemyGoal:
            target = opponentGoal;
            e = -1;
            doNotJump = true;
            targetRelativeDirection = AIRelativeTargetDirection::Front;
            break;
    }

    // The blur: the weaker the opponent, the farther it misjudges its target.
    float o = static_cast<float>(Random::Range(0, 5) * AISkill);
    // Separate draws choose the sign and whether x and y are shifted, but the distance always
    // takes the error. A negative error can push it below zero, which then counts as arrived.
    if (Random::Range(0, 2) == 1) o = -o;
    if (Random::Range(0, 2) == 1) target.x += o;
    if (Random::Range(0, 2) == 1) target.y += o;
    e += o;

    float result = GetSimplyfiedControl(target, e, p1 ? 1 : 2, jumpViability);

    CarBehavior* car = myCarBehaviour.Get();
    // With at most one tyre down, attitude matters more than the target, so the steering just
    // computed may be replaced.
    if (car && body && car->TyresOnGround() <= 1) {
        flippingTolerance = AttitudeTolerance;
        const float rotation = body->Rotation();
        // Brings the rotation into 0 to 360 whatever its sign or number of turns: -30 becomes 330.
        const float a = 360 * (rotation / 360 - std::floor(rotation / 360));
        float m = 0;
        if (car->TyresOnGround() == 0) {
            const bool front = targetRelativeDirection == AIRelativeTargetDirection::Front;
            m = p1 == front ? NoseDown : NoseUp;
        }
        // n is the turn needed with rising angle and p the one with falling angle. For a wanted
        // 320 and an actual 30 they are 290 and 70, so the car takes the shorter way with 1.
        // Within 20 degrees the steering stays as it was.
        const float n = m - a + (m < a ? 360.f : 0.f);
        const float p = a - m + (m >= a ? 360.f : 0.f);
        if (std::min(n, p) > AttitudeTolerance) result = n < p ? -1.f : 1.f;
    }

    if (jumpViability && !doNotJump) {
        // A deliberate miss that grows with the number: skill 10 skips the jump on about 20 calls
        // in 1000.
        if (Random::Range(0, 1000) < AISkill + 10) {
            jump = false;
        } else if (myCarBehaviour && myCarBehaviour->JumpCharges() >= 1) {
            // Looks from the body towards the blurred target. The jump is made when the ray meets
            // nothing within its length or meets the ball first; anything else in the way, such as
            // the level, withdraws the request.
            const Vec2 from = selfPosition.XY();
            const Vec2 towards = Vec2{target.x, target.y} - from;
            const std::optional<RaycastHit2D> hit = Physics2D::Raycast(from, towards, JumpRay, finalMask);
            const Collider* first = hit ? hit->collider.Get() : nullptr;
            jump = !hit || (first && first->HasTag("Football"));
        }
    }
    lastControl = result;

    // A ball moves, so arrival at one is questioned on every call, while arrival at the goal point
    // lasts until the target changes. From skill 10 on the draw always succeeds.
    if (currentTarget != lastTarget || currentTarget == AITarget::BallBack || currentTarget == AITarget::BallFront)
        if (Random::Range(0, 10) < AISkill) reachedTarget = false;

    // Arrival needs less than 10 units, but once arrived the car keeps settling up to 100, so
    // small drifts do not start it driving again.
    if (e < ArrivedWithin && !reachedTarget) {
        if (Random::Range(0, 10) < AISkill) {
            reachedTarget = true;
            stuckTime = 0;
            lastTarget = currentTarget;
            return result;
        }
    } else if (e < SettleWithin && reachedTarget && Random::Range(0, 10) < AISkill) {
        // Settling at the target: stop, or brake a fast car against its motion.
        result = currentXSpeed != AIRelativeSpeed::Fast
                     ? 0.f
                     : (currentMovementDirection == AIMovementDirection::Forward ? 1.f : -1.f);
    }
    // A car that has arrived is meant to stand still, so it must not reach the stuck check below.
    if (reachedTarget) {
        stuckTime = 0;
        lastTarget = currentTarget;
        return result;
    }

    if (std::abs(xVelocity) < 20) {
        stuckTime += step;
        // Integer division makes the patience grow in whole seconds: skill 25 waits 2.5 s. Below a
        // speed of 20 this replaces the jump decision made above, and once the time is up it asks
        // again on each call until the car moves.
        jump = stuckTime > static_cast<float>(AISkill / 10) + 0.5f;
    } else {
        stuckTime = 0;
    }
    // Stored on the other exits as well, so the next call can tell whether the target has changed.
    lastTarget = currentTarget;
    return result;
}

}  // namespace kelto
