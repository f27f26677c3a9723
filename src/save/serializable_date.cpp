/*
 * Turns a configured year, month and day into a DateTime, refusing dates the calendar does not
 * have.
 */
#include "save/serializable_date.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_STRUCT(SerializableDate);

void SerializableDate::Describe(Type<SerializableDate>& type) {
    type.Field("Year", &SerializableDate::Year).Field("Month", &SerializableDate::Month).Field("Day", &SerializableDate::Day);
}

std::optional<DateTime> SerializableDate::GetDate(int AddYear, int AddMonth, int AddDay, int addHour) const {
    int year = Year + AddYear, month = Month + AddMonth, day = Day + AddDay;
    // Offsets do not carry over: month 12 plus 1 is 13 and gives none, not January.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    static constexpr int daysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > daysInMonth[month - 1] + (leap && month == 2 ? 1 : 0)) return std::nullopt;
    DateTime date = DateTime::FromDate(year, month, day);
    // Hours do carry: 30 lands on 06:00 of the next day. The cast comes first so that the product
    // is computed in 64 bits.
    date.ticks += static_cast<int64_t>(addHour) * 3600 * DateTime::TicksPerSecond;
    if (date.ticks < 0 || date.ticks > DateTime::MaxTicks) return std::nullopt;
    return date;
}

}  // namespace kelto
