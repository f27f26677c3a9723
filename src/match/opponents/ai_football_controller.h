#pragma once
#include "match/opponents/ai_opponent.h"

namespace kelto {

/// The football opponent, also for every theme without one of its own: it drives round to the far side of the ball
/// and pushes it towards the blue goal; before the cannon fires, and when it is on the wrong side, it heads home.
class AIFootballController final : public AIOpponent {
public:
    AIFootballController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme);

private:
    float Decide() override;
    void EvaluateMovement(float moved) override;
    /// The car far out at either side of arena 110; none to go on with the usual rules.
    bool AroundTheRim(Vec2 h, float& result);
    Vec2 Target(Vec2 h) const;

    int didNotMoveCount = 0;
};

/// The American-football opponent: it waits for the kick-off, then pushes the ball from its far side.
class AIAmericanFootballController final : public AIOpponent {
public:
    AIAmericanFootballController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme);

private:
    float Decide() override;
    int startMovingCounter = 0;
};

/// The golf opponent: it goes for the nearest ball, or for the other car when that one has the ball to play.
class AIGolfController final : public AIOpponent {
public:
    AIGolfController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme);

private:
    float Decide() override;
};

}  // namespace kelto
