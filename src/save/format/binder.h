#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "save/format/graph.h"

namespace kelto::savefile {

struct TypeEntry;

/// A stream that cannot become a profile: the read fails with this message.
class Damage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns a read graph into the game's records, checking every value against the member it is stored into.
class Binder {
public:
    /// Nested records deeper than this are damage (the profile's own records nest a few levels).
    static constexpr int MaxDepth = 48;
    /// Members and elements a read may build, counting each copy of an object that is referred to twice.
    static constexpr std::size_t MaxCells = 4'000'000;
    /// Bytes of text a read may build, counting each copy of a string that is referred to twice.
    static constexpr std::size_t MaxTextBytes = 32 << 20;

    Binder(const Graph& graph, bool trace) : _graph(graph), _trace(trace), _active(graph.nodes.size(), false) {}

    /// The object a value refers to, or none for a null value. Anything else is damage or does not fit.
    const Node* Enter(const Value& value, bool& fits);
    void Leave(const Node& node);
    /// The registry's entry for a class object, none for anything else.
    const TypeEntry* EntryOf(const Node& node) const;
    void Charge(std::size_t cells);
    void ChargeText(std::size_t bytes);
    /// A value that does not fit its member: the member keeps its value, and the read goes on.
    void Skip(const std::string& member, const char* why);
    /// A collection whose saved lists do not agree was rebuilt as far as it went.
    void Cut(const std::string& message);
    bool AnyCut() const { return _cut; }
    bool Tracing() const { return _trace; }
    const Graph& Stream() const { return _graph; }

private:
    const Graph& _graph;
    bool _trace;
    bool _cut = false;
    int _depth = 0;
    std::size_t _cells = 0;
    std::size_t _textBytes = 0;
    std::vector<bool> _active;
};

}  // namespace kelto::savefile
