#include "save/date_time.h"

#include <ctime>

namespace kelto {
namespace {

// Days from 0001-01-01 to the given day of the proleptic Gregorian calendar.
int64_t DaysFromYearOne(int year, int month, int day) {
    static constexpr int daysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t y = year - 1;
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + daysBeforeMonth[month - 1] + day - 1;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (leap && month > 2) ++days;
    return days;
}

// The Unix epoch, 1970-01-01, in ticks.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

// Seconds that local time is ahead of universal time at the given universal instant.
int64_t LocalOffsetSeconds(int64_t utcTicks) {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / DateTime::TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day) {
    return {DaysFromYearOne(year, month, day) * TicksPerDay, Kind::Unspecified};
}

int64_t DateTime::ToStored() const {
    return static_cast<int64_t>((static_cast<uint64_t>(kind) << 62) | static_cast<uint64_t>(ticks));
}

bool DateTime::FromStored(int64_t stored, DateTime& out) {
    uint64_t bits = static_cast<uint64_t>(stored);
    int64_t ticks = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
    uint64_t kindBits = bits >> 62;
    if (ticks > MaxTicks) return false;
    out.ticks = ticks;
    out.kind = kindBits == 3 ? Kind::Local : static_cast<Kind>(kindBits);
    return true;
}

int64_t DateTime::ToBinary() const {
    int64_t stored = ticks;
    if (kind == Kind::Local) {
        // The offset of the universal instant is close enough to that of the local one, except within the hour
        // that a clock change repeats; a second look settles that.
        int64_t guess = ticks - LocalOffsetSeconds(ticks) * TicksPerSecond;
        stored = ticks - LocalOffsetSeconds(guess) * TicksPerSecond;
        if (stored < 0) stored = 0;
        if (stored > MaxTicks) stored = MaxTicks;
    }
    return static_cast<int64_t>((static_cast<uint64_t>(kind) << 62) | static_cast<uint64_t>(stored));
}

bool DateTime::FromBinary(int64_t binary, DateTime& out) {
    uint64_t bits = static_cast<uint64_t>(binary);
    int64_t stored = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
    uint64_t kindBits = bits >> 62;
    if (stored > MaxTicks || kindBits > 2) return false;
    out.kind = static_cast<Kind>(kindBits);
    out.ticks = stored;
    if (out.kind == Kind::Local) {
        int64_t local = stored + LocalOffsetSeconds(stored) * TicksPerSecond;
        out.ticks = local < 0 ? 0 : local > MaxTicks ? MaxTicks : local;
    }
    return true;
}

}  // namespace kelto
