#pragma once
#include <string>
#include <string_view>

namespace kelto {

inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Characters of UTF-8 text; each malformed or overlong sequence gives one replacement character.
std::u32string DecodeUtf8(std::string_view text);
/// One character as UTF-8; a value that is no character gives the replacement character.
std::string EncodeUtf8(char32_t character);

}  // namespace kelto
