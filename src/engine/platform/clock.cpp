/*
 * Converts between tick counts and calendar dates, reads and writes their text form, and supplies
 * the current time. Both directions of the conversion pass through a day number counted from
 * 0001-01-01, with years shifted to begin in March. TicksFromCalendar does the range checks, so
 * the date helpers expect valid input. The current time comes from one replaceable source: the
 * machine's clocks by default, or a simulated clock that moves only in Advance.
 */
#include "engine/platform/clock.h"

#include <fmt/format.h>
#include <time.h>

#include <charconv>

namespace kelto {
namespace {

constexpr int MaxYear = 9999;
/// The days from 0001-01-01 to 1970-01-01, where the machine's clock counts from.
constexpr int64_t UnixEpochDays = 719'162;

constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

/// Days since 0001-01-01 of a valid date. The year is shifted to start in March, so that the leap day comes last.
int64_t DaysFromCivil(int year, int month, int day) {
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = y / 400;  // y is never negative: year 1 January gives y = 0
    const int64_t yearOfEra = y - era * 400;
    // Five months from March make 153 days, so (153 * m + 2) / 5 gives the days before shifted
    // month m: 0, 31, 61, 92. For 1970-01-01, y is 1969, era 4, yearOfEra 369 and dayOfYear 306;
    // the result is 719162, the same as UnixEpochDays.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days run from 0000-03-01 to 0001-01-01.
    return era * 146'097 + dayOfEra - 306;
}

void CivilFromDays(int64_t days, CalendarTime& out) {
    const int64_t z = days + 306;
    const int64_t era = z / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    // Leap days are taken out before dividing by 365. Day 1460 is a February 29th: 1460 - 1 = 1459
    // gives year 3, where 1460 / 365 would already give year 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

bool ReadNumber(std::string_view text, size_t at, size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    const char* first = text.data() + at;
    // from_chars would also take a minus sign, so "-123" must be stopped here.
    for (size_t i = 0; i < digits; ++i)
        if (first[i] < '0' || first[i] > '9') return false;
    return std::from_chars(first, first + digits, value).ec == std::errc{};
}

DateTicks TicksFromTimespec(const timespec& time) {
    return UnixEpochDays * TicksPerDay + time.tv_sec * TicksPerSecond + time.tv_nsec / 100;
}

}  // namespace

std::optional<DateTicks> TicksFromCalendar(const CalendarTime& t) {
    if (t.year < 1 || t.year > MaxYear || t.month < 1 || t.month > 12) return std::nullopt;
    // The month is known to be 1 to 12 by now, which DaysInMonth needs to index its table.
    if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return std::nullopt;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    if (t.millisecond < 0 || t.millisecond > 999) return std::nullopt;
    const int64_t seconds = ((DaysFromCivil(t.year, t.month, t.day) * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
    return seconds * TicksPerSecond + t.millisecond * (TicksPerSecond / 1000);
}

CalendarTime CalendarFromTicks(DateTicks ticks) {
    CalendarTime out;
    // Times before year 1 are held at its first moment; the divisions below round toward zero and
    // need a count that is not negative.
    if (ticks < 0) ticks = 0;
    CivilFromDays(ticks / TicksPerDay, out);
    const int64_t ofDay = ticks % TicksPerDay;
    const int64_t seconds = ofDay / TicksPerSecond;
    out.hour = static_cast<int>(seconds / 3600);
    out.minute = static_cast<int>(seconds / 60 % 60);
    out.second = static_cast<int>(seconds % 60);
    // Ticks below a millisecond are dropped: 2'509'999 ticks give 250.
    out.millisecond = static_cast<int>(ofDay % TicksPerSecond / (TicksPerSecond / 1000));
    return out;
}

std::optional<DateTicks> ParseDateTime(std::string_view text) {
    CalendarTime t;
    // The length is tested first, since the fixed positions are read right after it.
    const bool shaped = text.size() == 19 && text[4] == '-' && text[7] == '-' && (text[10] == 'T' || text[10] == ' ') &&
                        text[13] == ':' && text[16] == ':';
    if (!shaped || !ReadNumber(text, 0, 4, t.year) || !ReadNumber(text, 5, 2, t.month) ||
        !ReadNumber(text, 8, 2, t.day) || !ReadNumber(text, 11, 2, t.hour) || !ReadNumber(text, 14, 2, t.minute) ||
        !ReadNumber(text, 17, 2, t.second))
        return std::nullopt;
    return TicksFromCalendar(t);
}

std::string FormatDateTime(DateTicks ticks) {
    const CalendarTime t = CalendarFromTicks(ticks);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
    if (t.millisecond) text += fmt::format(".{:03}", t.millisecond);
    return text;
}

int64_t SystemClock::UptimeMs() const {
    // The boot clock also counts time spent suspended, as a phone's uptime does.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

DateTicks SystemClock::UtcNow() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return TicksFromTimespec(now);
}

DateTicks SystemClock::LocalNow() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // The offset belongs to the same reading it is added to; two hours east of UTC adds 7200
    // seconds of ticks.
    return TicksFromTimespec(now) + local.tm_gmtoff * TicksPerSecond;
}

SimulatedClock::SimulatedClock(DateTicks start, int64_t uptimeMs) : _start(start), _startUptimeMs(uptimeMs) {}

void SimulatedClock::Advance(std::chrono::nanoseconds elapsed) {
    // Steps of zero or less are ignored, so readings never go back. Nanoseconds are summed and
    // divided only when read, so three steps of 400'000 ns make 1 ms instead of three times 0.
    if (elapsed.count() > 0) _elapsedNs.fetch_add(elapsed.count(), std::memory_order_relaxed);
}

int64_t SimulatedClock::UptimeMs() const {
    return _startUptimeMs + _elapsedNs.load(std::memory_order_relaxed) / 1'000'000;
}

DateTicks SimulatedClock::UtcNow() const {
    return _start + _elapsedNs.load(std::memory_order_relaxed) / 100;
}

namespace Clock {
namespace {

/// Never destroyed, because a worker may still read the time while the program exits.
std::unique_ptr<ClockSource>& Current() {
    static auto& current = *new std::unique_ptr<ClockSource>(std::make_unique<SystemClock>());
    return current;
}

}  // namespace

void Use(std::unique_ptr<ClockSource> source) {
    // The old source is destroyed here, so a reference kept from Source() would dangle.
    Current() = source ? std::move(source) : std::make_unique<SystemClock>();
}

const ClockSource& Source() {
    return *Current();
}

}  // namespace Clock
}  // namespace kelto
