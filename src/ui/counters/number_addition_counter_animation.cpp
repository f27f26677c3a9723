/*
 * Counts a text up to the coin balance: `PlayAnimation` starts it `number` below, `CountUp` adds
 * equal steps to `tempValue`, and the final value is read afresh from the profile.
 */
#include "ui/counters/number_addition_counter_animation.h"

#include <string>

#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "ui/counters/counter_profile.h"

namespace kelto {

KELTO_COMPONENT(NumberAdditionCounterAnimation);

namespace {
int Coins() {
    return CounterProfile::coins ? CounterProfile::coins() : 0;
}
}  // namespace

void NumberAdditionCounterAnimation::Describe(Type<NumberAdditionCounterAnimation>& type) {
    type.Field("text", &NumberAdditionCounterAnimation::text, Required);
}

void NumberAdditionCounterAnimation::Show(int value) {
    if (Text* shown = text.Get()) shown->text = std::to_string(value);
}

void NumberAdditionCounterAnimation::PlayAnimation(int number, bool) {
    tempValue = Coins() - number;
    Show(tempValue);
    Start(CountUp(number));
}

// Whole steps only; the last line covers the remainder of the division.
Routine NumberAdditionCounterAnimation::CountUp(int number) {
    time = Steps * StepTime;
    // For 130 coins the step is 3, so the loop adds 120 and the last 10 appear at once; below 40
    // the step is 0 and the text stands still until the end.
    const int increment = number / Steps;
    for (int step = 0; step < Steps; ++step) {
        co_await Seconds(StepTime);
        time -= StepTime;
        tempValue += increment;
        Show(tempValue);
    }
    Show(Coins());
}

}  // namespace kelto
