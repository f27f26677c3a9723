/*
 * Imports profiles from keyed archives that are built here from nothing, and checks whether a
 * profile, nothing or an error comes out. Plist collects encoded objects and gives back their
 * indexes, and Archive adds the second numbering that keyed archives use, in which objects name
 * each other through UIDs. Objects are added first, and Bytes then wraps the profile, lays out the
 * file and ends the building. Further tests decode single objects and damage a complete archive at
 * random.
 */
#include "save/plist/player_data_deserializer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace kelto {
namespace {

// Lays out a binary property list from the format's rules: objects, offset table, trailer.
class Plist {
public:
    int Str(const std::string& text) {
        // The low half of the marker is the length, and 15 there means that an integer object with
        // the real length follows. "PlayerDataObject" has 16 letters and starts with 5f 10 10. The
        // length gets one byte, so texts must stay below 256 bytes.
        std::string o(1, static_cast<char>(0x50 | std::min<int>(text.size(), 15)));
        if (text.size() >= 15) o += std::string{'\x10', static_cast<char>(text.size())};
        return Add(o + text);
    }
    int Int(int64_t value) {
        // Marker 13 is an integer of eight bytes, stored highest byte first.
        std::string o = "\x13";
        for (int i = 7; i >= 0; --i) o += static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
        return Add(o);
    }
    int Real(double value) {
        uint64_t bits;
        // Copies the bits of the number unchanged, so that they can be written highest byte first
        // like an integer.
        std::memcpy(&bits, &value, 8);
        std::string o = "\x23";
        for (int i = 7; i >= 0; --i) o += static_cast<char>(bits >> (8 * i));
        return Add(o);
    }
    // A UID of one byte, so archived numbers must not go over 255.
    int Uid(int number) { return Add(std::string{'\x80', static_cast<char>(number)}); }
    int Array(std::vector<int> items) { return Add(Container(0xa0, items)); }
    int Dict(std::vector<std::pair<int, int>> entries) {
        std::vector<int> refs;
        // The keys' references come first and the values' after them: the pairs (a, b) and (c, d)
        // are stored as a, c, b, d.
        for (auto& e : entries) refs.push_back(e.first);
        for (auto& e : entries) refs.push_back(e.second);
        std::string o = Container(0xd0, refs);
        return Add(o);
    }
    // Replaces an object, so that containers can be made before what they hold.
    void Set(int index, int from) { _objects[index] = _objects[from]; }
    // Reserves an index for an object that is not known yet. Set has to fill it before Bytes is
    // called.
    int Placeholder() { return Add("\x00"); }
    std::string Bytes(int root) const {
        std::string out = "bplist00";
        std::vector<std::size_t> offsets;
        for (const auto& object : _objects) {
            offsets.push_back(out.size());
            out += object;
        }
        std::size_t table = out.size();
        // Offsets take two bytes, high byte first, which limits the objects to the first 65536
        // bytes of the file.
        for (std::size_t offset : offsets) out += {static_cast<char>(offset >> 8), static_cast<char>(offset)};
        std::string trailer(32, '\0');
        trailer[6] = 2;  // offset size
        trailer[7] = 1;  // reference size
        // The trailer's counts are eight bytes wide. This fills the low four, for example 12 to 15
        // of the field at 8, and the upper four stay zero.
        auto put = [&](int at, uint32_t value) {
            for (int i = 0; i < 4; ++i) trailer[at + i] = static_cast<char>(value >> (8 * (3 - i)));
        };
        put(12, static_cast<uint32_t>(_objects.size()));
        put(20, static_cast<uint32_t>(root));
        put(28, static_cast<uint32_t>(table));
        return out + trailer;
    }

private:
    static std::string Container(int marker, const std::vector<int>& refs) {
        // A dictionary's references hold keys and values together, so its count is half of them.
        // Two pairs give the marker d2 and four references.
        std::size_t count = marker == 0xd0 ? refs.size() / 2 : refs.size();
        std::string o(1, static_cast<char>(marker | std::min<std::size_t>(count, 15)));
        if (count >= 15) o += std::string{'\x10', static_cast<char>(count)};
        // References are one byte, as the trailer says, so an index has to fit into a byte.
        for (int ref : refs) o += static_cast<char>(ref);
        return o;
    }
    int Add(std::string object) {
        _objects.push_back(std::move(object));
        // The index is what other objects store as their reference, so objects are never removed
        // or moved.
        return static_cast<int>(_objects.size()) - 1;
    }
    std::vector<std::string> _objects;
};

// A keyed archive: "$objects" holds every archived object, "$top" names the root, here a dictionary whose
// "pd" is a list holding the profile. `fields` adds (name, archived object number) pairs to the profile.
struct Archive {
    // Two numberings meet here: the index of an object in the plist, and its archived number,
    // which is its position in `objects`. Both vectors grow together in Archived.
    Plist plist;
    std::vector<int> objects;  // plist objects that make up "$objects", by archived number
    std::vector<int> uid;      // a UID object for each archived number

    int Archived(int plistObject) {
        objects.push_back(plistObject);
        // The UID is an object of the plist too, but it is not listed in "$objects". The first
        // call gives number 0, and uid[0] is the plist index of the UID that says 0.
        uid.push_back(plist.Uid(static_cast<int>(objects.size()) - 1));
        return static_cast<int>(objects.size()) - 1;
    }
    int ClassNamed(const std::string& name) { return Archived(plist.Dict({{plist.Str("$classname"), plist.Str(name)}})); }
    int Object(const std::string& className, std::vector<std::pair<std::string, int>> fields) {
        // The field values are plist indexes: either uid[n] for something archived, or an object
        // stored in place such as a number.
        std::vector<std::pair<int, int>> entries{{plist.Str("$class"), uid[ClassNamed(className)]}};
        for (auto& [name, value] : fields) entries.emplace_back(plist.Str(name), value);
        return Archived(plist.Dict(entries));
    }
    // Items and keys are archived numbers and are turned into UIDs here. Keys and items pair up by
    // position, and "NS.keys" is left out when there are no keys.
    int Collection(const std::string& className, std::vector<int> items, std::vector<int> keys = {}) {
        std::vector<int> itemUids, keyUids;
        for (int i : items) itemUids.push_back(uid[i]);
        for (int k : keys) keyUids.push_back(uid[k]);
        std::vector<std::pair<std::string, int>> fields{{"NS.objects", plist.Array(itemUids)}};
        if (!keys.empty()) fields.emplace_back("NS.keys", plist.Array(keyUids));
        return Object(className, fields);
    }
    // Call this once, after everything else is archived: it adds the list, the key and the root
    // dictionary, and then copies the object numbers into "$objects". Whatever is archived later
    // would be missing there.
    std::string Bytes(int profile, const char* key = "pd") {
        int list = Collection("NSArray", {profile});
        int rootKey = Archived(plist.Str(key));
        int root = Collection("NSDictionary", {list}, {rootKey});
        std::vector<int> refs(objects.begin(), objects.end());
        int top = plist.Dict({{plist.Str("$objects"), plist.Array(refs)},
                              {plist.Str("$top"), plist.Dict({{plist.Str("root"), uid[root]}})}});
        return plist.Bytes(top);
    }
};

PlayerDataDeserializer::Result Import(const std::string& bytes) {
    return PlayerDataDeserializer().DeserializeBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

std::string FullArchive() {
    Archive a;
    // Must be archived first, so that it gets number 0. The profile's countryCode points at uid[0]
    // and is read as unset.
    a.Archived(a.plist.Str("$null"));
    auto number = [&](int64_t n) { return a.Archived(a.plist.Int(n)); };
    int cars = a.Collection("NSArray", {number(1), number(2), number(3)});
    // The values come first and the keys second, so key 2 leads to 20.
    int levels = a.Collection("NSDictionary", {number(10), number(20)}, {number(1), number(2)});
    int seen = a.Collection("NSArray", {number(5)});
    int guides = a.Collection("NSSet", {a.Archived(a.plist.Str("guide_a")), a.Archived(a.plist.Str("guide_b"))});
    // This string is an object of its own with the text in a field, while the guide names above
    // are archived as bare strings.
    int version = a.Object("NSString", {{"NS.string", a.plist.Str("1.0")}});
    int statistics = a.Object("Statistics", {{"gamesWon1PScore", a.plist.Int(4)}});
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

TEST(PlayerDataDeserializer, ImportsAnArchivedProfile) {
    auto result = Import(FullArchive());
    ASSERT_TRUE(result.profile) << result.error;
    const PlayerDataObject& p = *result.profile;
    EXPECT_EQ(p.coins(), 7);
    // The archive holds the real number 2.5, and the whole-number field drops the fraction.
    EXPECT_EQ(p.tickets, 2);
    EXPECT_EQ(p.openCarIds->Elements(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(p.massLevels->At(2), 20);
    EXPECT_EQ(p.seenCars, (List<int32_t>{{5}}));
    EXPECT_TRUE(p.seenGuideItems->Contains("guide_b"));
    EXPECT_EQ(p.saveVersion, String("1.0"));
    EXPECT_EQ(p.statistics->gamesWon1PScore, 4);
    EXPECT_TRUE(p.statistics->favoriteCarDict);  // imported records are made with their constructors
    EXPECT_FALSE(p.countryCode);
    // The archive has no settings, so they come from the profile's constructor.
    EXPECT_TRUE(p.settings && p.settings->musicOn);
}

TEST(PlayerDataDeserializer, GivesNoneOrFailsOnWhatIsNoProfile) {
    struct Case {
        const char* what;
        std::string bytes;
        // Tells a quiet none, where the error is empty too, from a failure with an error text.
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
        // The profile is there but stored under "other" instead of "pd", so it is not found.
        cases.push_back({"no profile key", a.Bytes(a.Object("PlayerDataObject", {}), "other"), false});
    }
    {
        Archive a;
        int videos = a.Collection("NSArray", {a.Archived(a.plist.Int(1))});
        cases.push_back({"a list into a list of strings",
                         a.Bytes(a.Object("PlayerDataObject", {{"shownYoutubeVideos", a.uid[videos]}})), true});
    }
    {
        Archive a;
        int self = a.Archived(a.plist.Placeholder());
        // The replaced object is the plist index behind the archived number, so uid[self] stays
        // valid and now leads back to the list that contains it.
        a.plist.Set(a.objects[self], a.plist.Dict({{a.plist.Str("$class"), a.uid[a.ClassNamed("NSArray")]},
                                                   {a.plist.Str("NS.objects"), a.plist.Array({a.uid[self]})}}));
        cases.push_back({"a list that holds itself",
                         a.Bytes(a.Object("PlayerDataObject", {{"seenCars", a.uid[self]}})), true});
    }
    cases.push_back({"a cut archive", FullArchive().substr(0, 200), true});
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
        // One offset of two bytes: the object starts at 8, right after the header. The root index
        // in the trailer stays 0, which is this object.
        out += {0, 8};
        std::string trailer(32, '\0');
        trailer[6] = 2;
        trailer[7] = 1;
        trailer[15] = 1;
        trailer[31] = static_cast<char>(table);
        // The joined string is a temporary. It lives until Deserialize has returned, so the view
        // into it holds for the call.
        return NSCodingDeserializer().Deserialize(
            {reinterpret_cast<const uint8_t*>((out + trailer).data()), out.size() + 32});
    };
    EXPECT_EQ(decode("\x12\xff\xff\xff\xff").integer, 4294967295);
    EXPECT_EQ(decode(std::string("\x62\x00\x41\x00\x42", 5)).text, "AB");
    // Marker 81 is a UID of two bytes, high byte first: 1 * 256 + 2 = 258.
    EXPECT_EQ(decode("\x81\x01\x02").integer, 258);
    EXPECT_EQ(decode("\xc0").kind, PlistValue::Kind::None);  // a set is a kind it does not know
}

TEST(PlayerDataDeserializer, RandomDamageGivesAProfileNoneOrAnError) {
    std::string archive = FullArchive();
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = archive;
        // The bound is drawn again for each pass: the first edit is certain, and at most two more
        // follow.
        for (int e = 0; e < 1 + static_cast<int>(random() % 3); ++e) damaged[random() % damaged.size()] = static_cast<char>(random());
        auto result = Import(damaged);
        EXPECT_FALSE(result.profile && !result.error.empty());
    }
}

}  // namespace
}  // namespace kelto
