/*
 * Keeps one Halloween window in two file-level dates that all callers share. Each Halloween query
 * first rolls the window forward against the game's clock, then reads it. The window is changed in
 * memory only, so a new process begins again from the dates written here.
 */
#include "core/remote/event_dates.h"

#include "core/time/time_manager.h"

namespace kelto::EventDates {
namespace {

// The window opens on the 28th and closes at the first instant of the 31st, as it always has.
DateTicks HalloweenStartDate = *TicksFromCalendar({2017, 10, 28});
DateTicks HalloweenEndDate = *TicksFromCalendar({2017, 10, 31});

// Keeps the month, day and time of day and swaps the year; if the calendar gives no ticks for the
// result, the date comes back unchanged.
DateTicks InYear(DateTicks date, int year) {
    CalendarTime time = CalendarFromTicks(date);
    time.year = year;
    return TicksFromCalendar(time).value_or(date);
}

void UpdateYear() {
    const DateTicks now = Now();
    if (now <= HalloweenEndDate) return;
    const int year = CalendarFromTicks(now).year;
    HalloweenEndDate = InYear(HalloweenEndDate, year);
    HalloweenStartDate = InYear(HalloweenStartDate, year);
    // This year's window may be over already. On 5 November 2019 the dates first become October
    // 2019, then move on to October 2020.
    if (now > HalloweenEndDate) {
        HalloweenEndDate = InYear(HalloweenEndDate, year + 1);
        HalloweenStartDate = InYear(HalloweenStartDate, year + 1);
    }
}

}  // namespace

DateTicks Now() {
    if (auto* time = TimeManager::Instance()) return time->GetServerOrDeviceTime();
    return Clock::LocalNow();
}

DateTicks HalloweenStartsOn() {
    UpdateYear();
    return HalloweenStartDate;
}

DateTicks HalloweenEndsOn() {
    UpdateYear();
    return HalloweenEndDate;
}

bool IsHalloween() {
    UpdateYear();
    return IsEvent(HalloweenStartDate, HalloweenEndDate);
}

bool IsEvent(DateTicks eventDateStart, DateTicks eventDateEnd) {
    const DateTicks now = Now();
    return now >= eventDateStart && now <= eventDateEnd;
}

}  // namespace kelto::EventDates
