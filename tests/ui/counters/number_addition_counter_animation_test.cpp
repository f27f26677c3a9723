/*
 * Plays the coin label's count-up and checks its first text, its first step, the last text before
 * the end and the final balance. The label starts at the balance less the added number and climbs
 * by the whole fortieth of that number.
 */
#include "ui/counters/number_addition_counter_animation.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "support/ui_stage.h"
#include "ui/counters/counter_profile.h"

namespace kelto {
namespace {

TEST(NumberAdditionCounterAnimation, CountsUpToTheCoinsInFortyStepsAndEndsOnThem) {
    struct Case {
        int coins, number;
        const char* first;
        const char* beforeLast;  // after 39 steps: the 40th step and the closing line come together
    };
    // 405 / 40 is 10 in whole numbers, so 595 climbs to 985 in 39 steps; the 40th makes 995, and
    // the closing line sets 1000 in the same frame.
    for (const Case& c : {Case{1000, 400, "600", "990"}, Case{1000, 405, "595", "985"}}) {
        CounterProfile::coins = [coins = c.coins] { return coins; };
        UiStage stage;
        SceneObject& screen = stage.Build(R"(
Canvas: {}
children:
  Label:
    Text: {text: ""}
    NumberAdditionCounterAnimation: {text: Label}
)");
        Text& label = *screen.Find("Label")->Get<Text>();
        screen.Find("Label")->Get<NumberAdditionCounterAnimation>()->PlayAnimation(c.number);
        EXPECT_EQ(label.text, c.first);
        stage.Frame();
        stage.Frame();
        stage.Frame();
        stage.Frame();  // 0.067 s: one step of 0.05 s
        EXPECT_EQ(label.text, std::to_string(std::stoi(c.first) + c.number / 40));
        std::string beforeEnd;
        // Forty steps of 0.05 s take about 120 frames; the cap of 200 turns a count that never
        // ends into a failure, not a hang.
        for (int i = 0; i < 200 && label.text != std::to_string(c.coins); ++i) {
            beforeEnd = label.text;
            stage.Frame();
        }
        EXPECT_EQ(label.text, std::to_string(c.coins)) << c.number;
        EXPECT_EQ(beforeEnd, c.beforeLast) << "steps of the whole fortieth; the remainder comes at the end";
    }
    CounterProfile::coins = nullptr;
}

}  // namespace
}  // namespace kelto
