/*
 * Turns one binary save stream into a graph of nodes, or into a remote-call message that may carry
 * such a graph. Header reads the fixed start, then ReadGraph takes records until the end record,
 * and nested values recurse through Record, MemberValue and back. Objects point to each other by
 * id, and nothing here follows those ids to build real objects. The read position, the graph, the
 * known libraries and the running totals are shared by all of these methods, so bytes must be
 * taken in exactly the stream's order. Read and ReadMessage use that state up and move the graph
 * out, so a Reader serves one call.
 */
#include "save/format/reader.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "save/date_time.h"
#include "save/format/binder.h"
#include "save/format/type_registry.h"

namespace kelto::savefile {

// Take copies bytes into a number without swapping them, so on a big-endian machine a stored
// 32-bit 1 would come out as 16777216.
static_assert(std::endian::native == std::endian::little, "the save reader copies numbers as the stream holds them");

namespace {

// Gives the fewest bytes a value of this code can take, which the array readers use to refuse
// lengths the stream cannot hold. They divide by the result, so it must not be zero.
std::size_t SizeOf(PrimitiveCode code) {
    switch (code) {
        case PrimitiveCode::Boolean:
        case PrimitiveCode::Byte:
        case PrimitiveCode::SByte: return 1;
        case PrimitiveCode::Int16:
        case PrimitiveCode::UInt16: return 2;
        case PrimitiveCode::Int32:
        case PrimitiveCode::UInt32:
        case PrimitiveCode::Single: return 4;
        case PrimitiveCode::Int64:
        case PrimitiveCode::UInt64:
        case PrimitiveCode::Double:
        case PrimitiveCode::DateTime:
        case PrimitiveCode::TimeSpan: return 8;
        default: return 1;  // the least a value of any other code takes
    }
}

// Being noreturn lets Record end its switch with this call and no return value after it.
[[noreturn]] void Unexpected(uint8_t kind) {
    throw Damage(fmt::format("Unexpected binary element: {}", kind));
}

}  // namespace

uint8_t Reader::Byte() {
    if (_at >= _bytes.size()) throw Damage("Unable to read beyond the end of the stream");
    return _bytes[_at++];
}

// The size is compared with what is left, not added to the position, so the sum cannot wrap.
// Remaining subtracts unsigned numbers, so every step forward must first be checked as here, or
// the position could pass the end and Remaining would become huge.
void Reader::Take(void* out, std::size_t size) {
    if (Remaining() < size) throw Damage("Unable to read beyond the end of the stream");
    std::memcpy(out, _bytes.data() + _at, size);
    _at += size;
}

int32_t Reader::Int32() {
    return Take<int32_t>();
}

int64_t Reader::Int64() {
    return Take<int64_t>();
}

// The length comes in groups of seven bits, lowest first, and a set top bit says another group
// follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. A sixth group would need a shift of 35,
// more than a 32-bit length can take, so it is refused before it is read.
std::string Reader::String() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) throw Damage("A string's length takes more than five bytes");
        uint8_t group = Byte();
        length |= static_cast<uint32_t>(group & 0x7f) << shift;
        if (!(group & 0x80)) break;
    }
    // All three limits are tested before the text is copied, so a false length costs no memory.
    // The running total also stops many strings that are each within the limit from adding up
    // without bound.
    if (length > MaxStringBytes)
        throw Damage(fmt::format("A string is longer than the {} bytes a save may hold in one", MaxStringBytes));
    if (length > Remaining()) throw Damage("A string is longer than the stream");
    _textBytes += length;
    if (_textBytes > MaxTextBytes)
        throw Damage(fmt::format("The stream holds more than the {} bytes of text a save may hold", MaxTextBytes));
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _at), length);
    _at += length;
    return text;
}

// Adds to one total for the whole stream, so many modest arrays and objects are limited just as
// one large array is. Callers charge before they reserve or fill storage for the values.
void Reader::Charge(std::size_t values) {
    _values += values;
    if (_values > MaxValues)
        throw Damage(fmt::format("The stream holds more than the {} values a save may hold", MaxValues));
}

void Reader::Trace(const char* record, uint8_t kind) {
    if (_trace) std::printf("ReadObject %s\nReadObject element: %u\n", record, kind);
}

// Gives an index and not a reference, because nested records append nodes and may move the ones
// already there. Callers look the node up again by index once their values are read.
uint32_t Reader::NewNode(int32_t id, Node::Kind kind) {
    // The serializer gives negative ids to records that nothing refers to (enumeration values, for one).
    if (id == 0) throw Damage("An object's id is zero");
    if (_graph.nodes.size() >= MaxObjects)
        throw Damage(fmt::format("The stream holds more than the {} objects a save may hold", MaxObjects));
    auto index = static_cast<uint32_t>(_graph.nodes.size());
    // The id is claimed before the object's members are read, so a nested record that reuses its
    // parent's id is caught as a duplicate.
    if (!_graph.byId.emplace(id, index).second)
        throw Damage(fmt::format("An object with Id {} has already been registered", id));
    Node& node = _graph.nodes.emplace_back();
    node.id = id;
    node.kind = kind;
    return index;
}

void Reader::Header() {
    if (_bytes.empty()) throw Damage("serializationStream supports seeking, but its length is 0");
    Byte();  // the header's record type is not checked, nor are the versions
    // Kept until the end of ReadGraph, which compares it with the root id actually found.
    _headerRootId = Int32();
    _graph.headersPresent = Int32() == 2;
    Int32();
    Int32();
    // The reservation is an estimate from the bytes left, capped at the object limit: with 800
    // bytes left it makes room for 116 nodes. It saves regrowth but promises nothing about
    // addresses, as more nodes than that may follow.
    _graph.nodes.reserve(std::min<std::size_t>(MaxObjects, Remaining() / 8 + 16));
}

// The caller has already read the first record's type byte. From then on each pass reads one whole
// record and then the type byte of the next, so the end record is consumed on the way out.
void Reader::ReadGraph(uint8_t kind) {
    bool headerArrayKnown = false;
    while (kind != static_cast<uint8_t>(RecordKind::End)) {
        Value value = Record(kind, 0);
        // Nulls and boxed primitives have no id, so at the top level they are read past and cannot
        // become the root.
        if (value.kind == Value::Kind::Reference) {
            // When the header announces headers, the first record with an id is their array and
            // the second one is the root. Without them the first is the root at once. The header
            // lookup cannot give null, since a reference returned by Record names a node it has
            // just registered.
            if (_graph.headersPresent && !headerArrayKnown) {
                const Node* header = _graph.Find(value.reference);
                if (header->kind == Node::Kind::Class || header->kind == Node::Kind::String)
                    throw Damage("The stream's header array is no array");
                headerArrayKnown = true;
            } else if (_graph.rootId == 0) {
                // Zero can stand for "no root yet" because NewNode refuses it as an id. Later
                // top-level records stay in the graph and are reached by their ids.
                _graph.rootId = value.reference;
            }
        }
        kind = Byte();
    }
    if (_graph.rootId == 0) throw Damage("The objectID parameter is less than or equal to zero");
    // A header naming root 1 over a stream whose root turns out to be 5 sets this flag; equal ids
    // leave it clear.
    _graph.universalLocalDates = _headerRootId != _graph.rootId;
}

Graph Reader::Read() {
    Header();
    // The first record type is read as a character: the end of the stream reads as 255.
    uint8_t kind = _at < _bytes.size() ? Byte() : 255;
    if (kind == static_cast<uint8_t>(RecordKind::MethodCall) ||
        kind == static_cast<uint8_t>(RecordKind::MethodResponse))
        throw Damage("The stream holds a remote-call message, not an object graph");
    ReadGraph(kind);
    return std::move(_graph);
}

// Moves the finished graph into the message and returns a copy of the root array's values.
// References among those values must be looked up in message.info, since the reader's own graph
// has been given away.
std::vector<Value> Reader::InfoEntries(RemoteMessage& message) {
    ReadGraph(Byte());
    message.info = std::move(_graph);
    const Node* root = message.info.Find(message.info.rootId);
    if (!root || root->kind == Node::Kind::Class || root->kind == Node::Kind::String ||
        root->kind == Node::Kind::PrimitiveArray)
        throw Damage("A message's extra information is no array of objects");
    return root->values;
}

RemoteMessage Reader::ReadMessage() {
    using namespace MethodFlags;
    Header();
    RemoteMessage message;
    uint8_t kind = _at < _bytes.size() ? Byte() : 255;
    auto primitiveArguments = [&] {
        // A negative count becomes a very large unsigned one, so the single comparison with the
        // bytes left refuses it too: -1 turns into 4294967295.
        uint32_t count = static_cast<uint32_t>(Int32());
        if (count > Remaining()) throw Damage("A message counts more arguments than it holds");
        for (uint32_t i = 0; i < count; ++i) {
            auto code = static_cast<PrimitiveCode>(Byte());
            if (!IsValidPrimitive(code) || code == PrimitiveCode::String)
                throw Damage(fmt::format("Unsupported primitive type: {}", static_cast<int>(code)));
            message.arguments.push_back(Primitive(code));
        }
    };
    if (kind == static_cast<uint8_t>(RecordKind::MethodCall)) {
        message.flags = Int32();
        // Each of the two names has a type code byte in front of it, which must say String before
        // the text is read.
        for (std::string* text : {&message.methodName, &message.typeName}) {
            if (Byte() != static_cast<uint8_t>(PrimitiveCode::String)) throw Damage("Invalid format");
            *text = String();
        }
        if (message.flags & PrimitiveArguments) primitiveArguments();
        if (message.flags & NeedsInfoArrayMask) {
            std::vector<Value> entries = InfoEntries(message);
            if (message.flags & ArgumentsInSimpleArray) {
                message.arguments = entries;
            } else {
                // The entries carry no labels, so the flags alone tell which is which, and the
                // order of these tests is the order of the entries. With ArgumentsInMultiArray and
                // IncludesLogicalCallContext set and three entries, entry 0 goes to the arguments,
                // entry 1 to the call context and entry 2 to the extra properties.
                std::size_t next = 0;
                if ((message.flags & ArgumentsInMultiArray) && entries.size() > 1)
                    message.arguments.push_back(entries[next++]);
                if ((message.flags & IncludesSignature) && next < entries.size()) message.signature = entries[next++];
                if ((message.flags & IncludesLogicalCallContext) && next < entries.size())
                    message.callContext = entries[next++];
                if (next < entries.size()) message.extraProperties = entries[next];
            }
        } else {
            Byte();  // the end record
        }
        return message;
    }
    if (kind != static_cast<uint8_t>(RecordKind::MethodResponse))
        throw Damage(fmt::format("Invalid format. Expected BinaryElement.MethodCall, found {}", kind));
    message.isCall = false;
    message.flags = Byte();
    message.returnTag = Byte();
    Byte();
    Byte();
    if (message.returnTag & ReturnTypeTag::PrimitiveType) {
        auto code = static_cast<PrimitiveCode>(Byte());
        if (!IsValidPrimitive(code) || code == PrimitiveCode::String)
            throw Damage(fmt::format("Unsupported primitive type: {}", static_cast<int>(code)));
        message.returnValue = Primitive(code);
    }
    if (message.flags & PrimitiveArguments) primitiveArguments();
    bool context = message.flags & IncludesLogicalCallContext;
    bool objectReturn = message.returnTag & ReturnTypeTag::ObjectType;
    // Decides whether an embedded graph follows or just the end record. ReadGraph consumes its own
    // end record, so the other branch has to take that byte itself.
    if (context || objectReturn || (message.returnTag & ReturnTypeTag::Exception) ||
        (message.flags & (ArgumentsInSimpleArray | ArgumentsInMultiArray))) {
        std::vector<Value> entries = InfoEntries(message);
        std::size_t next = 0;
        // Hands out the entries in turn. When they run out the target stays unset, so a short
        // array is not an error.
        auto take = [&](std::optional<Value>& into) {
            if (next < entries.size()) into = entries[next++];
        };
        // An exception is tested first because it changes the layout: entry 0 is then the
        // exception and entry 1 the context, whatever the argument flags say.
        if (message.returnTag & ReturnTypeTag::Exception) {
            take(message.exception);
            if (context) take(message.callContext);
        } else if (message.flags & (NoArguments | PrimitiveArguments)) {
            if (objectReturn) take(message.returnValue);
            if (context) take(message.callContext);
            take(message.extraProperties);
        } else if (message.flags & ArgumentsInSimpleArray) {
            message.arguments = entries;
        } else {
            // With every part present the entries are the arguments, the return value, the call
            // context and the extra properties, at 0, 1, 2 and 3. Skipping an absent part moves
            // the later ones forward.
            std::optional<Value> outArguments;
            take(outArguments);
            if (outArguments) message.arguments.push_back(*outArguments);
            if (objectReturn) take(message.returnValue);
            if (context) take(message.callContext);
            take(message.extraProperties);
        }
    } else {
        Byte();  // the end record
    }
    return message;
}

Value Reader::Record(uint8_t kind, int depth) {
    // Each member or array element goes one level deeper, from 0 at the top, so a record at depth
    // 64 is read and one at 65 is refused. This keeps a crafted chain of nested records from
    // exhausting the call stack.
    if (depth > MaxDepth) throw Damage(fmt::format("Records nest deeper than the {} levels a save may hold", MaxDepth));
    // A library record stands in front of the record that names it.
    while (kind == static_cast<uint8_t>(RecordKind::Assembly)) {
        Trace("Assembly", kind);
        int32_t id = Int32();
        std::string name = String();
        if (_libraries.size() >= MaxLibraries)
            throw Damage(fmt::format("The stream names more than the {} libraries a save may name", MaxLibraries));
        // An id given again replaces the earlier name. Class records and member types check their
        // library id against this table, so a library must be read before the first record that
        // uses it.
        _libraries[id] = std::move(name);
        kind = Byte();
    }
    switch (static_cast<RecordKind>(kind)) {
        case RecordKind::RefTypeObject:
        case RecordKind::UntypedRuntimeObject:
        case RecordKind::UntypedExternalObject:
        case RecordKind::RuntimeObject:
        case RecordKind::ExternalObject: return ClassRecord(kind, depth);
        case RecordKind::String: {
            Trace("String", kind);
            int32_t id = Int32();
            std::string text = String();
            uint32_t index = NewNode(id, Node::Kind::String);
            _graph.nodes[index].text = std::move(text);
            return Value::Reference(id);
        }
        case RecordKind::GenericArray:
        case RecordKind::ArrayOfPrimitiveType:
        case RecordKind::ArrayOfObject:
        case RecordKind::ArrayOfString: return ArrayRecord(kind, depth);
        case RecordKind::BoxedPrimitiveTypeValue: {
            Trace("BoxedPrimitiveTypeValue", kind);
            auto code = static_cast<PrimitiveCode>(Byte());
            // The code needs no check here, because Primitive itself throws on a code it has no
            // case for.
            return Primitive(code);
        }
        case RecordKind::NullValue: Trace("NullValue", kind); return Value::Null();
        case RecordKind::ArrayFiller8b:
        case RecordKind::ArrayFiller32b: {
            Trace(kind == 13 ? "ArrayFiller8b" : "ArrayFiller32b", kind);
            // For a filler the reference field holds a number of nulls, not an id. Only the array
            // readers may accept such a value; ClassRecord refuses it. The count must be at least
            // one, which also means every pass of an array loop makes progress.
            Value filler;
            filler.kind = Value::Kind::Filler;
            filler.reference = kind == 13 ? Byte() : Int32();
            if (filler.reference <= 0) throw Damage("A run of null elements counts none");
            return filler;
        }
        default: Trace("default", kind); Unexpected(kind);
    }
}

// Reads what follows a type tag, and how much that is depends on the tag: one code byte, a name, a
// name with a library id, or nothing. Taking the wrong amount would shift everything read after
// it.
MemberType Reader::TypeInfo(TypeTag tag) {
    MemberType type;
    type.tag = tag;
    switch (tag) {
        case TypeTag::PrimitiveType:
        case TypeTag::ArrayOfPrimitiveType:
            type.code = static_cast<PrimitiveCode>(Byte());
            if (!IsValidPrimitive(type.code)) throw Damage("Unsupported primitive type");
            break;
        case TypeTag::RuntimeType: type.className = String(); break;
        case TypeTag::GenericType: {
            type.className = String();
            int32_t library = Int32();
            if (!_libraries.contains(library)) throw Damage("A member type names a library the stream never gave");
            type.gameLibrary = true;
            break;
        }
        case TypeTag::String:
        case TypeTag::ObjectType:
        case TypeTag::ArrayOfObject:
        case TypeTag::ArrayOfString: break;
        default: throw Damage("Unknow type tag");
    }
    return type;
}

Value Reader::ClassRecord(uint8_t kind, int depth) {
    auto record = static_cast<RecordKind>(kind);
    // Indexed by the record byte, so the order must match the RecordKind numbers. Record sends
    // just the five class kinds here, which keeps the index inside the table.
    static constexpr const char* names[] = {
        "", "RefTypeObject", "UntypedRuntimeObject", "UntypedExternalObject", "RuntimeObject", "ExternalObject"};
    Trace(names[kind], kind);
    int32_t id = Int32();
    const ClassShape* shape = nullptr;
    if (record == RecordKind::RefTypeObject) {
        // This record names an earlier object of the same class and carries no member list, so it
        // borrows that object's shape. The node must be a class, as other kinds have no shape to
        // lend.
        const Node* described = _graph.Find(Int32());
        if (!described || described->kind != Node::Kind::Class) throw Damage("Invalid binary format");
        shape = described->shape;
    } else {
        auto made = std::make_unique<ClassShape>();
        made->name = String();
        int32_t count = Int32();
        if (count < 0) throw Damage("A class has a negative number of members");
        if (count > MaxMembers)
            throw Damage(fmt::format("A class names more than the {} members a save may give one", MaxMembers));
        made->memberNames.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) made->memberNames.push_back(String());
        bool typed = record == RecordKind::RuntimeObject || record == RecordKind::ExternalObject;
        if (typed) {
            // The stream holds all the tags first and then the details for each, so this takes two
            // loops. Reading a tag and its details together would misread any class with more than
            // one member.
            std::vector<TypeTag> tags;
            for (int32_t i = 0; i < count; ++i) tags.push_back(static_cast<TypeTag>(Byte()));
            for (TypeTag tag : tags) made->memberTypes.push_back(TypeInfo(tag));
        }
        // The record kind settles where the class is looked up and whether a library id follows
        // the member data. System classes have no such id, so it is read only in the other branch.
        // A name the registry does not know ends the read in both.
        made->system = record == RecordKind::UntypedRuntimeObject || record == RecordKind::RuntimeObject;
        const TypeEntry* entry = nullptr;
        if (made->system) {
            if (_trace) std::printf("Reading metadata for class: %s\n", made->name.c_str());
            entry = TypeRegistry::FindSystemClass(made->name);
            if (!entry) {
                if (_trace) std::printf("Type load exception: %s\n", made->name.c_str());
                throw Damage(fmt::format("Could not load type '{}'", made->name));
            }
        } else {
            int32_t library = Int32();
            if (!_libraries.contains(library)) throw Damage("A class names a library the stream never gave");
            made->gameLibrary = true;
            entry = TypeRegistry::Find(made->name);
            if (!entry) throw Damage(fmt::format("Couldn't find type '{}'.", made->name));
        }
        if (!typed) {
            // Without member types, the members take the types the game gives them.
            for (const auto& member : made->memberNames) {
                const MemberType* type = entry->MemberTypeOf(member);
                if (!type) throw Damage(fmt::format("Field \"{}\" not found in class {}", member, made->name));
                made->memberTypes.push_back(*type);
            }
        }
        made->entry = entry;
        // The graph owns the shape through a unique_ptr, so this plain pointer stays valid while
        // the list of shapes grows and when the graph is moved out.
        shape = made.get();
        _graph.shapes.push_back(std::move(made));
    }
    uint32_t index = NewNode(id, Node::Kind::Class);
    // Set before the members are read, because a nested record may already name this object as the
    // one whose shape it shares, as an object holding another of its own class can.
    _graph.nodes[index].shape = shape;
    Charge(shape->memberTypes.size());
    std::vector<Value> values;
    values.reserve(shape->memberTypes.size());
    for (const auto& type : shape->memberTypes) {
        Value value = MemberValue(type, depth + 1);
        if (value.kind == Value::Kind::Filler) throw Damage("A run of null elements stands outside an array");
        values.push_back(value);
    }
    _graph.nodes[index].values = std::move(values);
    return Value::Reference(id);
}

// A primitive member is stored bare, with no record byte, while every other kind starts with one.
// A reference is kept as an id without a lookup, so it may name an object that comes later in the
// stream. Negative ids are allowed for objects but refused here, so such objects cannot be
// referred to.
Value Reader::MemberValue(const MemberType& type, int depth) {
    if (type.tag == TypeTag::PrimitiveType) return Primitive(type.code);
    uint8_t kind = Byte();
    if (kind == static_cast<uint8_t>(RecordKind::ObjectReference)) {
        int32_t id = Int32();
        if (id <= 0) throw Damage("The objectRequired parameter is less than or equal to zero");
        return Value::Reference(id);
    }
    return Record(kind, depth);
}

Value Reader::Primitive(PrimitiveCode code) {
    Value value;
    value.kind = Value::Kind::Primitive;
    value.code = code;
    switch (code) {
        case PrimitiveCode::Boolean: value.boolean = Byte() != 0; break;
        case PrimitiveCode::Byte: value.integer = Byte(); break;
        case PrimitiveCode::SByte: value.integer = static_cast<int8_t>(Byte()); break;
        case PrimitiveCode::Int16: value.integer = Take<int16_t>(); break;
        case PrimitiveCode::UInt16: value.integer = Take<uint16_t>(); break;
        case PrimitiveCode::Int32: value.integer = Int32(); break;
        // The cast to unsigned comes before widening: 0xFFFFFFFF becomes 4294967295, where a
        // direct copy would give -1.
        case PrimitiveCode::UInt32: value.integer = static_cast<uint32_t>(Int32()); break;
        case PrimitiveCode::Int64:
        case PrimitiveCode::UInt64:
        // Int64 returns the 64 bits as a signed number, so a UInt64 of 2^63 or more comes out
        // negative. Value.code is what tells the two apart.
        case PrimitiveCode::TimeSpan: value.integer = Int64(); break;
        case PrimitiveCode::DateTime: {
            value.integer = Int64();
            // Decoded just to learn whether the stored number is a date at all; the decoded date
            // is dropped.
            DateTime date;
            if (!DateTime::FromStored(value.integer, date)) throw Damage("A date lies outside the calendar");
            break;
        }
        case PrimitiveCode::Single: value.real = Take<float>(); break;
        case PrimitiveCode::Double: value.real = Take<double>(); break;
        case PrimitiveCode::Char: {
            // One UTF-8 character.
            uint8_t lead = Byte();
            // The lead byte tells how many bytes follow, and -1 marks a continuation byte standing
            // in the lead's place.
            int extra = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
            if (extra < 0 || lead >= 0xf8) throw Damage("A character is no UTF-8");
            // The mask keeps the payload bits of the lead, five, four or three of them as the
            // sequence grows. For 0xC3 0xA9 it keeps 3, and the loop makes (3 << 6) | 0x29 = 233.
            int64_t point = extra == 0 ? lead : lead & (0x3f >> extra);
            for (int i = 0; i < extra; ++i) {
                uint8_t next = Byte();
                if ((next & 0xc0) != 0x80) throw Damage("A character is no UTF-8");
                point = point << 6 | (next & 0x3f);
            }
            value.integer = point;
            break;
        }
        case PrimitiveCode::Decimal: {
            std::string text = String();
            if (text.size() > 64) throw Damage("A decimal number is too long");
            char* end = nullptr;
            value.real = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot use, so anything left at end means the
            // text was not wholly a number. Empty text is tested apart, as it leaves nothing over
            // either.
            if (text.empty() || *end) throw Damage("A decimal number does not parse");
            break;
        }
        case PrimitiveCode::Null: return Value::Null();
        default: throw Damage(fmt::format("Unsupported primitive type: {}", static_cast<int>(code)));
    }
    return value;
}

Value Reader::ArrayRecord(uint8_t kind, int depth) {
    if (kind == static_cast<uint8_t>(RecordKind::GenericArray)) return GenericArray(depth);
    auto record = static_cast<RecordKind>(kind);
    Trace(record == RecordKind::ArrayOfPrimitiveType ? "ArrayOfPrimitiveType"
          : record == RecordKind::ArrayOfObject      ? "ArrayOfObject"
                                                     : "ArrayOfString",
          kind);
    int32_t id = Int32();
    int32_t length = Int32();
    if (length < 0) throw Damage("An array has a negative length");
    auto count = static_cast<std::size_t>(length);
    std::vector<Value> values;
    if (record == RecordKind::ArrayOfPrimitiveType) {
        auto code = static_cast<PrimitiveCode>(Byte());
        if (!IsValidPrimitive(code) || code == PrimitiveCode::String || code == PrimitiveCode::Null)
            throw Damage(fmt::format("Unsupported primitive type: {}", static_cast<int>(code)));
        // Elements of a primitive array are stored bare, so each needs its bytes in the stream.
        // Dividing avoids an overflowing product: with 20 bytes left, 20 / 8 allows two Int64
        // values and a length of 3 is refused. That makes the full reserve below harmless.
        if (count > Remaining() / SizeOf(code)) throw Damage("An array is longer than the stream");
        uint32_t index = NewNode(id, Node::Kind::PrimitiveArray);
        Charge(count);
        values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) values.push_back(Primitive(code));
        _graph.nodes[index].elementCode = code;
        _graph.nodes[index].values = std::move(values);
        return Value::Reference(id);
    }
    // Runs of nulls let a short stream hold a long array, so the length is charged before anything is made.
    Charge(count);
    uint32_t index =
        NewNode(id, record == RecordKind::ArrayOfObject ? Node::Kind::ObjectArray : Node::Kind::StringArray);
    // Apart from runs of nulls each element takes at least one byte, so the bytes left are a fair
    // ceiling for the reservation.
    values.reserve(std::min(count, Remaining()));
    MemberType element{record == RecordKind::ArrayOfObject ? TypeTag::ObjectType : TypeTag::String};
    while (values.size() < count) {
        Value value = MemberValue(element, depth + 1);
        if (value.kind == Value::Kind::Filler) {
            // Compares the run with the room left: in an array of 10 with 4 elements read, a run
            // of 6 fits and a run of 7 fails. Without this the array could end up longer than its
            // declared length.
            if (static_cast<std::size_t>(value.reference) > count - values.size())
                throw Damage("A run of null elements goes past the end of its array");
            values.resize(values.size() + static_cast<std::size_t>(value.reference));
        } else {
            values.push_back(value);
        }
    }
    _graph.nodes[index].values = std::move(values);
    return Value::Reference(id);
}

Value Reader::GenericArray(int depth) {
    Trace("GenericArray", static_cast<uint8_t>(RecordKind::GenericArray));
    int32_t id = Int32();
    Byte();  // the shape follows from the rank and lengths
    int32_t rank = Int32();
    if (rank < 1 || rank > MaxRank) throw Damage("An array has an unsupported rank");
    std::vector<int32_t> lengths;
    std::size_t count = 1;
    for (int32_t i = 0; i < rank; ++i) {
        int32_t length = Int32();
        if (length < 0) throw Damage("An array has a negative length");
        lengths.push_back(length);
        // Multiplies the lengths and stays at zero once one of them is zero, so 3, 0, 5 gives 0.
        // The limit is tested after each factor, which keeps the product small enough not to wrap;
        // 1000 by 3000 already fails at the second.
        count = length == 0 || count == 0 ? 0 : count * static_cast<std::size_t>(length);
        if (count > MaxValues)
            throw Damage(fmt::format("The stream holds more than the {} values a save may hold", MaxValues));
    }
    MemberType element = TypeInfo(static_cast<TypeTag>(Byte()));
    Charge(count);
    if (element.tag == TypeTag::PrimitiveType && count > Remaining() / SizeOf(element.code))
        throw Damage("An array is longer than the stream");
    uint32_t index = NewNode(id, Node::Kind::GenericArray);
    std::vector<Value> values;
    values.reserve(std::min(count, Remaining()));
    while (values.size() < count) {
        Value value = MemberValue(element, depth + 1);
        if (value.kind == Value::Kind::Filler) {
            if (static_cast<std::size_t>(value.reference) > count - values.size())
                throw Damage("A run of null elements goes past the end of its array");
            values.resize(values.size() + static_cast<std::size_t>(value.reference));
        } else {
            values.push_back(value);
        }
    }
    // This reference is taken only now, when no more elements will be read, because reading them
    // may add nodes and move this one. The values stay in one flat list, and the lengths kept
    // beside them give it its dimensions.
    Node& node = _graph.nodes[index];
    node.lengths = std::move(lengths);
    node.elementType = std::move(element);
    node.values = std::move(values);
    return Value::Reference(id);
}

}  // namespace kelto::savefile
