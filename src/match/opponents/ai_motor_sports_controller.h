#pragma once
#include "match/opponents/ai_opponent.h"

namespace kelto {

/// The race-track opponent: full throttle to the right on the ground; in the air it works the drive only to keep
/// the car level, and it jumps off a ramp at speed.
class AIMotorSportsController final : public AIOpponent {
public:
    AIMotorSportsController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme);
    /// Asked by the car; the next ramp jump clears it.
    void TryToJump() { tryToJump = true; }
    bool WantsToJump() const { return tryToJump; }

private:
    float Decide() override;

    bool tryToJump = false;
};

}  // namespace kelto
