#pragma once
#include <string_view>

namespace kelto {

/// Whether the bake made a sound (`match/kick`, below baked/sounds) or a tune (`football`, below baked/music) of
/// that name: what content and code may name.
bool SoundExists(std::string_view name, bool music = false);

}  // namespace kelto
