#pragma once
#include "match/opponents/ai_opponent.h"

namespace kelto {

/// The volleyball opponent plays the right half (x of 20 and more). While the ball is on its half it drives to
/// where the ball will come down to its height, braking near the spot; otherwise it waits at x = 200. It jumps at
/// a ball dropping just in front of its head, and whenever it has strayed past the net.
class AIVolleyballController final : public AIOpponent {
public:
    AIVolleyballController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme);

    /// 1 for a pending jump once the half-second cool-down is over; a request made during it is dropped.
    float GetJump(GameUI* ui) override;
    /// Where a ball at `ball` moving at `velocity` comes down to the height of `at`, under gravity `gravityY`,
    /// pushed `offset` further on and never nearer the net than `offset` + 30.
    static Vec2 PredictLanding(Vec2 ball, Vec2 velocity, float gravityY, float offset, Vec2 at);
    bool FollowingBall() const { return followingBall; }

private:
    float Decide() override;

    float jumpTimer = 0;   // seconds until the next jump may be asked for
    int ignoreInputs = 0;  // calls still to answer with 0 after a stall
    bool followingBall = false;
};

}  // namespace kelto
