#pragma once
#include "ballgames/balls/football.h"

namespace kelto {

class SpriteRenderer;

/// A ball that burns down from its launch: it lives 8 to 14 s, runs from its bright start colour towards red, then
/// blows up and is gone. Until then it plays like any ball.
class SuddenDeathBall : public Football {
public:
    using DescribedBase = Football;
    static void Describe(Type<SuddenDeathBall>& type);
    void OnLaunchBall() override;
    void SetSortingOrder(int order) override;
    /// Starts the countdown with `seconds`, silently.
    void DeathAfterTime(float seconds);
    float SecondsLeft() const { return SuddenDeathTimer; }

private:
    Routine Countdown();
    void SetColours(float f);

    float SuddenDeathTimer = 0;  // seconds left
    float MaxTimer = 0;
    Ref<SpriteRenderer> ChildRenderer;
    RoutineHandle _countdown;
};

}  // namespace kelto
