/*
 * Checks calendar conversion, date parsing and the replaceable clock. Calendar tests turn dates
 * into ticks and back, both for known values and for a run of four centuries, and make sure that
 * impossible dates give no result. Clock tests advance a simulated clock by hand, then install one
 * behind the static calls in place of the machine's.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace kelto {
namespace {

using namespace std::chrono_literals;

TEST(Calendar, TicksRoundTripThroughKnownDates) {
    struct Case {
        CalendarTime time;
        DateTicks ticks;
    };
    // Ticks are 100 nanoseconds long and start at year 1, so ten million make a second and the 999
    // milliseconds in the third row add 9'990'000.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, 621'355'968'000'000'000},
        {{2000, 2, 29, 23, 59, 59, 999}, 630'874'655'999'990'000},
        {{2026, 6, 1, 12, 0, 0}, 639'159'120'000'000'000},
        {{9999, 12, 31, 23, 59, 59}, 3'155'378'975'990'000'000},
    };
    for (const auto& [time, ticks] : cases) {
        // The conversion yields an optional, so a date wrongly refused fails here as unequal.
        EXPECT_EQ(TicksFromCalendar(time), ticks) << FormatDateTime(ticks);
        EXPECT_EQ(CalendarFromTicks(ticks), time) << FormatDateTime(ticks);
    }
}

TEST(Calendar, EveryDayOfFourCenturiesFollowsTheLastOne) {
    // Four hundred years hold every kind of leap year once; each day must come exactly one day after the one before.
    DateTicks previous = *TicksFromCalendar({1899, 12, 31});
    for (int year = 1900; year < 2300; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const auto ticks = TicksFromCalendar({year, month, day});
                // Days such as 30 February give nothing and are skipped without moving the
                // previous day, so 1 March is compared with the last real day of February.
                if (!ticks) continue;
                ASSERT_EQ(*ticks - previous, TicksPerDay) << year << "-" << month << "-" << day;
                ASSERT_EQ(CalendarFromTicks(*ticks), (CalendarTime{year, month, day}));
                previous = *ticks;
            }
        }
    }
}

TEST(Calendar, RefusesDatesThatDoNotExist) {
    // 1900 is not a leap year, as a century must divide by 400; 2000 does and is accepted below.
    // Hour 24 and minute 60 lie one past their ranges.
    for (const CalendarTime& time :
         {CalendarTime{2023, 2, 29}, CalendarTime{1900, 2, 29}, CalendarTime{2026, 13, 1}, CalendarTime{0, 1, 1},
          CalendarTime{2026, 4, 31}, CalendarTime{2026, 1, 1, 24}, CalendarTime{2026, 1, 1, 0, 60}})
        EXPECT_FALSE(TicksFromCalendar(time)) << time.year << "-" << time.month << "-" << time.day << " " << time.hour;
    EXPECT_TRUE(TicksFromCalendar({2000, 2, 29}));
}

TEST(Calendar, ParsesTheDriversDateOption) {
    EXPECT_EQ(ParseDateTime("2026-06-01T12:00:00"), TicksFromCalendar({2026, 6, 1, 12}));
    EXPECT_EQ(ParseDateTime("2026-06-01 12:00:00"), TicksFromCalendar({2026, 6, 1, 12}));
    // Near misses: a missing time or seconds, a day that does not exist, a stray letter, a sign in
    // place of a digit and a trailing zone mark.
    for (const char* wrong : {"", "2026-06-01", "2026-06-01T12:00", "2026-02-30T12:00:00", "2026-06-01T12:00:0x",
                              "+026-06-01T12:00:00", "2026-06-01T12:00:00Z"})
        EXPECT_FALSE(ParseDateTime(wrong)) << wrong;
    EXPECT_EQ(FormatDateTime(*ParseDateTime("2026-06-01T12:34:56")), "2026-06-01T12:34:56");
}

TEST(SimulatedClock, MovesOnlyWhenAdvanced) {
    const DateTicks start = *ParseDateTime("2026-06-01T12:00:00");
    SimulatedClock clock(start, 5000);
    // Real time passes here, and the simulated clock must not notice.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(clock.UptimeMs(), 5000);

    // A minute of frames at 60 a second: nanosecond steps keep the sum exact.
    for (int frame = 0; frame < 3600; ++frame)
        clock.Advance(std::chrono::nanoseconds(1'000'000'000 / 60 + (frame % 3 != 0)));
    // A 60th of a second is 16'666'666 whole nanoseconds, with one more added in two frames of
    // three. Three frames make exactly 50 ms, and 3600 make 60 seconds.
    EXPECT_EQ(clock.UtcNow(), start + 60 * TicksPerSecond);
    EXPECT_EQ(clock.LocalNow(), clock.UtcNow());
    // The 5000 ms given at the start plus 60'000 advanced.
    EXPECT_EQ(clock.UptimeMs(), 65'000);
}

TEST(Clock, CanBeReplacedByASimulatedOne) {
    const int64_t before = Clock::UptimeMs();
    const DateTicks now = Clock::UtcNow();
    // Where the machine's clock is sane, it is past this game's first year.
    EXPECT_GT(now, *ParseDateTime("2024-01-01T00:00:00"));
    // No time zone is more than 14 hours from UTC, so 15 leaves room for the moment between the
    // two readings.
    EXPECT_LE(std::abs(Clock::LocalNow() - now), 15 * 3600 * TicksPerSecond);
    std::this_thread::sleep_for(30ms);
    // One less than the 30 slept, because both readings are whole milliseconds and may round the
    // difference down.
    EXPECT_GE(Clock::UptimeMs() - before, 29);

    // The static calls answer from this clock from here on, and ownership passes in with the
    // pointer.
    Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime("2030-01-01T00:00:00")));
    EXPECT_EQ(FormatDateTime(Clock::LocalNow()), "2030-01-01T00:00:00");
    // With no uptime given, a simulated clock starts from zero.
    EXPECT_EQ(Clock::UptimeMs(), 0);
}

}  // namespace
}  // namespace kelto
