#pragma once
#include <string>
#include <string_view>

namespace kelto {

inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Characters of UTF-8 text; each malformed or overlong sequence gives one replacement character.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace kelto
