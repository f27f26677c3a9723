/*
 * Imports profiles from keyed property list archives and checks the three ways an import can end:
 * with a profile, with neither profile nor error when the archive holds something else, or with an
 * error text. The archives come from shared builders, which hand out object numbers that later
 * objects refer to. Single objects are also decoded through NSCodingDeserializer directly, where a
 * bad one throws instead of giving an error text.
 */
#include "save/format/player_data_deserializer.h"

#include <gtest/gtest.h>

#include "support/property_list_archive.h"

#include <cstring>
#include <random>

namespace kelto {
namespace {

using testing::Archive;
using testing::Plist;

PlayerDataDeserializer::Result Import(const std::string& bytes) {
    return PlayerDataDeserializer().DeserializeBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

TEST(PlayerDataDeserializer, ImportsAnArchivedProfile) {
    auto result = Import(testing::OldProfileArchive());
    ASSERT_TRUE(result.profile) << result.error;
    const PlayerDataObject& p = *result.profile;
    EXPECT_EQ(p.coins(), 7);
    EXPECT_EQ(p.tickets, 2);
    EXPECT_EQ(p.openCarIds->Elements(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(p.massLevels->At(2), 20);
    EXPECT_EQ(p.seenCars, (List<int32_t>{{5}}));
    EXPECT_TRUE(p.seenGuideItems->Contains("guide_b"));
    EXPECT_EQ(p.saveVersion, String("1.0"));
    EXPECT_EQ(p.statistics->gamesWon1PScore, 4);
    EXPECT_TRUE(p.statistics->favoriteCarDict);  // imported records are made with their constructors
    EXPECT_FALSE(p.countryCode);
    EXPECT_TRUE(p.settings && p.settings->musicOn);
}

TEST(PlayerDataDeserializer, GivesNoneOrFailsOnWhatIsNoProfile) {
    struct Case {
        const char* what;
        std::string bytes;
        // False means that the import ends quietly, without a profile and without an error.
        bool failed;
    };
    std::vector<Case> cases;
    {
        Plist p;
        cases.push_back({"a list at the top", p.Bytes(p.Array({})), false});
    }
    {
        Archive a;
        cases.push_back({"a class the game lacks", a.Bytes(a.Object("Spaceship", {})), false});
    }
    {
        Archive a;
        cases.push_back({"no profile key", a.Bytes(a.Object("PlayerDataObject", {}), "other"), false});
    }
    {
        Archive a;
        // The element is a number, but the field it goes into holds strings, so this is an error
        // and not a quiet none.
        int videos = a.Collection("NSArray", {a.Archived(a.plist.Int(1))});
        cases.push_back({"a list into a list of strings",
                         a.Bytes(a.Object("PlayerDataObject", {{"shownYoutubeVideos", a.uid[videos]}})), true});
    }
    {
        Archive a;
        // The number has to exist before the list can name itself as its element, so a placeholder
        // is archived first and then replaced.
        int self = a.Archived(a.plist.Placeholder());
        a.plist.Set(a.objects[self], a.plist.Dict({{a.plist.Str("$class"), a.uid[a.ClassNamed("NSArray")]},
                                                   {a.plist.Str("NS.objects"), a.plist.Array({a.uid[self]})}}));
        cases.push_back(
            {"a list that holds itself", a.Bytes(a.Object("PlayerDataObject", {{"seenCars", a.uid[self]}})), true});
    }
    // The trailer is at the end of the file, so the cut takes away the way to find any object.
    cases.push_back({"a cut archive", testing::OldProfileArchive().substr(0, 200), true});
    for (const Case& c : cases) {
        auto result = Import(c.bytes);
        EXPECT_FALSE(result.profile) << c.what;
        EXPECT_EQ(!result.error.empty(), c.failed) << c.what << ": " << result.error;
    }
}

TEST(NSCodingDeserializer, DecodesNumbersStringsAndUnknownKinds) {
    auto decode = [](std::string object) {
        // One object, put in by hand after the header.
        std::string out = "bplist00" + object;
        std::size_t table = out.size();
        // The offset table has one entry of two bytes, 8: the object starts right after the eight
        // header bytes.
        out += {0, 8};
        std::string trailer(32, '\0');
        trailer[6] = 2;
        trailer[7] = 1;
        trailer[15] = 1;
        // The table's offset gets a single byte, so the object must be short enough to keep it
        // below 256.
        trailer[31] = static_cast<char>(table);
        return NSCodingDeserializer().Deserialize(
            {reinterpret_cast<const uint8_t*>((out + trailer).data()), out.size() + 32});
    };
    // Four bytes of ff are read as an unsigned number, not as -1.
    EXPECT_EQ(decode("\x12\xff\xff\xff\xff").integer, 4294967295);
    // The length 5 is given because the text holds zero bytes. Marker 62 means two UTF-16 units,
    // high byte first: 0041 and 0042.
    EXPECT_EQ(decode(std::string("\x62\x00\x41\x00\x42", 5)).text, "AB");
    EXPECT_EQ(decode("\x81\x01\x02").integer, 258);
    // 16 bytes carry the values from 2^63 to 2^64 - 1: the low 64 bits are kept.
    std::string wide = "\x14" + std::string(8, '\0');
    EXPECT_EQ(static_cast<uint64_t>(decode(wide + std::string(8, '\xff')).integer), UINT64_MAX);
    EXPECT_EQ(static_cast<uint64_t>(decode(wide + "\x80" + std::string(7, '\0')).integer), uint64_t{1} << 63);
    // Marker 15 announces an integer of 32 bytes, which is refused.
    EXPECT_THROW(decode("\x15" + std::string(32, '\0')), std::exception);
    EXPECT_EQ(decode("\xc0").kind, PlistValue::Kind::None);  // a set is a kind it does not know
}

TEST(PlayerDataDeserializer, RandomDamageGivesAProfileNoneOrAnError) {
    std::string archive = testing::OldProfileArchive();
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = archive;
        // The limit is drawn again on each pass, so there are one to three edits, and three are
        // the rarest.
        for (int e = 0; e < 1 + static_cast<int>(random() % 3); ++e)
            damaged[random() % damaged.size()] = static_cast<char>(random());
        auto result = Import(damaged);
        // Damage may also give neither a profile nor an error, so only having both at once is
        // wrong.
        EXPECT_FALSE(result.profile && !result.error.empty());
    }
}

}  // namespace
}  // namespace kelto
