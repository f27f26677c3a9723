/*
 * Decodes a binary property list from a byte buffer into a tree of PlistValue. Deserialize reads
 * the trailer at the end of the buffer, loads the table of object offsets and starts DecodeObject
 * at the root, which calls itself for each object number a container lists. An object referred to
 * twice is decoded twice, so limits on visits, depth and text bytes bound the work. All working
 * state sits in members that Deserialize sets anew, so one decoder can serve several buffers in
 * turn, but not two at once.
 */
#include "save/format/ns_coding_deserializer.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unordered_set>

#include <fmt/core.h>

namespace kelto {
namespace {

// The exception can leave _open and the counters as they stood; the next Deserialize resets them.
[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("Property list: " + why);
}

// Two keys are the same exactly when these texts are; containers are never the same key.
std::string KeyText(const PlistValue& key) {
    // The leading letter keeps the kinds apart: the string 1 gives s1 and the integer 1 gives i1.
    switch (key.kind) {
        case PlistValue::Kind::String: return "s" + key.text;
        case PlistValue::Kind::Integer: return "i" + std::to_string(key.integer);
        case PlistValue::Kind::Uid: return "u" + std::to_string(key.integer);
        // Compares reals by their bits, so 0.0 and -0.0 are different keys.
        case PlistValue::Kind::Real: return "r" + std::to_string(std::bit_cast<uint64_t>(key.real));
        case PlistValue::Kind::Boolean: return key.boolean ? "t" : "f";
        case PlistValue::Kind::None: return "n";
        // Only a container gives an empty text, which DecodeObject takes as a sign to skip the
        // duplicate test.
        default: return {};
    }
}

}  // namespace

const PlistValue* PlistValue::Find(std::string_view key) const {
    // A linear search in stored order. The pointer it returns leads into entries and is lost when
    // that vector changes.
    for (const auto& [k, v] : entries) {
        if (k.kind == Kind::String && k.text == key) return &v;
    }
    return nullptr;
}

void NSCodingDeserializer::DebugLog(const std::string& text) const {
    // objectDepth is -1 outside any object, and printf would take a negative width as
    // left-justified padding, hence the floor of 0.
    if (trace) std::printf("%*s%s\n", std::max(objectDepth, 0), "", text.c_str());
}

uint64_t NSCodingDeserializer::ReadUnsigned(std::size_t offset, std::size_t bytes) const {
    // The offset is compared first so that the subtraction cannot wrap; adding offset and bytes
    // instead could overflow for a huge offset.
    if (bytes > 8 || offset > data.size() || bytes > data.size() - offset) Fail("a number lies past the end");
    uint64_t value = 0;
    // The most significant byte comes first: 01 02 gives 258.
    for (std::size_t i = 0; i < bytes; ++i) value = value << 8 | data[offset + i];
    return value;
}

PlistValue NSCodingDeserializer::Deserialize(std::span<const uint8_t> bytes) {
    data = bytes;
    // Without this test the subtraction that finds the trailer would wrap on a buffer of fewer
    // than 32 bytes.
    if (data.size() < headerSize + footerSize) Fail("shorter than its header and trailer");
    DebugLog("Header: " + std::string(reinterpret_cast<const char*>(data.data()), headerSize));
    std::size_t trailer = data.size() - footerSize;
    // Positions count from the start of the 32-byte trailer. The three wide fields begin at 8, 16
    // and 24 with the high byte first, which puts their low halves at 12, 20 and 28.
    offsetSize = data[trailer + 6];
    referenceNumberSize = data[trailer + 7];
    // Only the low halves of the 64-bit trailer fields are read.
    objectCount = ReadUnsigned(trailer + 12, 4);
    rootObjectReferenceNumber = ReadUnsigned(trailer + 20, 4);
    offsetTableOffset = ReadUnsigned(trailer + 28, 4);
    DebugLog(
        fmt::format("Footer info:\nOffset size: {}\nReference number size: {}\nObject count: {}\nRoot reference: "
                    "{}\nOffset table offset: {}\n",
                    offsetSize, referenceNumberSize, objectCount, rootObjectReferenceNumber, offsetTableOffset));
    // Has to come before the division by offsetSize below; 8 is also the widest number
    // ReadUnsigned takes.
    if (offsetSize < 1 || offsetSize > 8 || referenceNumberSize < 1 || referenceNumberSize > 8)
        Fail("the trailer gives impossible sizes");
    // Dividing the room instead of multiplying the count avoids overflow. With the trailer at 68,
    // the table at 60 and 2-byte offsets, at most 4 objects fit.
    if (offsetTableOffset > trailer || objectCount > (trailer - offsetTableOffset) / offsetSize)
        Fail("the offset table lies past the end");
    objectOffsets.clear();
    // The count has been checked against the buffer by now, so a damaged trailer cannot ask for a
    // huge allocation.
    objectOffsets.reserve(objectCount);
    for (uint64_t i = 0; i < objectCount; ++i)
        objectOffsets.push_back(ReadUnsigned(offsetTableOffset + i * offsetSize, offsetSize));
    // DecodeObject raises the depth on entry, so the root runs at depth 0.
    objectDepth = -1;
    _decoded = 0;
    _textBytes = 0;
    _open.clear();
    return DecodeObject(rootObjectReferenceNumber);
}

// Returns the length and how many bytes it took up after the marker. A low nibble under 15 is the
// length itself; 15 means that an integer object follows. For 5F 11 01 00 the result is 256 and 3,
// so the content starts at offset + 4. The caller must have checked that offset lies inside the
// buffer.
std::pair<uint64_t, int> NSCodingDeserializer::GetObjectLength(std::size_t offset) {
    uint8_t marker = data[offset];
    if ((marker & 0x0f) != 0x0f) return {marker & 0x0f, 0};
    if (offset + 1 >= data.size() || (data[offset + 1] >> 4) != 1) {
        DebugLog("#Error reading object length: Encoding not int");
        Fail("an extended length is not an integer");
    }
    int n = data[offset + 1] & 0x0f;
    // The width is 2^n bytes, and ReadUnsigned takes no more than 8.
    if (n > 3) Fail("an extended length is too wide");
    std::size_t bytes = std::size_t{1} << n;
    return {ReadUnsigned(offset + 2, bytes), static_cast<int>(bytes) + 1};
}

PlistValue NSCodingDeserializer::DecodeObject(uint64_t number) {
    // A number outside the table gives a None value instead of an exception.
    if (number >= objectCount) return {};
    // Counts visits, not distinct objects. Arrays that each list the next one twice double the
    // work per level, so 20 levels would already mean about a million visits.
    if (++_decoded > MaxDecodedValues) Fail("it refers to its objects too often");
    if (objectDepth + 1 >= MaxDepth) Fail("its containers nest too deeply");
    std::size_t offset = objectOffsets[number];
    if (offset >= data.size()) Fail("an object lies past the end");
    ++objectDepth;
    // Lowers the depth again on every return and also when an exception passes through.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{objectDepth};

    PlistValue value;
    uint8_t marker = data[offset];
    int type = marker >> 4;
    switch (type) {
        case 0: {
            DebugLog("Decoding singleton");
            int low = marker & 0x0f;
            if (low == 8 || low == 9) {
                value.kind = PlistValue::Kind::Boolean;
                value.boolean = low == 9;
                DebugLog(low == 9 ? "Singleton value true" : "Singleton value false");
            } else if (low == 0 || low == 15) {
                DebugLog(low == 0 ? "Singleton value null" : "Singleton value fill");
            }
            return value;
        }
        case 1: {
            DebugLog("Decoding integer");
            // The low nibble is an exponent: 0 means 1 byte, 3 means 8 and 4 means 16.
            std::size_t bytes = std::size_t{1} << (marker & 0x0f);
            if (bytes > 16) Fail("an integer is wider than 16 bytes");
            // 16 bytes hold the values from 2^63 to 2^64 - 1; the low 64 bits are kept, as for every width.
            std::size_t high = bytes > 8 ? bytes - 8 : 0;
            if (high && (offset + 1 > data.size() || high > data.size() - offset - 1))
                Fail("a number lies past the end");
            // For 16 bytes the read starts 8 bytes further on. A single FF byte gives 255, while
            // eight of them give -1.
            uint64_t raw = ReadUnsigned(offset + 1 + high, bytes - high);
            value.kind = PlistValue::Kind::Integer;
            value.integer = static_cast<int64_t>(raw);  // 8 bytes are signed; fewer are unsigned
            DebugLog(fmt::format("Integer value {}", value.integer));
            return value;
        }
        case 2:
        // A date takes the same path as a real and comes out as Kind::Real with its stored number.
        case 3: {
            DebugLog("Decoding floating point number");
            value.kind = PlistValue::Kind::Real;
            int length = marker & 0x0f;
            if (length == 2) {
                value.real = std::bit_cast<float>(static_cast<uint32_t>(ReadUnsigned(offset + 1, 4)));
            } else if (length == 3) {
                value.real = std::bit_cast<double>(ReadUnsigned(offset + 1, 8));
            } else {
                DebugLog("#Error: unknown object length for float");
            }
            DebugLog(fmt::format("Float value {}", value.real));
            return value;
        }
        case 5:
        case 6: {
            bool wide = type == 6;
            DebugLog(wide ? "Decoding string (double byte)" : "Decoding string (single byte)");
            auto [length, extra] = GetObjectLength(offset);
            std::size_t start = offset + 1 + static_cast<std::size_t>(extra);
            // A wide string's length counts 16-bit units, so it covers twice as many bytes.
            uint64_t bytes = wide ? length * 2 : length;
            // The length is tested by itself because the doubling can wrap: 2^63 units would come
            // out as 0 bytes.
            if (length > data.size() || start > data.size() || bytes > data.size() - start)
                Fail("a string lies past the end");
            // Charged before the text is built, and in stored bytes, not in the UTF-8 bytes
            // produced.
            _textBytes += bytes;
            if (_textBytes > MaxTextBytes) Fail("it refers to its strings too often");
            value.kind = PlistValue::Kind::String;
            if (!wide) {
                value.text.assign(reinterpret_cast<const char*>(data.data() + start), length);
            } else {
                for (uint64_t i = 0; i < length; ++i) {
                    uint32_t unit = static_cast<uint32_t>(data[start + 2 * i] << 8 | data[start + 2 * i + 1]);
                    // UTF-16 to UTF-8; a lone surrogate stays as it is.
                    if (unit >= 0xd800 && unit < 0xdc00 && i + 1 < length) {
                        uint32_t low = static_cast<uint32_t>(data[start + 2 * i + 2] << 8 | data[start + 2 * i + 3]);
                        if (low >= 0xdc00 && low < 0xe000) {
                            // Joins a surrogate pair: D83D DE00 gives 0xF400 + 0x200 + 0x10000,
                            // which is U+1F600.
                            unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
                            // The low surrogate has been used up, so the loop must step over it.
                            ++i;
                        }
                    }
                    if (unit < 0x80) {
                        value.text += static_cast<char>(unit);
                    } else if (unit < 0x800) {
                        // Two-byte form: U+00E9 becomes C3 A9.
                        value.text += static_cast<char>(0xc0 | unit >> 6);
                        value.text += static_cast<char>(0x80 | (unit & 0x3f));
                    } else if (unit < 0x10000) {
                        value.text += static_cast<char>(0xe0 | unit >> 12);
                        value.text += static_cast<char>(0x80 | (unit >> 6 & 0x3f));
                        value.text += static_cast<char>(0x80 | (unit & 0x3f));
                    } else {
                        value.text += static_cast<char>(0xf0 | unit >> 18);
                        value.text += static_cast<char>(0x80 | (unit >> 12 & 0x3f));
                        value.text += static_cast<char>(0x80 | (unit >> 6 & 0x3f));
                        value.text += static_cast<char>(0x80 | (unit & 0x3f));
                    }
                }
            }
            DebugLog("String value: " + value.text);
            return value;
        }
        case 8: {
            DebugLog("Decoding UID");
            value.kind = PlistValue::Kind::Uid;
            // Here the nibble is the byte count less one, not an exponent as for integers. Widths
            // over 8 fail in ReadUnsigned.
            value.integer = static_cast<int64_t>(ReadUnsigned(offset + 1, (marker & 0x0f) + 1u));
            DebugLog(fmt::format("UID value {}", static_cast<uint64_t>(value.integer)));
            return value;
        }
        case 10:
        case 13: {
            bool dictionary = type == 13;
            DebugLog(dictionary ? "Decoding dictionary" : "Decoding array");
            auto [count, extra] = GetObjectLength(offset);
            DebugLog(fmt::format("Has {} objects", count));
            std::size_t start = offset + 1 + static_cast<std::size_t>(extra);
            uint64_t references = dictionary ? count * 2 : count;
            if (count > data.size() || start > data.size() ||
                references > (data.size() - start) / static_cast<std::size_t>(referenceNumberSize))
                Fail("a container lies past the end");
            // Only containers still being decoded are listed, so a container may appear twice side
            // by side but not inside itself.
            if (std::find(_open.begin(), _open.end(), number) != _open.end()) Fail("a container holds itself");
            _open.push_back(number);
            auto reference = [&](uint64_t i) {
                return ReadUnsigned(start + i * referenceNumberSize, referenceNumberSize);
            };
            if (dictionary) {
                value.kind = PlistValue::Kind::Dictionary;
                std::unordered_set<std::string> seen;
                for (uint64_t i = 0; i < count; ++i) {
                    // The key references all come first, then the values: with 3 entries, key 1 is
                    // in slot 1 and its value in slot 4.
                    uint64_t key = reference(i), item = reference(count + i);
                    DebugLog(fmt::format("Dict has object key: {} value: {}", key, item));
                    PlistValue k = DecodeObject(key);
                    PlistValue v = DecodeObject(item);
                    std::string text = KeyText(k);
                    // Find returns the first match, so unique keys make its answer unambiguous.
                    // Two keys that decode to None also count as equal.
                    if (!text.empty() && !seen.insert(text).second) Fail("a dictionary has a key twice");
                    value.entries.emplace_back(std::move(k), std::move(v));
                }
            } else {
                value.kind = PlistValue::Kind::Array;
                for (uint64_t i = 0; i < count; ++i) {
                    uint64_t item = reference(i);
                    DebugLog(fmt::format("Array has object: {}", item));
                    value.items.push_back(DecodeObject(item));
                }
            }
            _open.pop_back();
            return value;
        }
        // An unknown type yields None, and decoding goes on with the next object.
        default: DebugLog(fmt::format("#Warning: unrecognized type: {}", type)); return value;
    }
}

}  // namespace kelto
