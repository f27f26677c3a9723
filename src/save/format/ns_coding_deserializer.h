#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kelto {

/// A value of a binary property list, decoded.
struct PlistValue {
    enum class Kind : uint8_t { None, Boolean, Integer, Real, String, Uid, Array, Dictionary };
    Kind kind = Kind::None;
    bool boolean = false;
    int64_t integer = 0;  // Integer; Uid as its unsigned value
    double real = 0;      // Real, and a date's raw stored number
    std::string text;
    std::vector<PlistValue> items;                           // Array
    std::vector<std::pair<PlistValue, PlistValue>> entries;  // Dictionary, in stored order

    /// The entry under a string key, or none.
    const PlistValue* Find(std::string_view key) const;
    bool operator==(const PlistValue&) const = default;
};

/// Decodes a buffer in the binary property-list format (version 00). Damage of any kind, a container that
/// holds itself, and more decoding than the buffer can honestly ask for fail the decode.
class NSCodingDeserializer {
public:
    static constexpr int headerSize = 8;
    static constexpr int footerSize = 32;
    static constexpr int MaxDepth = 64;
    static constexpr std::size_t MaxDecodedValues = 200'000;
    /// Bytes of text decoded, counting each copy of a string that is referred to twice.
    static constexpr std::size_t MaxTextBytes = 32 << 20;

    /// Trace lines for every object on the standard output; off unless asked for.
    bool trace = false;

    /// The top object; fails with `std::runtime_error` on damage.
    PlistValue Deserialize(std::span<const uint8_t> data);

private:
    PlistValue DecodeObject(uint64_t number);
    std::pair<uint64_t, int> GetObjectLength(std::size_t offset);
    uint64_t ReadUnsigned(std::size_t offset, std::size_t bytes) const;
    void DebugLog(const std::string& text) const;

    std::span<const uint8_t> data;
    std::vector<uint64_t> objectOffsets;
    int offsetSize = 0;
    int referenceNumberSize = 0;
    uint64_t objectCount = 0;
    uint64_t rootObjectReferenceNumber = 0;
    uint64_t offsetTableOffset = 0;
    int objectDepth = 0;
    std::size_t _decoded = 0;
    std::size_t _textBytes = 0;
    std::vector<uint64_t> _open;  // containers being decoded, innermost last
};

}  // namespace kelto
