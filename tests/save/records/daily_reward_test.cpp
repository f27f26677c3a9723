#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/clock.h"
#include "save/records/legacy_records.h"

namespace kelto {
namespace {

int64_t Midnight(int day) {
    return *TicksFromCalendar({2026, 3, day});
}

// Ten past the hour.
int64_t At(int day, int hour) {
    return *TicksFromCalendar({2026, 3, day, hour, 10, 0});
}

TEST(DailyReward, CountsDaysInARowAndStartsAgainAfterAMissedDay) {
    DailyReward record;
    struct Visit {
        int day, hour;
        bool due;
        int count;
    };
    // The 2nd twice (the second visit pays nothing), the 3rd just before midnight and the 4th just after, then the
    // 5th missed.
    for (auto [day, hour, due, count] : {Visit{2, 9, true, 1}, {2, 20, false, 1}, {3, 23, true, 2}, {4, 0, true, 3},
                                         {6, 12, true, 1}, {7, 8, true, 2}}) {
        EXPECT_EQ(record.CheckDay(At(day, hour)), due) << day << " " << hour;
        EXPECT_EQ(record.consecutiveDays, count) << day;
        EXPECT_EQ(record.nextRewardTime.ticks, Midnight(day + 1)) << day;
        EXPECT_EQ(record.previousRewardDate.ticks, Midnight(day)) << day;
    }
}

// A count that a save can hold but no run of days reaches would lay the calendar out before its first day.
TEST(DailyReward, ACountOutsideTheCalendarStartsTheStreakAnew) {
    for (int32_t saved : {-7, -1, INT_MAX}) {
        DailyReward record;
        record.consecutiveDays = saved;
        record.previousRewardDate = DateTime{Midnight(1), DateTime::Kind::Local};
        ASSERT_TRUE(record.CheckDay(At(2, 10)));
        EXPECT_EQ(record.consecutiveDays, 1) << saved;
    }
}

}  // namespace
}  // namespace kelto
