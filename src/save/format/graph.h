#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "save/format/stream_format.h"

namespace kelto::savefile {

/// One member or element value as the stream holds it.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference, Filler };
    Kind kind = Kind::Null;
    PrimitiveCode code = PrimitiveCode::None;
    int32_t reference = 0;  // Reference: the id of the object; Filler: how many nulls it stands for
    union {
        int64_t integer = 0;  // every integer code, Char (a code point), DateTime and TimeSpan
        uint64_t unsignedInteger;
        double real;  // Single, Double and Decimal
        bool boolean;
    };

    static Value Null() { return {}; }
    static Value Reference(int32_t id) {
        Value value;
        value.kind = Kind::Reference;
        value.reference = id;
        return value;
    }
};

/// The description of a class, shared by every record that names it.
struct TypeEntry;

struct ClassShape {
    std::string name;
    const TypeEntry* entry = nullptr;  // the registry's type of this class
    bool gameLibrary = false;
    bool system = false;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

/// An object of the stream: a class record, a string or an array.
struct Node {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, ObjectArray, StringArray, GenericArray };
    Kind kind = Kind::Class;
    int32_t id = 0;
    const ClassShape* shape = nullptr;  // Class
    std::string text;                   // String
    PrimitiveCode elementCode = PrimitiveCode::None;
    MemberType elementType;        // GenericArray
    std::vector<int32_t> lengths;  // GenericArray: one per dimension
    std::vector<Value> values;     // members in stored order, or elements
};

/// A whole stream, read but not yet bound to the game's records.
struct Graph {
    std::vector<Node> nodes;
    std::vector<std::unique_ptr<ClassShape>> shapes;
    std::unordered_map<int32_t, uint32_t> byId;  // object id to index in `nodes`
    int32_t rootId = 0;
    bool headersPresent = false;
    /// Our own writer once gave the header a root id other than the root's, and moved local dates to universal
    /// ticks; the serializer keeps dates as the clock showed them. So the ids tell how a stream's dates read.
    bool universalLocalDates = false;

    const Node* Find(int32_t id) const {
        auto found = byId.find(id);
        return found == byId.end() ? nullptr : &nodes[found->second];
    }
    uint32_t IndexOf(const Node& node) const { return static_cast<uint32_t>(&node - nodes.data()); }
};

}  // namespace kelto::savefile
