/*
 * Pins down what the saved collections and dates promise: the order of adding, one entry per key
 * or element, and dates that survive their stored form. Operations that can fail report it by a
 * false result, an empty optional or, for At(), an exception.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "save/serializable_date.h"
#include "save/serializable_dictionary.h"
#include "save/serializable_set.h"

namespace kelto {
namespace {

TEST(SerializableDictionary, EnumeratesInTheOrderOfAdding) {
    SerializableDictionary<int, std::string> dictionary;
    EXPECT_TRUE(dictionary.Add(5, "five"));
    EXPECT_TRUE(dictionary.Add(1, "one"));
    EXPECT_FALSE(dictionary.Add(5, "again"));
    dictionary.Set(3, "three");
    // Setting a key that exists changes its value in place, so 1 stays second; the refused Add
    // above left "five" untouched.
    dictionary.Set(1, "uno");
    std::vector<std::pair<int, std::string>> entries(dictionary.begin(), dictionary.end());
    EXPECT_EQ(entries, (std::vector<std::pair<int, std::string>>{{5, "five"}, {1, "uno"}, {3, "three"}}));
    EXPECT_TRUE(dictionary.Remove(5));
    // Entry 5 stood in front, so this shows that look-up still finds the entries behind a removed
    // one.
    EXPECT_EQ(dictionary.At(3), "three");
    EXPECT_THROW(dictionary.At(5), std::out_of_range);
}

TEST(SerializableSet, KeepsEachElementOnceInTheOrderOfAdding) {
    SerializableSet<int> set;
    set.UnionWith(std::vector<int>{3, 3, 8, 1});
    EXPECT_EQ(set.Elements(), (std::vector<int>{3, 8, 1}));
    set.Remove(8);
    EXPECT_FALSE(set.Contains(8));
    EXPECT_EQ(set.Count(), 2u);
}

TEST(SerializableDate, GivesTheDateMovedByItsOffsets) {
    SerializableDate date;
    EXPECT_EQ(date.GetDate(0, 0, 0, 0), DateTime::FromDate(2017, 8, 20));
    DateTime five = DateTime::FromDate(2017, 8, 20);
    five.ticks += 5 * 3600 * DateTime::TicksPerSecond;
    EXPECT_EQ(date.GetDate(0, 0, 0, 5), five);
    // Offsets do not carry over: 8 + 5 would be month 13 and, below, 20 + 12 would be day 32, so
    // neither gives a date.
    EXPECT_FALSE(date.GetDate(0, 5, 0, 0));
    EXPECT_FALSE(date.GetDate(0, 0, 12, 0));
}

TEST(DateTime, KeepsTicksAndKindThroughItsStoredForm) {
    // Local times are stored as universal ones: in a zone three hours ahead, noon is stored as nine.
    ::setenv("TZ", "EET-2EEST,M3.5.0/3,M10.5.0/4", 1);
    ::tzset();
    DateTime noon{DateTime::FromDate(2026, 6, 1).ticks + 12 * 3600 * DateTime::TicksPerSecond, DateTime::Kind::Local};
    // The mask keeps the low 62 bits, which hold the ticks; the two bits above them hold the kind.
    EXPECT_EQ(noon.ToBinary() & ((int64_t{1} << 62) - 1), noon.ticks - 3 * 3600 * DateTime::TicksPerSecond);
    for (DateTime::Kind kind : {DateTime::Kind::Unspecified, DateTime::Kind::Utc, DateTime::Kind::Local}) {
        // The odd tick count reaches below a second, so any rounding in the stored form would
        // show.
        DateTime date{DateTime::FromDate(2026, 3, 29).ticks + 12'345'678, kind};
        DateTime back;
        ASSERT_TRUE(DateTime::FromBinary(date.ToBinary(), back));
        EXPECT_EQ(back, date);
    }
    EXPECT_EQ(DateTime::FromDate(1, 1, 1).ticks, 0);
    EXPECT_EQ(DateTime::FromDate(2017, 1, 1).ticks, 636'188'256'000'000'000);
    DateTime out;
    EXPECT_FALSE(DateTime::FromBinary(int64_t{-1}, out));
}

}  // namespace
}  // namespace kelto
