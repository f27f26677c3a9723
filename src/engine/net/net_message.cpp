/*
 * Packs numbers, float arrays and texts into a byte buffer and reads them back in the same order.
 * Nothing in the bytes marks a value's type, so reads must mirror the writes. The typed reads go
 * through Take, which copies bytes out and moves the position.
 */
#include "engine/net/net_message.h"

#include <bit>

namespace kelto {

static_assert(std::endian::native == std::endian::little, "network messages copy numbers as they lie in memory");

void NetworkWriter::Raw(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    _bytes.insert(_bytes.end(), bytes, bytes + size);
}

// The high bit says that another byte follows: 300 becomes 0xAC 0x02, its low 7 bits first. The
// body runs once even for 0, which is written as one zero byte.
void NetworkWriter::PackedU32(uint32_t value) {
    do {
        uint8_t group = value & 0x7f;
        value >>= 7;
        U8(value ? group | 0x80 : group);
    } while (value);
}

void NetworkWriter::Floats(std::span<const float> values) {
    U16(static_cast<uint16_t>(values.size()));
    Raw(values.data(), values.size() * sizeof(float));
}

void NetworkWriter::Text(std::string_view text) {
    U16(static_cast<uint16_t>(text.size()));
    Raw(text.data(), text.size());
}

bool NetworkReader::Take(void* out, std::size_t size) {
    // _at never passes the size, so the subtraction cannot wrap. A failed read moves nothing.
    if (_bytes.size() - _at < size) return false;
    std::memcpy(out, _bytes.data() + _at, size);
    _at += size;
    return true;
}

std::optional<uint8_t> NetworkReader::U8() {
    uint8_t value;
    return Take(&value, 1) ? std::optional(value) : std::nullopt;
}

std::optional<uint16_t> NetworkReader::U16() {
    uint16_t value;
    return Take(&value, 2) ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> NetworkReader::U32() {
    uint32_t value;
    return Take(&value, 4) ? std::optional(value) : std::nullopt;
}

std::optional<float> NetworkReader::Float() {
    float value;
    return Take(&value, 4) ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> NetworkReader::PackedU32() {
    uint32_t value = 0;
    // Five groups hold 32 bits, the last at shift 28. If the fifth still says that more follows,
    // the value reads as none.
    for (int shift = 0; shift <= 28; shift += 7) {
        std::optional<uint8_t> group = U8();
        if (!group) return std::nullopt;
        value |= static_cast<uint32_t>(*group & 0x7f) << shift;
        if (!(*group & 0x80)) return value;
    }
    return std::nullopt;
}

std::optional<std::vector<float>> NetworkReader::Floats() {
    std::optional<uint16_t> count = U16();
    // Checked before the vector is made, so that a damaged count cannot ask for more than MaxArray
    // floats.
    if (!count || *count > MaxArray) return std::nullopt;
    std::vector<float> values(*count);
    if (!Take(values.data(), values.size() * sizeof(float))) return std::nullopt;
    return values;
}

std::optional<std::string> NetworkReader::Text() {
    std::optional<uint16_t> length = U16();
    if (!length || *length > MaxText) return std::nullopt;
    std::string text(*length, '\0');
    if (!Take(text.data(), text.size())) return std::nullopt;
    return text;
}

}  // namespace kelto
