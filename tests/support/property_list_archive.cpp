/*
 * Builds a small profile archive from the bottom up: leaves and collections are archived first,
 * because each reference needs the number of an object that already exists, and Bytes then wraps
 * the finished profile in its root.
 */
#include "support/property_list_archive.h"

namespace kelto::testing {

std::string OldProfileArchive() {
    Archive a;
    // Must be archived first: it takes number 0, which countryCode refers to below.
    a.Archived(a.plist.Str("$null"));
    auto number = [&](int64_t n) { return a.Archived(a.plist.Int(n)); };
    int cars = a.Collection("NSArray", {number(1), number(2), number(3)});
    // Values come before keys, so this maps 1 to 10 and 2 to 20.
    int levels = a.Collection("NSDictionary", {number(10), number(20)}, {number(1), number(2)});
    int seen = a.Collection("NSArray", {number(5)});
    int guides = a.Collection("NSSet", {a.Archived(a.plist.Str("guide_a")), a.Archived(a.plist.Str("guide_b"))});
    int version = a.Object("NSString", {{"NS.string", a.plist.Str("1.0")}});
    int statistics = a.Object("Statistics", {{"gamesWon1PScore", a.plist.Int(4)}});
    // Plain numbers go in as plist objects, while archived ones must go through uid.
    int profile = a.Object("PlayerDataObject", {{"_moneyValue", a.plist.Int(7)},
                                                {"tickets", a.plist.Real(2.5)},
                                                {"openCarIds", a.uid[cars]},
                                                {"massLevels", a.uid[levels]},
                                                {"seenCars", a.uid[seen]},
                                                {"seenGuideItems", a.uid[guides]},
                                                {"saveVersion", a.uid[version]},
                                                {"statistics", a.uid[statistics]},
                                                {"countryCode", a.uid[0]}});
    return a.Bytes(profile);
}

}  // namespace kelto::testing
