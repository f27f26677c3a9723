#pragma once
#include <cstdint>

namespace kelto {

/// A date and time as the profile stores it: 100-nanosecond ticks since 0001-01-01 00:00 and a kind.
struct DateTime {
    enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    /// 9999-12-31 23:59:59.9999999, the last tick a stored date may have.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static constexpr DateTime MinValue() { return {}; }
    /// Midnight of that day, kind unspecified. Out-of-range fields are the caller's fault.
    static DateTime FromDate(int year, int month, int day);
    /// "Never" for offers and refills: 2017-01-01 00:00, kind unspecified.
    static DateTime LongPast() { return FromDate(2017, 1, 1); }

    /// The form the save file keeps: the ticks as the clock showed them in the low 62 bits and the kind in the top
    /// two.
    int64_t ToStored() const;
    /// Kind bits 3 mark a local time in the hour that an autumn clock change repeats: it reads as local. Nothing
    /// when the ticks lie outside what a date can be.
    static bool FromStored(int64_t stored, DateTime& out);

    /// The form our saves had before they kept dates as the serializer does: a local time moved to universal ticks.
    int64_t ToBinary() const;
    /// Nothing when the ticks or the kind lie outside what a date can be.
    static bool FromBinary(int64_t binary, DateTime& out);

    bool operator==(const DateTime&) const = default;
};

}  // namespace kelto
