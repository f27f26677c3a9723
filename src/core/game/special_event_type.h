#pragma once

namespace kelto {

/// The dated event whose themed backdrops an arena shows.
enum class SpecialEventType { None = 0, Halloween = 1, Winter = 2, ChineseNewYear = 3 };

}  // namespace kelto
