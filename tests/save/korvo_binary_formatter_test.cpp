/*
 * Feeds the binary save formatter profiles it wrote itself and streams assembled record by record,
 * then checks what comes back. Written profiles go through Serialize and Read and are compared as
 * whole objects, while the hand-made ones come from the Stream builder, whose chained calls append
 * bytes in call order. Reading gives a value or an error text, plus a flag that tells when a
 * collection was shortened. Damaged input has to end in an error with the expected words, and the
 * last tests read remote calls and returns through a separate entry point.
 */
#include "save/korvo_binary_formatter.h"

#include <gtest/gtest.h>

#include <random>

#include "support/late_game_profile.h"

namespace kelto {
namespace {

// The span borrows the string's storage, so the string must outlive its use. In
// Read(KorvoBinaryFormatter::Serialize(profile)) the temporary lasts until the full expression
// ends, which covers the whole Deserialize call.
std::span<const uint8_t> Bytes(const std::string& stream) {
    return {reinterpret_cast<const uint8_t*>(stream.data()), stream.size()};
}

SaveReadResult<PlayerDataObject> Read(const std::string& stream) {
    return KorvoBinaryFormatter().Deserialize(Bytes(stream));
}

// Lays out a stream byte by byte, from the format's rules alone.
struct Stream {
    std::string bytes;

    // Keeps the low eight bits of the value and returns the stream, so that records can be written
    // as one chain.
    Stream& U8(int value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    Stream& I32(int32_t value) {
        // Lowest byte first. The cast to unsigned lets a negative number be shifted as plain bits:
        // -1 gives ff ff ff ff, and 1 gives 01 00 00 00.
        for (int i = 0; i < 4; ++i) U8((static_cast<uint32_t>(value) >> (8 * i)) & 0xff);
        return *this;
    }
    Stream& I64(int64_t value) {
        for (int i = 0; i < 8; ++i) U8((static_cast<uint64_t>(value) >> (8 * i)) & 0xff);
        return *this;
    }
    Stream& Text(const std::string& text) {
        U8(static_cast<int>(text.size()));  // every text here is shorter than 128 bytes
        bytes += text;
        return *this;
    }
    // A string of any length: its length in 7-bit groups.
    Stream& LongText(std::size_t length) {
        for (std::size_t rest = length;; rest >>= 7) {
            // The high bit says that another group follows. A length of 1 << 20 becomes 80 80 40:
            // two groups of zeros, then 64. The loop tests for its end after the write, so a
            // length of 0 still gets its one byte.
            U8(static_cast<int>((rest & 0x7f) | (rest >= 0x80 ? 0x80 : 0)));
            if (rest < 0x80) break;
        }
        bytes.append(length, 'a');
        return *this;
    }
    // Record 0, the root's id 1, the header id -1 for no headers, then version 1.0: one byte and
    // four integers, 17 bytes in all.
    Stream& Header() { return U8(0).I32(1).I32(-1).I32(1).I32(0); }
    // Untyped names this id in its last field, so the library record goes in before the classes
    // that use it.
    Stream& Library(int32_t id) { return U8(12).I32(id).Text("Game, Version=1.0.0.0"); }
    // A class record of a named library, members without types.
    Stream& Untyped(int32_t id, const std::string& name, std::initializer_list<const char*> members, int32_t library) {
        // This writes the class description alone. The caller appends one value for each member,
        // in the order of the names. With no types in the stream a number goes in as bare bytes,
        // and the reader has to know the field's type by itself.
        U8(3).I32(id).Text(name).I32(static_cast<int32_t>(members.size()));
        for (const char* member : members) Text(member);
        return I32(library);
    }
    Stream& String(int32_t id, const std::string& text) { return U8(6).I32(id).Text(text); }
    // The id may belong to an object that is stored further on.
    Stream& Reference(int32_t id) { return U8(9).I32(id); }
    Stream& Null() { return U8(10); }
    Stream& IntArray(int32_t id, std::initializer_list<int32_t> values) {
        // The 8 after the length is the type tag of a 32-bit integer. The elements follow bare,
        // without a record byte of their own.
        U8(15).I32(id).I32(static_cast<int32_t>(values.size())).U8(8);
        for (int32_t value : values) I32(value);
        return *this;
    }
    // A list of 32-bit integers as a system class with member types.
    Stream& IntListShape(int32_t id) {
        U8(4).I32(id).Text("System.Collections.Generic.List`1[[System.Int32, other]]").I32(3);
        Text("_items").Text("_size").Text("_version");
        // The member types: 7 for an array of primitives, then 0 twice for a primitive. The three
        // 8s say that the array's elements, the size and the version are 32-bit integers. The
        // caller still has to append the three values.
        return U8(7).U8(0).U8(0).U8(8).U8(8).U8(8);
    }
    Stream& End() { return U8(11); }
};

TEST(KorvoBinaryFormatter, LateGameProfileSurvivesWriteAndRead) {
    PlayerDataObject profile = testing::LateGameProfile();
    std::string stream = KorvoBinaryFormatter::Serialize(profile);
    auto read = Read(stream);
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_FALSE(read.collectionsCut);
    EXPECT_TRUE(*read.value == profile);
    // Writing what was read must give the same bytes, which can also catch a difference that the
    // comparison of objects lets through.
    EXPECT_EQ(KorvoBinaryFormatter::Serialize(*read.value), stream);
}

TEST(KorvoBinaryFormatter, LegacyChallengesOfOlderSavesSurviveWriteAndRead) {
    PlayerDataObject profile = testing::LateGameProfile();
    Mission::Reward coins;
    coins.type = Mission::RewardType::Coins;
    coins.value = 100;
    Mission::EndCondition win;
    win.type = Mission::EndConditionType::FootballGoals;
    win.amountRequired = 3;
    DailyChallenge& daily = profile.dailyChallenge.Emplace();
    daily.deadline = DateTime::FromDate(2018, 5, 6);
    daily.descriptionKey = "dc_goals";
    // The default strings in the middle must come back at their own positions, so that "x" stays
    // the fourth element.
    daily.descriptionReplaceStrings = ArrayOf<String>{"3", String(), String(), "x"};
    daily.rewards = ArrayOf<Box<Mission::Reward>>{Box<Mission::Reward>(coins)};
    // The null after a filled box checks that the array keeps its length of two.
    daily.endConditions = ArrayOf<Box<Mission::EndCondition>>{Box<Mission::EndCondition>(win), nullptr};
    daily.shootingCarRequired = true;
    DailyKeltoChallenge& kelto = profile.dailyKeltoChallenge.Emplace();
    kelto.id = 12;
    kelto.titleReplaceStrings = ArrayOf<String>{};
    kelto.missionSettings =
        ArrayOf<Box<Mission::MissionSetting>>{Box<Mission::MissionSetting>(Mission::MissionSetting())};
    kelto.requirements = ArrayOf<Box<KeltoMissionRequirement>>{
        Box<KeltoMissionRequirement>(KeltoMissionRequirement(KeltoMissionRequirement::RequirementType::Arena, "52"))};
    kelto.tags = ArrayOf<KeltoMissionTags>{KeltoMissionTags::Golf, KeltoMissionTags::Football};
    kelto.isRedRivalChallenge = true;

    auto read = Read(KorvoBinaryFormatter::Serialize(profile));
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_TRUE(*read.value == profile);
}

TEST(KorvoBinaryFormatter, WritesTheStreamHeaderAndEndsWithTheEndRecord) {
    std::string stream = KorvoBinaryFormatter::Serialize(PlayerDataObject(Blank{}));
    EXPECT_EQ(stream.substr(0, 17), Stream().Header().bytes);
    // 11 is the end record's type byte. That record has no body, so it is also the stream's last
    // byte.
    EXPECT_EQ(stream.back(), 11);
}

TEST(KorvoBinaryFormatter, ReadsAStreamAssembledByHand) {
    // The root names its members without types, refers forward to objects stored after it, and reuses a
    // class description through a record that points at an earlier object.
    Stream s;
    s.Header().Library(2);
    // Eight names, so eight values have to follow in this order, whether stored in place, by
    // reference or as null.
    s.Untyped(1, "Serializer.PlayerDataObject",
              {"_moneyValue", "saveVersion", "openCarIds", "seenCars", "countryCode", "statistics", "dailyChallenge",
               "currentKothTime"},
              2);
    s.I32(1234);
    s.String(3, "2.17.0");
    s.Reference(10);
    // List 5 takes its elements from array 11, which is stored later, counts 2 of them and has
    // version 7.
    s.IntListShape(5).Reference(11).I32(2).I32(7);
    s.U8(8).U8(8).I32(5);  // a boxed number where a string belongs: it does not fit and is skipped
    s.Null();
    s.Reference(20);
    // The top two bits hold the kind, here 1 for universal time, and the other 62 hold the ticks.
    // The tick count is below 2^62, so the two parts do not overlap.
    s.I64(static_cast<int64_t>((uint64_t{1} << 62) | 636'000'000'000'000'000));
    // The set, its list reusing the list description of object 5, and the list's longer element array.
    s.Untyped(10, "Utils.SerializableSet`1[[System.Int32, other]]", {"setaslist"}, 2);
    // Record 1 makes object 12 with the class description of object 5, so no names or types are
    // repeated. Its elements 3, 3, 8 go into a set, which leaves 3 and 8.
    s.U8(1).I32(12).I32(5).IntArray(13, {3, 3, 8}).I32(3).I32(1);
    // The array has four slots but list 5 counts 2, so the list is 5, 9 and the zeros are spare
    // room.
    s.IntArray(11, {5, 9, 0, 0});
    // A legacy daily challenge: one callback the game cannot bind, one it can.
    s.Untyped(20, "Serializer.DailyChallenge", {"requirement", "instantiationAction", "allowed"}, 2);
    s.I32(4);
    for (auto [id, type, method] :
         {std::tuple{30, "Some.Other", "Run"}, std::tuple{40, "Serializer.DailyChallenge", "Reset"}}) {
        // Each callback takes four ids in a row, 30 to 33 and 40 to 43, so they clash neither with
        // each other nor with the objects above. Tag 3 marks a member that is a system class, and
        // that class's name follows as extra information.
        s.U8(4).I32(id).Text("System.DelegateSerializationHolder").I32(1).Text("Delegate").U8(3);
        s.Text("System.DelegateSerializationHolder+DelegateEntry");
        s.U8(4).I32(id + 1).Text("System.DelegateSerializationHolder+DelegateEntry").I32(3);
        // Tags 1 and 2, string and object, have no extra information, so the values start right
        // after them. The null for delegateEntry ends the chain of calls.
        s.Text("targetTypeName").Text("methodName").Text("delegateEntry").U8(1).U8(1).U8(2);
        s.String(id + 2, type).String(id + 3, method).Null();
    }
    s.End();

    auto read = Read(s.bytes);
    ASSERT_TRUE(read.value) << read.error;
    const PlayerDataObject& p = *read.value;
    EXPECT_EQ(p.coins(), 1234);
    EXPECT_EQ(p.saveVersion, String("2.17.0"));
    ASSERT_TRUE(p.openCarIds);
    EXPECT_EQ(p.openCarIds->Elements(), (std::vector<int32_t>{3, 8}));
    EXPECT_EQ(p.seenCars, (List<int32_t>{{5, 9}}));
    EXPECT_FALSE(p.countryCode);
    EXPECT_FALSE(p.statistics);  // records are made without their constructor's values
    // The stream does not name this member, so it stays unset.
    EXPECT_FALSE(p.openLevelIds);
    EXPECT_EQ(p.currentKothTime.kind, DateTime::Kind::Utc);
    EXPECT_EQ(p.currentKothTime.ticks, 636'000'000'000'000'000);
    ASSERT_TRUE(p.dailyChallenge);
    EXPECT_EQ(p.dailyChallenge->requirement, 4);
    EXPECT_FALSE(p.dailyChallenge->p2AIOn);
    // The callback of "Some.Other" could not be bound. It is left unset without an error, and the
    // challenge around it still loads.
    EXPECT_FALSE(p.dailyChallenge->instantiationAction);
    ASSERT_TRUE(p.dailyChallenge->allowed);
    EXPECT_EQ(p.dailyChallenge->allowed->calls,
              (std::vector<StoredCallback::Target>{{"Serializer.DailyChallenge", "Reset"}}));
    EXPECT_FALSE(read.collectionsCut);
}

TEST(KorvoBinaryFormatter, TheRootIsTheFirstObjectAfterNullsAndTheHeaderArray) {
    Stream nulls;
    nulls.Header().Null().Library(2).Untyped(1, "Serializer.PlayerDataObject", {"tickets"}, 2).I32(3).End();
    auto read = Read(nulls.bytes);
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->tickets, 3);

    // With headers the first object is the header array; the profile comes after it.
    Stream headers;
    // A header id of 2 instead of -1 announces headers. Record 16 is the array for them, with id 7
    // and no elements.
    headers.U8(0).I32(1).I32(2).I32(1).I32(0).U8(16).I32(7).I32(0);
    headers.Library(2).Untyped(1, "Serializer.PlayerDataObject", {"tickets"}, 2).I32(4).End();
    read = Read(headers.bytes);
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->tickets, 4);
}

// A profile whose only member is a dictionary of numbers with the given keys and values.
std::string DictionaryStream(std::initializer_list<int32_t> keys, std::initializer_list<int32_t> values) {
    Stream s;
    s.Header().Library(2).Untyped(1, "Serializer.PlayerDataObject", {"massLevels", "tickets"}, 2);
    s.Untyped(2, "Utils.SerializableDictionary`2[[System.Int32, a],[System.Int32, a]]", {"keys", "values"}, 2);
    s.IntListShape(3);
    // The keys are list 3 with its elements in array 4. Count and array come from the same
    // argument, so each list agrees with itself and just the pair of lists can disagree.
    s.IntArray(4, keys).I32(static_cast<int32_t>(keys.size())).I32(0);
    s.U8(1).I32(5).I32(3).IntArray(6, values).I32(static_cast<int32_t>(values.size())).I32(0);
    // This is the root's second member again. Its value comes out right only if the reader left
    // the dictionary at the correct byte.
    s.I32(77);
    return s.End().bytes;
}

TEST(KorvoBinaryFormatter, DictionaryKeepsTheOrderOfItsKeys) {
    // 5, 1, 3 is neither rising nor falling, so a container that sorts its keys would fail here.
    auto read = Read(DictionaryStream({5, 1, 3}, {50, 10, 30}));
    ASSERT_TRUE(read.value) << read.error;
    std::vector<std::pair<int32_t, int32_t>> entries(read.value->massLevels->begin(), read.value->massLevels->end());
    EXPECT_EQ(entries, (std::vector<std::pair<int32_t, int32_t>>{{5, 50}, {1, 10}, {3, 30}}));
}

TEST(KorvoBinaryFormatter, DictionaryWhoseListsDisagreeLoadsCutAndSaysSo) {
    struct Case {
        std::initializer_list<int32_t> keys, values;
        std::vector<std::pair<int32_t, int32_t>> kept;
    };
    // Two keys with one value keep nothing, since the lengths differ. The key 4 given twice keeps
    // its first value, 1.
    for (const Case& c : {Case{{1, 2}, {7}, {}}, Case{{4, 4}, {1, 2}, {{4, 1}}}}) {
        auto read = Read(DictionaryStream(c.keys, c.values));
        ASSERT_TRUE(read.value) << read.error;
        EXPECT_TRUE(read.collectionsCut);
        // The dictionary must exist even when nothing in it was kept.
        ASSERT_TRUE(read.value->massLevels);
        std::vector<std::pair<int32_t, int32_t>> entries(read.value->massLevels->begin(),
                                                         read.value->massLevels->end());
        EXPECT_EQ(entries, c.kept);
        EXPECT_EQ(read.value->tickets, 77);  // the rest of the file is still read
    }
}

TEST(KorvoBinaryFormatter, RejectsDamagedStreams) {
    // Builds a profile with one member and lets the caller write its value, or nothing. The root
    // has id 1, so a string written with id 1 clashes with it, while id 9 belongs to no object.
    auto profileWith = [](const char* member, const std::function<void(Stream&)>& value) {
        Stream s;
        s.Header().Library(2).Untyped(1, "Serializer.PlayerDataObject", {member}, 2);
        value(s);
        return s.End().bytes;
    };
    std::string header = Stream().Header().bytes;
    struct Case {
        const char* what;
        std::string stream;
        // A part of the expected message, so that a stream refused for a different reason still
        // fails the test.
        const char* error;
    };
    // Some numbers behind the cases: the header alone ends where a record should start, which is
    // reported as element 255. The stream cut at 60 bytes has 17 of header and 27 of library, so
    // it stops ten letters into the class name. The string past the end claims 0x7f, or 127, bytes
    // when one is left. The array of nulls claims 2147483647 elements in a handful of bytes, so
    // the stream's length is no bound on what it asks for.
    const Case cases[] = {
        {"empty", "", "length is 0"},
        {"header only", header, "Unexpected binary element: 255"},
        {"a reference at the top", Stream().Header().Reference(1).End().bytes, "Unexpected binary element: 9"},
        {"no object", Stream().Header().End().bytes, "less than or equal to zero"},
        {"a remote call", Stream().Header().U8(21).bytes, "remote-call"},
        {"cut short", profileWith("tickets", [](Stream&) {}).substr(0, 60), "stream"},
        {"never stored", profileWith("saveVersion", [](Stream& s) { s.Reference(9); }), "not been registered"},
        {"unknown class", Stream().Header().Library(2).Untyped(1, "Serializer.Nope", {}, 2).End().bytes,
         "Couldn't find type"},
        {"unknown field", profileWith("nope", [](Stream&) {}), "Field \"nope\" not found"},
        {"root of another type", Stream().Header().String(1, "hi").End().bytes, "no Serializer.PlayerDataObject"},
        {"id twice", profileWith("saveVersion", [](Stream& s) { s.String(1, "x"); }), "already been registered"},
        {"string past the end", profileWith("saveVersion", [](Stream& s) { s.U8(6).I32(2).U8(0x7f); }),
         "longer than the stream"},
        {"huge array of nulls",
         profileWith("seenCars", [](Stream& s) { s.U8(16).I32(2).I32(0x7fffffff).U8(14).I32(0x7fffffff); }),
         "more than the 2000000 values"},
        {"date outside the calendar", profileWith("resetAdSkip", [](Stream& s) { s.I64(-1); }), "calendar"},
        {"list that contains itself",
         profileWith("seenCars", [](Stream& s) { s.IntListShape(2).Reference(2).I32(0).I32(0); }), "contains itself"},
        {"list counting more than it holds",
         profileWith("seenCars", [](Stream& s) { s.IntListShape(2).IntArray(3, {1}).I32(5).I32(0); }),
         "counts 5 of its 1"},
        {"one long string referred to over and over",
         profileWith("previousDailyChallenges",
                     [](Stream& s) {
                         // Tag 6, an array of strings, has no extra information, so just the two
                         // integers get an 8.
                         s.U8(4).I32(2).Text("System.Collections.Generic.List`1[[System.String, a]]").I32(3);
                         s.Text("_items").Text("_size").Text("_version").U8(6).U8(0).U8(0).U8(8).U8(8);
                         // The string has exactly 1 << 20 bytes, the most that one string may
                         // have, so it passes by itself. With the 99 references to it the list
                         // would hold 104857600 bytes, from a stream of about one megabyte, and
                         // the limit on the total has to stop it.
                         s.U8(17).I32(3).I32(100).U8(6).I32(4).LongText(1 << 20);
                         for (int i = 1; i < 100; ++i) s.Reference(4);
                         s.I32(100).I32(0);
                     }),
         "bytes of text a save may"},
        {"a string over the limit of one",
         profileWith("saveVersion", [](Stream& s) { s.U8(6).I32(2).LongText((1 << 20) + 1); }),
         "longer than the 1048576 bytes a save may hold in one"},
        {"unknown member type", Stream().Header().U8(4).I32(1).Text("X").I32(1).Text("a").U8(9).bytes,
         "Unknow type tag"},
    };
    for (const Case& c : cases) {
        auto read = Read(c.stream);
        EXPECT_FALSE(read.value) << c.what;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
    }

    Stream deep;
    deep.Header().Library(2).Untyped(1, "Serializer.PlayerDataObject", {"seenCars"}, 2);
    // Each array has one element, and the next array is that element, with ids 2 to 101. Nothing
    // completes the innermost one, so the depth limit has to act before the bytes run out, or the
    // error would be a different one.
    for (int i = 0; i < 100; ++i) deep.U8(16).I32(2 + i).I32(1);
    auto read = Read(deep.bytes);
    EXPECT_NE(read.error.find("nest deeper than the"), std::string::npos) << read.error;
}

TEST(KorvoBinaryFormatter, EveryCutAndManyMutationsOfARealSaveGiveAProfileOrAnError) {
    std::string stream = KorvoBinaryFormatter::Serialize(testing::LateGameProfile());
    // The longest cut loses just the end record, and even that must not pass for a whole profile.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        auto read = Read(stream.substr(0, length));
        EXPECT_FALSE(read.value) << "a cut at " << length << " read as a whole profile";
        EXPECT_FALSE(read.error.empty());
    }
    // A fixed seed gives the same mutations on every run, so a failure can be repeated.
    std::mt19937 random(20261228);
    int profiles = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string mutated = stream;
        int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            std::size_t at = random() % mutated.size();
            switch (random() % 3) {
                case 0: mutated[at] = static_cast<char>(random()); break;
                // Removes one to eight bytes. Near the end, erase takes what is left, so the count
                // needs no check.
                case 1: mutated.erase(at, 1 + random() % 8); break;
                // Inserted values stay below 24, a range that covers the record types used in
                // these tests, so the damage often hits the structure and not just a value.
                default: mutated.insert(at, 1, static_cast<char>(random() % 24)); break;
            }
        }
        auto read = Read(mutated);
        // Exactly one of the two must be there: a profile without an error text, or an error text
        // without a profile.
        EXPECT_TRUE(read.value.has_value() != !read.error.empty());
        profiles += read.value.has_value();
    }
    // Most single-byte damage lands in a value and still reads; enough of it must, or the test tests nothing.
    EXPECT_GT(profiles, 100);
}

TEST(RoundSettings, DeepCopyKeepsEveryRuleAndSharesNothing) {
    RoundSettings settings;
    settings.DefaultAiDemoModeSettings();
    // Starts from a fresh list, so that the count checked below is known to be 1.
    settings.suddenDeathTypes.emplace();
    settings.suddenDeathTypes->Add("Water");
    RoundSettings copy = settings.DeepCopy();
    EXPECT_TRUE(copy == settings);
    // If the copy shared its list with the original, the original would count 2 after this.
    copy.suddenDeathTypes->Add("Cows");
    EXPECT_EQ(settings.suddenDeathTypes->Count(), 1u);
    // A newly made object must still have the default, whatever was set on the one above.
    EXPECT_EQ(RoundSettings().gravity, -150);
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

// Messages have their own entry point, because Deserialize accepts a profile alone.
SaveReadResult<savefile::RemoteMessage> ReadMessage(const std::string& stream) {
    return KorvoBinaryFormatter().DeserializeMessage(Bytes(stream));
}

TEST(KorvoBinaryFormatter, ReadsRemoteCallsAndReturns) {
    // A call without arguments: no extra information, just the end record.
    Stream call;
    // The 1 is the flag for no arguments. Each name is a string value with its type tag 18 in
    // front.
    call.Header().U8(21).I32(1).U8(18).Text("Ping").U8(18).Text("Game.Service").End();
    auto read = ReadMessage(call.bytes);
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_TRUE(read.value->isCall);
    EXPECT_EQ(read.value->methodName, "Ping");
    EXPECT_TRUE(read.value->arguments.empty());
    EXPECT_FALSE(read.value->signature || read.value->callContext);
    EXPECT_FALSE(Read(call.bytes).value);  // and it is no profile

    Stream wrong;
    // Tag 17 stands where the string tag 18 belongs. The stream stops after the name, so the tag
    // has to be refused before the missing rest is noticed.
    wrong.Header().U8(21).I32(1).U8(17).Text("Ping");
    EXPECT_EQ(ReadMessage(wrong.bytes).error, "Invalid format");

    // A return that carries an exception and a call context in its array of extra information.
    Stream answer;
    // The four flag bytes, lowest first, make 0x2040: 0x2000 puts the exception into the array and
    // 0x40 the call context. The array holds them in that order.
    answer.Header().U8(22).U8(64).U8(32).U8(0).U8(0);
    answer.U8(16).I32(1).I32(2).String(2, "it broke").String(3, "context").End();
    read = ReadMessage(answer.bytes);
    ASSERT_TRUE(read.value) << read.error;
    ASSERT_TRUE(read.value->exception && read.value->callContext);
    // The message holds references, and the objects themselves are looked up by id in its info.
    EXPECT_EQ(read.value->info.Find(read.value->exception->reference)->text, "it broke");
    EXPECT_EQ(read.value->info.Find(read.value->callContext->reference)->text, "context");

    // Primitive arguments come inline, each with its type.
    Stream numbers;
    // Flag 2 means arguments in place: a count of 2, then type tag 8 before each of the numbers 40
    // and 2.
    numbers.Header()
        .U8(21)
        .I32(2)
        .U8(18)
        .Text("Add")
        .U8(18)
        .Text("Game.Service")
        .I32(2)
        .U8(8)
        .I32(40)
        .U8(8)
        .I32(2)
        .End();
    read = ReadMessage(numbers.bytes);
    ASSERT_TRUE(read.value) << read.error;
    ASSERT_EQ(read.value->arguments.size(), 2u);
    EXPECT_EQ(read.value->arguments[0].integer + read.value->arguments[1].integer, 42);
}

}  // namespace
}  // namespace kelto
