/*
 * Connects a record's field table to the save format: the same ordered list of fields drives
 * writing, listing, binding and the class shape. CompleteDescription derives the name index, the
 * shape and the registry entry from that list, so it has to run before a record is written or
 * bound. Stored callbacks have their own codec here, which reads a chain of delegate entries and
 * keeps it only if every entry names a method in a fixed table.
 */
#include "save/format/record_type.h"

#include <array>

#include "engine/base/log.h"
#include "save/format/codecs.h"

namespace kelto::savefile {

// The values go out without names, so their order alone ties them to the members named in the
// shape. Both follow description.fields, and a field callback that wrote nothing would shift every
// value after it.
void WriteRecord(Writer& writer, const RecordDescription& description, const void* record) {
    writer.BeginClass(description.shape);
    for (const auto& field : description.fields) field.write(writer, record);
}

// Joins names with a dot: path "a" and field "b" give "a.b", while an empty path gives just "b",
// so root fields have no leading dot.
void ListRecord(Listing& out, const std::string& path, const RecordDescription& description, const void* record) {
    for (const auto& field : description.fields)
        field.list(out, path.empty() ? field.name : path + "." + field.name, record);
}

// Matches members by name, so the stored order may differ from the described one. A field that the
// node lacks is not touched and keeps the value the record came with.
void BindRecord(Binder& binder, const RecordDescription& description, const Node& node, void* record) {
    const ClassShape& shape = *node.shape;
    for (std::size_t i = 0; i < node.values.size(); ++i) {
        // An unknown name ends the whole read with Damage, whereas a known field with an
        // unsuitable value is only reported to the binder and passed over.
        auto found = description.byName.find(shape.memberNames[i]);
        if (found == description.byName.end())
            throw Damage(fmt::format("Field \"{}\" not found in class {}", shape.memberNames[i], description.name));
        const RecordField& field = description.fields[found->second];
        if (!field.bind(binder, node.values[i], record)) binder.Skip(field.name, "the value does not fit the field");
    }
}

// Run this once per description, after its last field is added: a second run would append every
// member to the shape again. The index i stored in byName is a position in fields, so fields must
// not be reordered afterwards.
void CompleteDescription(RecordDescription& description) {
    TypeEntry entry{description.name, TypeEntry::Kind::Record, true, {}};
    description.shape.name = description.name;
    description.shape.gameLibrary = true;
    for (std::size_t i = 0; i < description.fields.size(); ++i) {
        const RecordField& field = description.fields[i];
        description.byName.emplace(field.name, i);
        description.shape.memberNames.push_back(field.name);
        description.shape.memberTypes.push_back(field.type);
        entry.members.emplace_back(field.name, field.type);
    }
    description.entry = TypeRegistry::Add(std::move(entry));
}

namespace {

// The legacy records' callbacks may name only these methods; a stored callback that names any other stays none.
constexpr std::array<std::pair<const char*, const char*>, 4> BindableCallbacks = {{
    {"Serializer.DailyChallenge", "Reset"},
    {"Serializer.DailyChallenge", "Complete"},
    {"Serializer.DailyKeltoChallenge", "Reset"},
    {"Serializer.DailyKeltoChallenge", "Complete"},
}};

bool IsBindable(const StoredCallback::Target& target) {
    for (const auto& [type, method] : BindableCallbacks) {
        if (target.declaringType == type && target.method == method) return true;
    }
    return false;
}

// The registry keeps one entry per name, so callers can recognise the type by comparing pointers.
// The static registers it on the first call.
const TypeEntry* HolderEntry() {
    static const TypeEntry* entry = TypeRegistry::Add({"System.DelegateSerializationHolder",
                                                       TypeEntry::Kind::DelegateHolder,
                                                       false,
                                                       {{"Delegate", {TypeTag::ObjectType}}}});
    return entry;
}

const TypeEntry* DelegateEntryType() {
    static const TypeEntry* entry = TypeRegistry::Add({"System.DelegateSerializationHolder+DelegateEntry",
                                                       TypeEntry::Kind::DelegateEntry,
                                                       false,
                                                       {{"type", {TypeTag::String}},
                                                        {"assembly", {TypeTag::String}},
                                                        {"target", {TypeTag::String}},
                                                        {"targetTypeAssembly", {TypeTag::String}},
                                                        {"targetTypeName", {TypeTag::String}},
                                                        {"methodName", {TypeTag::String}},
                                                        {"delegateEntry", {TypeTag::ObjectType}}}});
    return entry;
}

// Follows the chain of entries of one stored callback. False when an entry is not one the table can bind.
bool BindEntries(Binder& binder, const Value& first, StoredCallback& out) {
    const Value* next = &first;
    std::size_t entries = 0;
    while (next && next->kind != Value::Kind::Null) {
        // Sixteen entries are accepted and a seventeenth fails the callback. The limit also ends a
        // chain whose entries refer back to one another, which would otherwise loop forever.
        if (++entries > 16) return false;
        bool isNull = false;
        const Value* following = nullptr;
        bool bound = WithNode(binder, *next, isNull, [&](const Node& node) {
            if (binder.EntryOf(node) != DelegateEntryType()) return false;
            String typeName, method;
            const Value* name = BagMember(node, "targetTypeName");
            const Value* methodName = BagMember(node, "methodName");
            if (!name || !methodName || !Codec<String>::Bind(binder, *name, typeName) ||
                !Codec<String>::Bind(binder, *methodName, method) || !typeName || !method)
                return false;
            StoredCallback::Target target{*typeName, *method};
            if (!IsBindable(target)) return false;
            // Calls gathered before a later entry fails stay in out, so the caller must discard it
            // when the result is false.
            out.calls.push_back(std::move(target));
            following = BagMember(node, "delegateEntry");
            return true;
        });
        if (!bound) return false;
        // The chain ends in a null entry or in none at all.
        next = following;
    }
    return !out.calls.empty();
}

}  // namespace

// Declares the member as a plain object and, on the way, registers the platform types a stored
// callback may consist of, so that lookups by name find them.
MemberType Codec<std::optional<StoredCallback>>::Member() {
    HolderEntry();
    DelegateEntryType();
    TypeRegistry::Add({"System.Reflection.MemberInfoSerializationHolder", TypeEntry::Kind::Named, false, {}});
    return {TypeTag::ObjectType};
}

void Codec<std::optional<StoredCallback>>::Write(Writer& w, const std::optional<StoredCallback>&) {
    // Nothing the game makes stores a callback, so it is saved as none like every other the game writes.
    w.Record(RecordKind::NullValue);
}

// Returns false, leaving out unchanged, only when the value is not a delegate holder. A holder
// whose chain cannot be bound still counts as fitting: out becomes none and a warning is logged. A
// plain null also gives none, but isNull keeps it out of the log.
bool Codec<std::optional<StoredCallback>>::Bind(Binder& binder, const Value& v, std::optional<StoredCallback>& out) {
    bool isNull = false;
    StoredCallback made;
    bool bound = false;
    bool fits = WithNode(binder, v, isNull, [&](const Node& node) {
        if (binder.EntryOf(node) != HolderEntry()) return false;
        const Value* first = BagMember(node, "Delegate");
        bound = first && BindEntries(binder, *first, made);
        return true;
    });
    if (!fits) return false;
    if (!isNull && !bound)
        Log::Warning("Save file: a stored callback names no method the game can bind; it stays none");
    out = bound ? std::optional<StoredCallback>(std::move(made)) : std::nullopt;
    return true;
}

}  // namespace kelto::savefile
