/*
 * Imports an older player profile from a keyed archive stored as a binary property list.
 * DeserializeBytes decodes the buffer, keeps the flat list under "$objects" and resolves it from
 * the root; ReadItem follows a UID under the limits, ReadObject turns the entry into an
 * ImportedValue, and FillFields writes a record's fields, going back to ReadItem for references.
 * Exceptions raised on the way end in DeserializeBytes as an error text. The object list, root
 * index, open list and counters are members that carry over between calls, so each buffer needs a
 * fresh deserializer.
 */
#include "save/format/player_data_deserializer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "save/format/codecs.h"
#include "save/records/legacy_records.h"

namespace kelto {
namespace {

// Depth starts at 0 and only a greater value fails, so ReadItem accepts levels 0 to 64.
constexpr int MaxDepth = 64;
// Needed besides the decoder's own limit: an entry of "$objects" decoded once can be resolved many
// times through UIDs.
constexpr std::size_t MaxResolved = 200'000;
constexpr std::size_t MaxTextBytes = 32 << 20;  // of every resolved string, counting each copy

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error(why);
}

// The records an archive may name, by their archived class names.
const RecordDescription* ArchivedRecord(const std::string& name) {
    // The archived name need not equal the C++ name: "MissionReward" stands for Mission::Reward. A
    // class added here must have a description whose field names match the archived keys, since
    // FillFields looks them up by name. Null makes ReadObject log the class and yield None.
    if (name == "PlayerDataObject") return &DescriptionOf<PlayerDataObject>();
    if (name == "Mission") return &DescriptionOf<Mission>();
    if (name == "RoundSettings") return &DescriptionOf<RoundSettings>();
    if (name == "MissionPool") return &DescriptionOf<MissionPool>();
    if (name == "Statistics") return &DescriptionOf<Statistics>();
    if (name == "PlayerProfile") return &DescriptionOf<PlayerProfile>();
    if (name == "MissionEndCondition") return &DescriptionOf<Mission::EndCondition>();
    if (name == "MissionReward") return &DescriptionOf<Mission::Reward>();
    if (name == "KeltoStatistics") return &DescriptionOf<KeltoStatistics>();
    return nullptr;
}

const char* KindName(const PlistValue& value) {
    switch (value.kind) {
        case PlistValue::Kind::Array: return "ArrayList";
        case PlistValue::Kind::Dictionary: return "Hashtable";
        case PlistValue::Kind::String: return "String";
        case PlistValue::Kind::Integer: return "Int64";
        case PlistValue::Kind::Real: return "Double";
        case PlistValue::Kind::Boolean: return "Boolean";
        case PlistValue::Kind::Uid: return "UInt64";
        default: return "(null)";
    }
}

// These names serve messages only: an Integer is called Int32 although the value holds 64 bits.
const char* KindName(const ImportedValue& value) {
    switch (value.kind) {
        case ImportedValue::Kind::Integer: return "Int32";
        case ImportedValue::Kind::Real: return "Single";
        case ImportedValue::Kind::Boolean: return "Boolean";
        case ImportedValue::Kind::String: return "String";
        case ImportedValue::Kind::Table: return "Hashtable";
        case ImportedValue::Kind::List: return "ArrayList";
        case ImportedValue::Kind::IntSet: return "SerializableSet<int>";
        case ImportedValue::Kind::StringSet: return "SerializableSet<string>";
        // Relies on every Record value having its description set, as ReadObject does; the text
        // belongs to that description.
        case ImportedValue::Kind::Record: return value.description->name.c_str();
        default: return "(null)";
    }
}

// The UIDs of an archived collection's "NS.keys" or "NS.objects".
std::vector<uint64_t> Uids(const PlistValue& object, const char* key) {
    std::vector<uint64_t> uids;
    const PlistValue* list = object.Find(key);
    // A collection without this key counts as empty.
    if (!list) return uids;
    for (const auto& item : list->items) {
        // Elements must be references; a value stored inline in the collection fails the import.
        if (item.kind != PlistValue::Kind::Uid) Fail(std::string("an archived collection's ") + key + " is no UID");
        uids.push_back(static_cast<uint64_t>(item.integer));
    }
    return uids;
}

}  // namespace

PlayerDataDeserializer::Result PlayerDataDeserializer::DeserializeBytes(std::span<const uint8_t> bytes) {
    savefile::TypeRegistry::EnsureComplete();
    Result result;
    try {
        PlistValue top = NSCodingDeserializer().Deserialize(bytes);
        // A different top object ends the import with neither a profile nor an error.
        if (top.kind != PlistValue::Kind::Dictionary) {
            Log::Info(fmt::format("Object is a {}", KindName(top)));
            return result;
        }
        for (auto& [key, value] : top.entries) {
            if (key.kind != PlistValue::Kind::String) continue;
            // The two keys may come in either order, so the loop only notes the list and the root
            // index, and resolving waits until it is done. Moving is fine because top is not read
            // again for this entry.
            if (key.text == "$objects") objectList = std::move(value.items);
            if (key.text == "$top") {
                const PlistValue* root = value.Find("root");
                if (!root || root->kind != PlistValue::Kind::Uid) Fail("the archive's top has no root");
                rootItemIndex = static_cast<uint64_t>(root->integer);
            }
        }
        // All ones is taken to mean that no root was found.
        if (rootItemIndex == ~uint64_t{0}) return result;
        // Resolves everything reachable from the root before the profile is looked for, so damage
        // in an unrelated branch also fails the import.
        ImportedValue root = ReadItem(rootItemIndex, 0);
        if (root.kind != ImportedValue::Kind::Table) return result;
        for (const auto& [key, value] : root.table) {
            if (key.kind != ImportedValue::Kind::String || (key.text != "playerData" && key.text != "pd")) continue;
            // The profile is the first item of the list. An entry of another shape is passed over
            // and the search goes on; the first that fits wins.
            if (value.kind == ImportedValue::Kind::List && !value.list.empty() &&
                value.list[0].kind == ImportedValue::Kind::Record &&
                value.list[0].description == &DescriptionOf<PlayerDataObject>()) {
                result.profile = *static_cast<const PlayerDataObject*>(value.list[0].record.get());
                break;
            }
        }
    } catch (const std::exception& error) {
        // A result with an error never carries a profile.
        result.profile.reset();
        result.error = error.what();
        Log::Error(fmt::format("The older profile could not be imported: {}", result.error));
    }
    return result;
}

ImportedValue PlayerDataDeserializer::ReadItem(uint64_t number, int depth) {
    if (number >= objectList.size()) Fail("a UID lies outside the archive's objects");
    if (depth > MaxDepth) Fail("the archive's objects nest too deeply");
    if (++_resolved > MaxResolved) Fail("the archive refers to its objects too often");
    // _open is the chain of UIDs from the root to this one. Finding the number there means a
    // cycle, while reaching the same object by separate paths is allowed and builds it again.
    if (std::find(_open.begin(), _open.end(), number) != _open.end()) Fail("an archived object contains itself");
    _open.push_back(number);
    // ReadObject holds a reference into objectList during the recursion, so the list must not
    // change while items are being resolved.
    ImportedValue value = ReadObject(objectList[number], depth);
    // Adds only this value's own text; nested items were charged by their own ReadItem calls.
    _textBytes += value.text.size();
    if (_textBytes > MaxTextBytes) Fail("the archive refers to its strings too often");
    _open.pop_back();
    return value;
}

ImportedValue PlayerDataDeserializer::ReadObject(const PlistValue& object, int depth) {
    ImportedValue value;
    switch (object.kind) {
        case PlistValue::Kind::Integer:
            value.kind = ImportedValue::Kind::Integer;
            value.integer = object.integer;
            return value;
        case PlistValue::Kind::String:
            // The archive writes this string in place of a null reference, so it becomes None and
            // not text.
            if (object.text == "$null") return value;
            value.kind = ImportedValue::Kind::String;
            value.text = object.text;
            return value;
        case PlistValue::Kind::Boolean:
            value.kind = ImportedValue::Kind::Boolean;
            value.boolean = object.boolean;
            return value;
        case PlistValue::Kind::Dictionary: break;
        // Reals, UIDs and plain arrays end up as None here. FillFields handles a UID or a real
        // stored in a field itself.
        default: return value;
    }
    // Any other dictionary is an archived object, whose "$class" refers to another entry of the
    // same list.
    const PlistValue* classUid = object.Find("$class");
    if (!classUid || classUid->kind != PlistValue::Kind::Uid) Fail("an archived object has no class");
    uint64_t classNumber = static_cast<uint64_t>(classUid->integer);
    if (classNumber >= objectList.size()) Fail("a UID lies outside the archive's objects");
    const PlistValue& classData = objectList[classNumber];
    if (classData.kind != PlistValue::Kind::Dictionary) {
        Log::Info("Error reading plist data, classdata is not Hashtable");
        return value;
    }
    const PlistValue* nameValue = classData.Find("$classname");
    std::string name = nameValue && nameValue->kind == PlistValue::Kind::String ? nameValue->text : "";
    if (name == "NSDictionary" || name == "NSMutableDictionary") {
        auto keys = Uids(object, "NS.keys");
        auto objects = Uids(object, "NS.objects");
        // Unequal counts leave the value None, so a field that refers to this dictionary is
        // skipped and the import goes on.
        if (keys.size() != objects.size()) {
            Log::Info(fmt::format("Dictionary has {} keys and {} values", keys.size(), objects.size()));
            return value;
        }
        value.kind = ImportedValue::Kind::Table;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Resolved in a statement of its own, because the order in which call arguments are
            // evaluated is not fixed; this way the key always comes before its value.
            ImportedValue key = ReadItem(keys[i], depth + 1);
            value.table.emplace_back(std::move(key), ReadItem(objects[i], depth + 1));
        }
    } else if (name == "NSArray" || name == "NSMutableArray") {
        value.kind = ImportedValue::Kind::List;
        // Null elements stay in the list as None, which keeps the positions of the others.
        for (uint64_t uid : Uids(object, "NS.objects")) value.list.push_back(ReadItem(uid, depth + 1));
    } else if (name == "NSSet" || name == "NSMutableSet") {
        for (uint64_t uid : Uids(object, "NS.objects")) {
            ImportedValue element = ReadItem(uid, depth + 1);
            // The first element decides the kind of the set: a string makes a string set, anything
            // else a number set. Without elements the value stays None.
            if (value.kind == ImportedValue::Kind::None) {
                bool strings = element.kind == ImportedValue::Kind::String;
                value.kind = strings ? ImportedValue::Kind::StringSet : ImportedValue::Kind::IntSet;
                if (strings) {
                    value.stringSet = std::make_shared<SerializableSet<std::string>>();
                } else {
                    value.intSet = std::make_shared<SerializableSet<int32_t>>();
                }
            }
            bool strings = value.kind == ImportedValue::Kind::StringSet;
            if (element.kind == ImportedValue::Kind::String && strings) {
                value.stringSet->Add(element.text);
            } else if (element.kind == ImportedValue::Kind::Integer && !strings) {
                value.intSet->Add(static_cast<int32_t>(element.integer));
            } else if (element.kind == ImportedValue::Kind::String || element.kind == ImportedValue::Kind::Integer ||
                       element.kind == ImportedValue::Kind::None) {
                Fail("an archived set mixes strings and numbers");
            } else {
                Log::Error(fmt::format("ArrayItem is {}", KindName(element)));
            }
        }
    } else if (name == "NSString" || name == "NSMutableString") {
        const PlistValue* text = object.Find("NS.string");
        if (text && text->kind == PlistValue::Kind::String) {
            value.kind = ImportedValue::Kind::String;
            value.text = text->text;
        }
    } else if (const RecordDescription* description = ArchivedRecord(name)) {
        value.kind = ImportedValue::Kind::Record;
        value.description = description;
        // The record starts as construct makes it, and fields the archive does not mention keep
        // those values.
        value.record = description->construct();
        // Depth is passed on unchanged because FillFields adds the level for each field.
        FillFields(object, value.record.get(), *description, depth);
    } else {
        Log::Info(fmt::format("Error reading plist data, class {} not found", name));
    }
    return value;
}

void PlayerDataDeserializer::FillFields(const PlistValue& archived, void* record, const RecordDescription& description,
                                        int depth) {
    // The description drives the loop, so archived keys without a matching field are ignored.
    for (const RecordField& field : description.fields) {
        const PlistValue* stored = archived.Find(field.name);
        if (!stored || stored->kind == PlistValue::Kind::None) continue;
        ImportedValue value;
        // A field holds either a reference into the object list or the value itself. A reference
        // goes through ReadItem with its cycle and count checks; an inline value goes straight to
        // ReadObject.
        if (stored->kind == PlistValue::Kind::Uid) {
            value = ReadItem(static_cast<uint64_t>(stored->integer), depth + 1);
            if (value.kind == ImportedValue::Kind::None) {
                Log::Info(fmt::format("Value type: (null) target type: {}", field.type.className));
                Log::Info(fmt::format("Field name {} in object {}", field.name, description.name));
                continue;
            }
        } else {
            value = ReadObject(*stored, depth + 1);
            // An inline integer is cut to 32 bits, so 4294967295 becomes -1; one reached through a
            // UID is not.
            if (value.kind == ImportedValue::Kind::Integer) value.integer = static_cast<int32_t>(value.integer);
            // ReadObject returned None for the real, so the kind is set here, before the None test
            // below would skip the field. The value is rounded to single precision.
            if (stored->kind == PlistValue::Kind::Real) {
                value.kind = ImportedValue::Kind::Real;
                value.real = static_cast<float>(stored->real);
            }
            if (value.kind == ImportedValue::Kind::None) continue;
        }
        Log::Info(fmt::format("Value type: {} target type: {}", KindName(value), field.type.className));
        Log::Info(fmt::format("Field name {} in object {}", field.name, description.name));
        // A refusal throws, so a record filled only in part never reaches the result.
        if (!field.import(value, record))
            Fail(fmt::format("a {} does not fit the field {} of {}", KindName(value), field.name, description.name));
    }
}

}  // namespace kelto
