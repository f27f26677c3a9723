/*
 * Tells a picture's format from its first bytes, then hands the stream to that format's decoder,
 * which reads on to the size fields. The stream is only read forwards, so a decoder starts just
 * behind the signature and counts its skips from there, not from the start of the file. Decoders
 * read through `Byte`, so a header cut short throws `std::runtime_error`, while a start that fits
 * no signature throws `UnknownImageFormat`. The overload for a path opens the file and leaves the
 * rest to the one for a stream.
 */
#include "core/utilities/image_helper.h"

#include <array>
#include <fstream>
#include <functional>
#include <system_error>
#include <vector>

namespace kelto::NBUtils::ImageHelper {
namespace {

using Decoder = std::function<Size(std::istream&)>;

int Byte(std::istream& in) {
    const int value = in.get();
    if (value == std::char_traits<char>::eof()) throw std::runtime_error("the picture ends early");
    return value;
}

void Skip(std::istream& in, int count) {
    for (int i = 0; i < count; ++i) Byte(in);
}

// Despite the names the older code gave them, the first byte read is the most significant.
int ReadLittleEndianInt16(std::istream& in) {
    // Read in a statement of its own, because the operands of `|` may be evaluated in either
    // order.
    const int high = Byte(in);
    return static_cast<int16_t>(high << 8 | Byte(in));
}

int ReadLittleEndianInt32(std::istream& in) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint32_t>(Byte(in));
    return static_cast<int32_t>(value);
}

int LittleEndian16(std::istream& in) {
    const int low = Byte(in);
    return static_cast<int16_t>(Byte(in) << 8 | low);
}

int LittleEndian32(std::istream& in) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte(in)) << (8 * i);
    return static_cast<int32_t>(value);
}

Size Bitmap(std::istream& in) {
    // With the two signature bytes this reaches offset 18, where the width stands.
    Skip(in, 16);
    const int width = LittleEndian32(in);
    return {width, LittleEndian32(in)};
}

Size Gif(std::istream& in) {
    const int width = LittleEndian16(in);
    return {width, LittleEndian16(in)};
}

Size Png(std::istream& in) {
    // Passes the length and the type of the first chunk, four bytes each.
    Skip(in, 8);
    const int width = ReadLittleEndianInt32(in);
    return {width, ReadLittleEndianInt32(in)};
}

/// Walks the segments to the frame header; only the baseline one (0xC0) is recognised.
Size Jfif(std::istream& in) {
    for (;;) {
        if (Byte(in) != 0xFF) throw UnknownImageFormat("binaryReader");
        const int marker = Byte(in);
        // The cast takes the sign away again: 0x9C40 comes back as -25536 and becomes 40000.
        const int length = static_cast<uint16_t>(ReadLittleEndianInt16(in));
        if (marker == 0xC0) {
            Skip(in, 1);
            // The frame header holds the height before the width, so it is read first and the pair
            // is turned round on return.
            const int height = ReadLittleEndianInt16(in);
            return {ReadLittleEndianInt16(in), height};
        }
        // A length counts its own two bytes, so 16 leaves 14 to skip; anything below 2 cannot be a
        // segment.
        if (length < 2) throw UnknownImageFormat("binaryReader");
        Skip(in, length - 2);
    }
}

struct Format {
    std::vector<unsigned char> signature;
    Decoder decode;
};

const std::vector<Format>& Formats() {
    static const std::vector<Format> formats{
        {{0x42, 0x4D}, Bitmap},
        {{0x47, 0x49, 0x46, 0x38, 0x37, 0x61}, Gif},
        {{0x47, 0x49, 0x46, 0x38, 0x39, 0x61}, Gif},
        {{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}, Png},
        {{0xFF, 0xD8}, Jfif},
    };
    return formats;
}

}  // namespace

bool StartsWith(std::span<const unsigned char> thisBytes, std::span<const unsigned char> thatBytes) {
    // Keeps `std::equal` from reading past the end of `thisBytes`.
    if (thatBytes.size() > thisBytes.size()) return false;
    return std::equal(thatBytes.begin(), thatBytes.end(), thisBytes.begin());
}

Size GetDimensions(std::istream& binaryReader) {
    size_t longest = 0;
    for (const auto& format : Formats()) longest = std::max(longest, format.signature.size());
    std::vector<unsigned char> read;
    // Tested after every byte, so a two-byte signature is known after two.
    while (read.size() < longest) {
        const int next = binaryReader.get();
        // A stream that ends within the signature counts as an unknown format, not as a picture
        // cut short.
        if (next == std::char_traits<char>::eof()) break;
        read.push_back(static_cast<unsigned char>(next));
        // No signature is the beginning of another, so the order of the table does not matter.
        for (const auto& format : Formats())
            if (StartsWith(read, format.signature)) return format.decode(binaryReader);
    }
    throw UnknownImageFormat("binaryReader");
}

Size GetDimensions(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path.string());
    try {
        return GetDimensions(file);
    } catch (const UnknownImageFormat&) {
        // Thrown anew so that the message names this overload's parameter; other errors are not
        // caught.
        throw UnknownImageFormat("path");
    }
}

}  // namespace kelto::NBUtils::ImageHelper
