#pragma once
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

/// The bytes of one network message as it is built: little-endian numbers, counted arrays and texts.
class NetworkWriter {
public:
    void U8(uint8_t value) { _bytes.push_back(value); }
    void U16(uint16_t value) { Raw(&value, 2); }
    void U32(uint32_t value) { Raw(&value, 4); }
    void Float(float value) { Raw(&value, 4); }
    /// 7 bits a byte, low first: small numbers take one byte.
    void PackedU32(uint32_t value);
    /// A count, then the numbers.
    void Floats(std::span<const float> values);
    void Text(std::string_view text);
    void Bytes(std::span<const uint8_t> bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }

    const std::vector<uint8_t>& Data() const { return _bytes; }
    std::size_t Size() const { return _bytes.size(); }

private:
    void Raw(const void* data, std::size_t size);
    std::vector<uint8_t> _bytes;
};

/// Reads what a `NetworkWriter` built. Every read is checked against what is left, and a count against the most a
/// message may hold: a short or damaged message reads as none, never past its end.
class NetworkReader {
public:
    static constexpr std::size_t MaxArray = 1024;
    static constexpr std::size_t MaxText = 256;

    explicit NetworkReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    std::optional<uint8_t> U8();
    std::optional<uint16_t> U16();
    std::optional<uint32_t> U32();
    std::optional<float> Float();
    std::optional<uint32_t> PackedU32();
    std::optional<std::vector<float>> Floats();
    std::optional<std::string> Text();
    std::span<const uint8_t> Rest() const { return _bytes.subspan(_at); }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    bool Take(void* out, std::size_t size);
    std::span<const uint8_t> _bytes;
    std::size_t _at = 0;
};

}  // namespace kelto
