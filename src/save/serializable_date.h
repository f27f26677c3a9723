#pragma once
#include <optional>

#include "save/date_time.h"

namespace kelto {

template <class T>
class Type;

/// A date set up in the data of the themed menu buttons; not part of the save file.
struct SerializableDate {
    int Year = 2017;
    int Month = 8;
    int Day = 20;

    static void Describe(Type<SerializableDate>& type);

    /// Midnight of the date moved by the offsets, plus `addHour` hours; none for an impossible date (month 13,
    /// day 32).
    std::optional<DateTime> GetDate(int AddYear, int AddMonth, int AddDay, int addHour) const;
};

}  // namespace kelto
