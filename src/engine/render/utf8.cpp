/*
 * Converts between UTF-8 bytes and code points, keeping no state between calls. Decoding takes the
 * length from the lead byte, gathers six bits from each continuation byte, then checks the value;
 * both directions replace surrogates and values above 0x10ffff.
 */
#include "engine/render/utf8.h"

namespace kelto {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Enough for any input, as each pass adds one character and consumes at least one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xe ? 3 : (byte >> 3) == 0x1e ? 4 : 0;
        // The bounds test must come before the loop below reads text[i + k].
        if (length == 0 || i + length > text.size()) {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        char32_t code = length == 1 ? byte : byte & (0x7f >> length);
        bool good = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                good = false;
                break;
            }
            code = code << 6 | (next & 0x3f);
        }
        // Smallest value each length may carry, indexed by length: C0 80 decodes to 0, below 0x80,
        // so it is refused as overlong.
        constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!good || code < Least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
            out.push_back(ReplacementCharacter);
            // Skips the lead byte alone, so C3 41 still yields the A.
            ++i;
            continue;
        }
        out.push_back(code);
        i += length;
    }
    return out;
}

std::string EncodeUtf8(char32_t c) {
    if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = ReplacementCharacter;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For example, 0xe9 becomes C3 A9.
        out += static_cast<char>(0xc0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
    return out;
}

}  // namespace kelto
