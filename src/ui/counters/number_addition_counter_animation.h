#pragma once
#include "core/game/coin_gain_counter.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class Text;

/// A text that counts up to the player's coins from a given amount below them, in 40 steps over 2 s.
class NumberAdditionCounterAnimation : public Component, public CoinGainCounter {
public:
    static void Describe(Type<NumberAdditionCounterAnimation>& type);

    static constexpr int Steps = 40;
    static constexpr float StepTime = 0.05f;  // game seconds

    /// Shows the coins less `number`, then counts `number` up. `animate` changes nothing.
    void PlayAnimation(int number, bool animate = true);
    void CountUpGain(int coins) override { PlayAnimation(coins, true); }

    Ref<Text> text;

private:
    Routine CountUp(int number);
    void Show(int value);

    float time = 0;  // count-up seconds left
    int tempValue = 0;
};

}  // namespace kelto
