#pragma once
#include "match/opponents/ai_opponent.h"

namespace kelto {

/// The basketball opponent, on street courts too: it waits a moment after the cannon fires (or, three times in
/// ten, first reverses for 4 s), then drives straight at the nearest ball and jumps at one hanging just above it.
class AIBasketballController final : public AIOpponent {
public:
    AIBasketballController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme);
    /// The same with the reverse start decided by the caller rather than by the draw.
    AIBasketballController(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme,
                           bool reverseOnStart);

    bool ReversesOnStart() const { return reverseOnStart; }

private:
    float Decide() override;

    bool reverseOnStart = false;
    float waitTimer = 0, reverseTimer = 0;  // seconds, counted in physics steps a call
};

}  // namespace kelto
