#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "save/format/stream_format.h"

namespace kelto::savefile {

/// A class description as the writer gives it: built once per saved type.
struct ClassLayout {
    std::string name;  // with the libraries of its type arguments
    bool gameLibrary = true;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

/// Writes one object graph as the platform's serializer lays it out: the root gets id 1, class records and strings
/// stand where their member is, and arrays follow as records of their own, in the order their members were met,
/// after the object being written. Every object gets the next id; a class is described in full the first time and
/// by reference to that first object afterwards.
class Writer {
public:
    Writer();

    std::string& Bytes() { return _bytes; }
    /// Writes what is still to follow, then the end record.
    void Finish();

    void Byte(uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void Record(RecordKind kind) { Byte(static_cast<uint8_t>(kind)); }
    void Int32(int32_t value) { Raw(&value, 4); }
    void Int64(int64_t value) { Raw(&value, 8); }
    void Single(float value) { Raw(&value, 4); }
    void Double(double value) { Raw(&value, 8); }
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    /// A length in 7-bit groups, then UTF-8.
    void String(std::string_view text);
    void Raw(const void* data, std::size_t size);

    int32_t NewId() { return _nextId++; }
    /// Opens a class record of the given shape; the member values follow.
    int32_t BeginClass(const ClassLayout& shape);
    /// A string record, or a null record for none.
    void StringRecord(std::string_view text);
    /// Writes the library record once, before the first record that names it.
    int32_t GameLibrary();
    void MemberTypes(const std::vector<MemberType>& types);
    void AdditionalInfo(const MemberType& type);
    /// A run of null elements of an array.
    void Nulls(int32_t count);
    /// A reference to a record written after the object being written: `write` gets the record's id. What it
    /// refers to must outlive `Finish`.
    void Later(std::function<void(Writer&, int32_t id)> write);

private:
    std::string _bytes;
    int32_t _nextId = 1;
    int32_t _gameLibraryId = 0;
    std::unordered_map<const ClassLayout*, int32_t> _described;
    std::deque<std::pair<int32_t, std::function<void(Writer&, int32_t)>>> _later;
};

}  // namespace kelto::savefile
