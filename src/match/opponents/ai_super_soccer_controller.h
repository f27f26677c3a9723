#pragma once
#include "match/opponents/ai_opponent.h"

namespace kelto {

/// The super-soccer opponent. It sorts the balls and cars into those in front of the car and those behind it,
/// goes for a ball (the one behind only when the one in front is more than five times as far) or, with no ball in
/// play, for a point before its own goal; it blurs its target by its skill value (larger is weaker), rights itself
/// in the air and rocket-jumps at a target above it. It plays either side as it stands: +1 rolls towards smaller x.
class AISuperSoccerController final : public AIOpponent {
public:
    enum class AITarget { Self = 0, Enemy = 1, EnemyGoal = 2, OwnGoal = 3, BallBack = 4, BallFront = 5 };
    enum class AIRelativeTargetDirection { Back = 0, Front = 1 };
    enum class AIMovementDirection { Forward = 0, Backward = 1 };
    enum class AIRelativeSpeed { Stopped = 20, Slow = 75, Intermediate = 150, Fast = 250 };

    AISuperSoccerController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme);

    bool ControlsOn() const override { return aiOn; }
    void SetControlsOn(bool on) override { aiOn = on; }
    /// 1 when a jump is asked for and the quarter-second cool-down is over; the request waits otherwise.
    float GetJump(GameUI* ui) override;
    AITarget CurrentAITarget() const { return currentTarget; }
    bool ReachedTarget() const { return reachedTarget; }
    bool JumpRequested() const { return jump; }
    float MaxAiJumpDistance() const { return maxAiJumpDistance; }
    int Skill() const { return AISkill; }
    float FlippingTolerance() const { return flippingTolerance; }

    /// The signed distance of an item: -d behind and nearer than the best behind, +d in front and nearer than the
    /// best in front, else 0, or negative infinity for an item beyond either goal.
    float SetItemDistance(Vec3 item, float nearestBehind, float nearestInFront) const;
    static bool IsALotCloser(float a, float b) { return b / a > 5; }
    /// -1 towards a target at larger x than the head, +1 towards smaller, 0 level; a jump is viable at a target
    /// above the head within the jump range.
    float GetSimplyfiedControl(Vec3 target, float distance, int player, bool& jumpViability) const;

private:
    float Decide() override;
    /// Records an item that `SetItemDistance` places in front or behind.
    void Consider(Vec3 item, Vec3& behind, float& behindDistance, Vec3& inFront, float& inFrontDistance) const;
    bool Player1() const;

    AITarget currentTarget = AITarget::OwnGoal, lastTarget = AITarget::OwnGoal;
    AIRelativeTargetDirection targetRelativeDirection = AIRelativeTargetDirection::Back;
    float stuckTime = 0;
    bool aiOn = false;
    float lastControl = 0;
    uint32_t finalMask = 0;
    Vec3 selfPosition, closestOpponentInFront, closestOpponentBehind, opponentGoal, selfGoal, closestBallInFront,
        closestBallBehind;
    float distanceToClosestBallInFront = 0, distanceToClosestBallBehind = 0, distanceToClosestOpponentInFront = 0,
          distanceToClosestOpponentBehind = 0;
    bool jumpViability = false;
    bool doNotJump = false;
    bool reachedTarget = false;
    float maxAiJumpDistance = 100;  // units
    float xVelocity = 0, yVelocity = 0;
    int AISkill = -1;  // -1 until read from the profile
    AIRelativeSpeed currentXSpeed = AIRelativeSpeed::Stopped, currentYSpeed = AIRelativeSpeed::Stopped;
    AIMovementDirection currentMovementDirection = AIMovementDirection::Forward;
    float jumpCD = -1;  // seconds of jump cool-down left
};

}  // namespace kelto
