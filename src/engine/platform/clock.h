#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kelto {

/// 100-nanosecond ticks since 0001-01-01 00:00:00, in the Gregorian calendar carried back to year 1.
using DateTicks = int64_t;

inline constexpr DateTicks TicksPerSecond = 10'000'000;
inline constexpr DateTicks TicksPerDay = 86'400 * TicksPerSecond;

/// A date and a time of day, as a person reads them.
struct CalendarTime {
    int year = 1, month = 1, day = 1;  // month and day count from 1
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;
    bool operator==(const CalendarTime&) const = default;
};

/// None for a date that does not exist (February 30th, month 13, year 0 or past 9999).
std::optional<DateTicks> TicksFromCalendar(const CalendarTime& time);
CalendarTime CalendarFromTicks(DateTicks ticks);
/// Reads "2026-06-01T12:00:00" (a space may stand for the T); none if it is no such date.
std::optional<DateTicks> ParseDateTime(std::string_view text);
/// "2026-06-01T12:00:00.250", the milliseconds only when there are some.
std::string FormatDateTime(DateTicks ticks);

/// Where the time comes from. Reads may come from any thread.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    /// Milliseconds since the machine booted; never goes back.
    virtual int64_t UptimeMs() const = 0;
    virtual DateTicks UtcNow() const = 0;
    virtual DateTicks LocalNow() const = 0;
};

/// The machine's own clocks.
class SystemClock : public ClockSource {
public:
    int64_t UptimeMs() const override;
    DateTicks UtcNow() const override;
    DateTicks LocalNow() const override;
};

/// A clock that stands still until it is advanced, so that a seeded run replays exactly. Its zone is UTC, so local
/// and UTC time agree and the machine's own zone changes nothing.
class SimulatedClock : public ClockSource {
public:
    /// Uptime starts at `uptimeMs`; the date at `start`.
    explicit SimulatedClock(DateTicks start, int64_t uptimeMs = 0);

    /// Moves every reading on; called by the main thread.
    void Advance(std::chrono::nanoseconds elapsed);

    int64_t UptimeMs() const override;
    DateTicks UtcNow() const override;
    DateTicks LocalNow() const override { return UtcNow(); }

private:
    DateTicks _start;
    int64_t _startUptimeMs;
    std::atomic<int64_t> _elapsedNs{0};
};

/// The clock the whole program reads. Replace it at boot, before any worker starts; the system clock until then.
namespace Clock {

void Use(std::unique_ptr<ClockSource> source);
const ClockSource& Source();
inline int64_t UptimeMs() {
    return Source().UptimeMs();
}
inline DateTicks UtcNow() {
    return Source().UtcNow();
}
inline DateTicks LocalNow() {
    return Source().LocalNow();
}

}  // namespace Clock
}  // namespace kelto
