/*
 * Ties the older records to the save format, the import and the listing. The untyped list has a
 * codec of its own, since its elements are objects that may be numbers or null: writing puts out
 * the count and leaves the array for later, and binding finds the members again by name and checks
 * them before anything reaches the caller. The records need no such code; each hands its field
 * names and members to a RecordType, which a mission pool does for itself while its active mission
 * is described separately.
 */
#include "save/records/legacy_records.h"

#include "save/format/codecs.h"

namespace kelto {

namespace savefile {

// The platform's list of objects: "_size", "_items" (an array of objects) and "_version", in that order.
template <>
struct Codec<std::optional<UntypedList>> {
    static constexpr bool Primitive = false;
    static std::string Name() { return "System.Collections.ArrayList"; }
    // Built once, on the first call. Its member order is the order in which Write must put out the
    // values: size, items, version. Entry repeats the same three members, so a change to one
    // belongs in the other too.
    static const ClassLayout& Shape() {
        static const ClassLayout shape{Name(),
                                       false,
                                       {"_size", "_items", "_version"},
                                       {Codec<int32_t>::Member(), {TypeTag::ArrayOfObject}, Codec<int32_t>::Member()}};
        return shape;
    }
    // Registered on the first call and the same pointer from then on. Bind relies on that, as it
    // recognises a list by comparing this pointer.
    static const TypeEntry* Entry() {
        static const TypeEntry* entry = TypeRegistry::Add({Name(),
                                                           TypeEntry::Kind::List,
                                                           false,
                                                           {{"_size", Codec<int32_t>::Member()},
                                                            {"_items", {TypeTag::ArrayOfObject}},
                                                            {"_version", Codec<int32_t>::Member()}}});
        return entry;
    }
    static MemberType Member() {
        // Called for its effect alone: whoever asks for the member type has the list type
        // registered as well.
        Entry();
        return {TypeTag::RuntimeType, PrimitiveCode::None, Name(), false};
    }
    static void Write(Writer& w, const std::optional<UntypedList>& v) {
        // A missing list is a single null record, with no class begun; an empty list is still
        // written as a full object with a count of 0.
        if (!v) {
            w.Record(RecordKind::NullValue);
            return;
        }
        w.BeginClass(Shape());
        auto count = static_cast<int32_t>(v->items.size());
        w.Int32(count);
        // The callback holds a pointer to the caller's list and not a copy, so the list must stay
        // where it is, unchanged, until the writer has run the callback. The count written below
        // and the array length would otherwise disagree.
        const UntypedList* list = &*v;
        w.Later([list](Writer& later, int32_t id) {
            later.Record(RecordKind::ArrayOfObject);
            later.Int32(id);
            later.Int32(static_cast<int32_t>(list->items.size()));
            for (const auto& item : list->items) {
                // An array of objects has no element type of its own, so each number carries its
                // type code. The elements 7 and none become a boxed record with the Int32 code and
                // 7, then a null record, after a length of 2.
                if (item) {
                    later.Record(RecordKind::BoxedPrimitiveTypeValue);
                    later.Byte(static_cast<uint8_t>(PrimitiveCode::Int32));
                    later.Int32(*item);
                } else {
                    later.Record(RecordKind::NullValue);
                }
            }
        });
        // The version member takes the count as its value. Bind does not read it, so it has no
        // effect on a list read back here, but the layout declares three members and this one has
        // to follow the items.
        w.Int32(count);
    }
    // Everything is gathered in a local list and moved to the output only when the whole object
    // fits, so a failed bind leaves the output as it was. A null value does fit and gives an empty
    // optional.
    static bool Bind(Binder& binder, const Value& v, std::optional<UntypedList>& out) {
        bool isNull = false;
        UntypedList made;
        bool fits = WithNode(binder, v, isNull, [&](const Node& node) {
            // An object of another type is refused here, even if it has members with the same
            // names.
            if (binder.EntryOf(node) != Entry()) return false;
            const Value* items = BagMember(node, "_items");
            const Value* sizeValue = BagMember(node, "_size");
            // Starts at -1, outside the valid range; a missing member, a value that is no Int32
            // and a negative size all end in the same refusal.
            int32_t size = -1;
            if (!items || !sizeValue || !Codec<int32_t>::Bind(binder, *sizeValue, size) || size < 0) return false;
            bool itemsNull = false;
            return WithNode(binder, *items, itemsNull,
                            [&](const Node& array) {
                                // The array may be longer than the list, since the platform's list
                                // keeps spare room at its end. A size of 3 over an array of 4
                                // reads the first three elements and ignores the last; a size of 5
                                // over the same array is refused, as it would read past the end.
                                if (array.kind != Node::Kind::ObjectArray ||
                                    static_cast<std::size_t>(size) > array.values.size())
                                    return false;
                                for (int32_t i = 0; i < size; ++i) {
                                    const Value& element = array.values[static_cast<std::size_t>(i)];
                                    int32_t number = 0;
                                    // A null keeps its place as an empty element, so the positions
                                    // of the numbers after it do not shift. Anything that is
                                    // neither null nor an Int32 refuses the whole list.
                                    if (element.kind == Value::Kind::Null) {
                                        made.items.emplace_back();
                                    } else if (Codec<int32_t>::Bind(binder, element, number)) {
                                        made.items.emplace_back(number);
                                    } else {
                                        return false;
                                    }
                                }
                                return true;
                            }) &&
                   !itemsNull;
        });
        if (!fits) return false;
        out = isNull ? std::optional<UntypedList>() : std::optional<UntypedList>(std::move(made));
        return true;
    }
};

}  // namespace savefile

template <>
struct ImportCodec<std::optional<UntypedList>> {
    // The imported list 4, none, 9 becomes three elements with the middle one empty. A none in
    // place of the list itself is refused here, unlike in Bind, and so is a list with any other
    // kind of element; in both cases the output is left alone. The member type passed in is not
    // consulted.
    static bool Import(const ImportedValue& v, std::optional<UntypedList>& out, const savefile::MemberType&) {
        if (v.kind != ImportedValue::Kind::List) return false;
        UntypedList made;
        for (const auto& item : v.list) {
            if (item.kind == ImportedValue::Kind::Integer) {
                made.items.emplace_back(static_cast<int32_t>(item.integer));
            } else if (item.kind == ImportedValue::Kind::None) {
                made.items.emplace_back();
            } else {
                return false;
            }
        }
        out = std::move(made);
        return true;
    }
};

// Found by the listing beside its type: its elements are boxed numbers or none.
void ListValue(savefile::Listing& out, const std::string& path, const std::optional<UntypedList>& v) {
    // Only a list that is present may go on, since the next line reaches into the optional.
    if (!v) return out.Line(path, "null");
    savefile::ListElements(out, path, v->items);
}

// The text names are given apart from the C++ members, so renaming a member must leave its string
// as it is. firstCompletion is left out on purpose of being unsaved, and SavedCopy clears it to
// match. The hardcore version is itself a Mission, so this description also serves the mission
// nested within.
void Mission::Describe(RecordType<Mission>& type) {
    type.Field("active", &Mission::active)
        .Field("allowsHighScore", &Mission::allowsHighScore)
        .Field("id", &Mission::id)
        .Field("players", &Mission::players)
        .Field("gameMode", &Mission::gameMode)
        .Field("missionName", &Mission::missionName)
        .Field("missionDescription", &Mission::missionDescription)
        .Field("missionDescriptionReplaceStrings", &Mission::missionDescriptionReplaceStrings)
        .Field("carPoolP1", &Mission::carPoolP1)
        .Field("carPoolP2", &Mission::carPoolP2)
        .Field("alternativeCarPoolP2", &Mission::alternativeCarPoolP2)
        .Field("useAlternativeCarPool", &Mission::useAlternativeCarPool)
        .Field("customSpawnInterval", &Mission::customSpawnInterval)
        .Field("useCustomSpawnInterval", &Mission::useCustomSpawnInterval)
        .Field("summonP2CarsAndHelmetsInOrder", &Mission::summonP2CarsAndHelmetsInOrder)
        .Field("p2PoolIndex", &Mission::p2PoolIndex)
        .Field("helmetPoolP1", &Mission::helmetPoolP1)
        .Field("helmetPoolP2", &Mission::helmetPoolP2)
        .Field("useInvisibleHelmetForP1", &Mission::useInvisibleHelmetForP1)
        .Field("useInvisibleHelmetForP2", &Mission::useInvisibleHelmetForP2)
        .Field("specificCarToKill", &Mission::specificCarToKill)
        .Field("specificHelmetToKill", &Mission::specificHelmetToKill)
        .Field("levelPool", &Mission::levelPool)
        .Field("endConditions", &Mission::endConditions)
        .Field("rewards", &Mission::rewards)
        .Field("rewardCollected", &Mission::rewardCollected)
        .Field("resetOnFail", &Mission::resetOnFail)
        .Field("completed", &Mission::completed)
        .Field("victoryScreenShown", &Mission::victoryScreenShown)
        .Field("victoryPopUpShown", &Mission::victoryPopUpShown)
        .Field("useImmuneHelmetP1", &Mission::useImmuneHelmetP1)
        .Field("useImmuneHelmetP2", &Mission::useImmuneHelmetP2)
        .Field("musicFile", &Mission::musicFile)
        .Field("roundSettingsOverride", &Mission::roundSettingsOverride)
        .Field("poolId", &Mission::poolId)
        .Field("collectableLayouts", &Mission::collectableLayouts)
        .Field("collectableObject", &Mission::collectableObject)
        .Field("collectablesSpawnInOrder", &Mission::collectablesSpawnInOrder)
        .Field("instantiationAction", &Mission::instantiationAction)
        .Field("epic", &Mission::epic)
        .Field("hardcoreVersion", &Mission::hardcoreVersion)
        .Field("dayOffset", &Mission::dayOffset);
}

// The amount reached is described along with the amount required, so progress is part of the
// record. A condition built by default counts towards victory, while one built from Blank starts
// as a loss condition until its field is filled.
void Mission::EndCondition::Describe(RecordType<Mission::EndCondition>& type) {
    type.Field("victoryCondition", &Mission::EndCondition::victoryCondition)
        .Field("amountComplete", &Mission::EndCondition::amountComplete)
        .Field("amountRequired", &Mission::EndCondition::amountRequired)
        .Field("type", &Mission::EndCondition::type);
}

// The parameter is text whatever the setting's type, and it may be absent.
void Mission::MissionSetting::Describe(RecordType<Mission::MissionSetting>& type) {
    type.Field("param", &Mission::MissionSetting::param).Field("type", &Mission::MissionSetting::type);
}

// Missions and both kinds of daily challenge hold rewards of this type, so a change here reaches
// all three. The coin and key sums read the value, while the gift check looks at the type alone.
void Mission::Reward::Describe(RecordType<Mission::Reward>& type) {
    type.Field("type", &Mission::Reward::type)
        .Field("value", &Mission::Reward::value)
        .Field("characterId", &Mission::Reward::characterId);
}

// Both stored callbacks are described. A challenge made by instantiatedChallenge has its
// instantiationAction cleared, so that field is empty if the copy is written, while allowed is
// carried over unchanged.
void DailyChallenge::Describe(RecordType<DailyChallenge>& type) {
    type.Field("deadline", &DailyChallenge::deadline)
        .Field("completed", &DailyChallenge::completed)
        .Field("descriptionKey", &DailyChallenge::descriptionKey)
        .Field("descriptionReplaceStrings", &DailyChallenge::descriptionReplaceStrings)
        .Field("requirement", &DailyChallenge::requirement)
        .Field("status", &DailyChallenge::status)
        .Field("itemId1", &DailyChallenge::itemId1)
        .Field("itemId2", &DailyChallenge::itemId2)
        .Field("p1AIOn", &DailyChallenge::p1AIOn)
        .Field("p2AIOn", &DailyChallenge::p2AIOn)
        .Field("requiredArenaID", &DailyChallenge::requiredArenaID)
        .Field("requiredP1CarID", &DailyChallenge::requiredP1CarID)
        .Field("requiredP2CarID", &DailyChallenge::requiredP2CarID)
        .Field("allowMission", &DailyChallenge::allowMission)
        .Field("rewards", &DailyChallenge::rewards)
        .Field("endConditions", &DailyChallenge::endConditions)
        .Field("instantiationAction", &DailyChallenge::instantiationAction)
        .Field("allowed", &DailyChallenge::allowed)
        .Field("completedChallengesRequired", &DailyChallenge::completedChallengesRequired)
        .Field("shootingCarRequired", &DailyChallenge::shootingCarRequired);
}

// End conditions and settings are the mission's own nested types, so their descriptions are shared
// with Mission and not repeated here.
void DailyKeltoChallenge::Describe(RecordType<DailyKeltoChallenge>& type) {
    type.Field("id", &DailyKeltoChallenge::id)
        .Field("requirement", &DailyKeltoChallenge::requirement)
        .Field("titleKey", &DailyKeltoChallenge::titleKey)
        .Field("titleReplaceStrings", &DailyKeltoChallenge::titleReplaceStrings)
        .Field("status", &DailyKeltoChallenge::status)
        .Field("rewards", &DailyKeltoChallenge::rewards)
        .Field("endConditions", &DailyKeltoChallenge::endConditions)
        .Field("missionSettings", &DailyKeltoChallenge::missionSettings)
        .Field("descriptionKey", &DailyKeltoChallenge::descriptionKey)
        .Field("descriptionReplaceStrings", &DailyKeltoChallenge::descriptionReplaceStrings)
        .Field("requirements", &DailyKeltoChallenge::requirements)
        .Field("tags", &DailyKeltoChallenge::tags)
        .Field("isRedRivalChallenge", &DailyKeltoChallenge::isRedRivalChallenge)
        .Field("instantiationAction", &DailyKeltoChallenge::instantiationAction)
        .Field("allowed", &DailyKeltoChallenge::allowed);
}

// The count of days and the two dates belong together: they are the whole state of the record, so
// none can be left out without losing part of the streak.
void DailyReward::Describe(RecordType<DailyReward>& type) {
    type.Field("consecutiveDays", &DailyReward::consecutiveDays)
        .Field("previousRewardDate", &DailyReward::previousRewardDate)
        .Field("nextRewardTime", &DailyReward::nextRewardTime);
}

// The active mission brings its whole record with it, including a hardcore version if it has one.
// Both unlock counts start at 1 in a default pool but at 0 in one built from Blank, so the two
// differ before any field is filled.
void MissionPool::Describe(RecordType<MissionPool>& type) {
    type.Field("id", &MissionPool::id)
        .Field("activeMission", &MissionPool::activeMission)
        .Field("missionsCompleted", &MissionPool::missionsCompleted)
        .Field("missionsUntilBoss", &MissionPool::missionsUntilBoss)
        .Field("usedMissionIds", &MissionPool::usedMissionIds)
        .Field("lockOpened", &MissionPool::lockOpened)
        .Field("bossMissionsWon", &MissionPool::bossMissionsWon)
        .Field("finishedMissionIds", &MissionPool::finishedMissionIds)
        .Field("missionsUnlocked", &MissionPool::missionsUnlocked)
        .Field("hardcoreMissionsUnlocked", &MissionPool::hardcoreMissionsUnlocked);
}

}  // namespace kelto
