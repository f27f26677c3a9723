/*
 * Checks that an event button wears its event art only between two dates, and how the Halloween
 * countdown is worded. A button test sets a simulated clock, builds the button from one YAML text
 * on a new stage and calls Init, which reads the clock, so the date has to be set first. The dates
 * are those of the YAML unless ThemeDateDelegates supplies others before Init.
 */
#include "ui/themes/themed_button.h"

#include <gtest/gtest.h>

#include "core/remote/event_dates.h"
#include "engine/ui/image.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

// Pumpkin starts hidden and Teaser starts shown, so a change in either is the button's doing.
constexpr const char* KothButton = R"(
Canvas: {}
children:
  Koth:
    RectTransform: {sizeDelta: [60, 30]}
    Image: {sprite: ui/button_gold}
    MultiImageButton:
      otherImagesToSwap: [{image: Koth, normalSprite: ui/button_gold, pressedSprite: ui/button_gold_pressed}]
    ThemedButton:
      Button: Koth
      ThemedButtonUp: ui/button_orange
      ThemedButtonDown: ui/button_orange_pressed
      FirstDay: {Year: 2026, Month: 11, Day: 20}
      LastDay: {Year: 2026, Month: 11, Day: 22}
      EnableObjectsDuringEvent: [Koth/Pumpkin]
      DisableAfterEvent: [Koth/Teaser]
    children:
      Pumpkin: {active: false}
      Teaser: {}
)";

// The parse result is dereferenced unchecked, so the text must be a valid date and time.
void SetClock(const char* date) {
    Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime(date)));
}

TEST(ThemedButton, TheHalloweenSourcesPutTheEventArtOnFromThe28thToThe30th) {
    for (auto [date, on] : {std::pair{"2026-10-27T23:00:00", false}, {"2026-10-28T00:30:00", true},
                            {"2026-10-30T23:59:00", true}, {"2026-10-31T00:01:00", false}}) {
        SetClock(date);
        UiStage stage;
        SceneObject& koth = *stage.Build(KothButton).Find("Koth");
        auto* button = koth.Get<ThemedButton>();
        // These dates replace the November ones in the YAML, with which each of the October rows
        // would be off.
        button->ThemeDateDelegates(EventDates::HalloweenStartsOn, EventDates::HalloweenEndsOn);
        button->Init();
        stage.Frame();
        EXPECT_EQ(button->EventIsOn(), on) << date;
        EXPECT_EQ(koth.Get<UiImage>()->sprite, on ? "ui/button_orange" : "ui/button_gold") << date;
        EXPECT_EQ(koth.Find("Pumpkin")->ActiveSelf(), on) << date;
    }
}

TEST(ThemedButton, TheArtComesOffWhenTheEventEndsAndTheTeaseHidesItsObjectsEarly) {
    struct Case {
        const char* date;
        int teaseDays;
        bool teaserShown;
    };
    // The fixed event runs from 20 to 22 November.
    for (auto [date, teaseDays, teaserShown] : {Case{"2026-11-10T12:00:00", 5, false}, {"2026-11-17T12:00:00", 5, true},
                                                {"2026-11-21T12:00:00", 0, true}}) {
        SetClock(date);
        UiStage stage;
        SceneObject& koth = *stage.Build(KothButton).Find("Koth");
        auto* button = koth.Get<ThemedButton>();
        // On 10 November at noon the start is 9.5 days away, more than the 5 tease days, so the
        // teaser is hidden; on 17 November it is 2.5 days away and the teaser stays.
        button->TeaseEventDaysBefore = teaseDays;
        button->Init();
        EXPECT_EQ(koth.Find("Teaser")->ActiveSelf(), teaserShown) << date;
    }
    // The last day counts to its end, so at 23:00 the event is still on.
    SetClock("2026-11-22T23:00:00");
    UiStage stage;
    SceneObject& koth = *stage.Build(KothButton).Find("Koth");
    auto* button = koth.Get<ThemedButton>();
    button->Init();
    ASSERT_TRUE(button->EventIsOn());
    // Only the clock moves and one frame runs: the button must notice the end by itself, without a
    // second Init.
    SetClock("2026-11-23T00:10:00");
    stage.Frame();
    EXPECT_FALSE(button->EventIsOn());
    EXPECT_EQ(koth.Get<UiImage>()->sprite, "ui/button_gold");
    EXPECT_FALSE(koth.Find("Pumpkin")->ActiveSelf());
}

TEST(HalloweenTimer, CountsDaysThenHoursThenTheLastHour) {
    constexpr DateTicks Minute = 60 * TicksPerSecond;
    // Parts are rounded up: 36 hours are 1.5 days and read as 2 days, 90 minutes read as 2 hours.
    // The text never falls below 1 hour, even 600 minutes past the end.
    for (auto [minutes, text] : {std::pair{36 * 60, "2 days"}, {90, "2 hours"}, {30, "1 hour"}, {-600, "1 hour"}})
        EXPECT_EQ(HalloweenTimer::TextFor(minutes * Minute), text) << minutes;
}

}  // namespace
}  // namespace kelto
