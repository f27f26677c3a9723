#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "save/format/graph.h"
#include "save/format/remote_message.h"

namespace kelto::savefile {

/// Reads the records of one stream into a graph. Every length, count, id and nesting level is bounded before
/// anything is allocated, and any damage fails the read with `Damage`.
class Reader {
public:
    static constexpr std::size_t MaxObjects = 200'000;
    static constexpr std::size_t MaxValues = 2'000'000;
    static constexpr std::size_t MaxStringBytes = 1 << 20;
    static constexpr std::size_t MaxTextBytes = 16 << 20;  // of every string together
    static constexpr int MaxMembers = 1024;
    static constexpr int MaxRank = 8;
    static constexpr int MaxDepth = 64;
    static constexpr std::size_t MaxLibraries = 1024;

    Reader(std::span<const uint8_t> bytes, bool trace) : _bytes(bytes), _trace(trace) {}

    /// From the header to the end record.
    Graph Read();
    /// A stream that holds a remote call or return in place of an object graph.
    RemoteMessage ReadMessage();

private:
    void Header();
    // Records up to the end record; the first one with an id is the root.
    void ReadGraph(uint8_t first);
    // The entries of the embedded graph's root array.
    std::vector<Value> InfoEntries(RemoteMessage& message);
    uint8_t Byte();
    int32_t Int32();
    int64_t Int64();
    void Take(void* out, std::size_t size);
    /// A little-endian number of the stream, as the machine holds it.
    template <class Number>
    Number Take() {
        Number value;
        Take(&value, sizeof value);
        return value;
    }
    std::string String();
    std::size_t Remaining() const { return _bytes.size() - _at; }

    // Reads one record, whose type byte has been read; gives the value that stands for it.
    Value Record(uint8_t kind, int depth);
    Value ClassRecord(uint8_t kind, int depth);
    Value ArrayRecord(uint8_t kind, int depth);
    Value GenericArray(int depth);
    Value MemberValue(const MemberType& type, int depth);
    Value Primitive(PrimitiveCode code);
    MemberType TypeInfo(TypeTag tag);
    // Makes a node under a new id; its values are filled in once they are read.
    uint32_t NewNode(int32_t id, Node::Kind kind);
    void Charge(std::size_t values);
    void Trace(const char* record, uint8_t kind);

    std::span<const uint8_t> _bytes;
    std::size_t _at = 0;
    int32_t _headerRootId = 0;
    bool _trace;
    Graph _graph;
    std::unordered_map<int32_t, std::string> _libraries;
    std::size_t _values = 0;
    std::size_t _textBytes = 0;
};

}  // namespace kelto::savefile
