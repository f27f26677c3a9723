#pragma once
#include <string_view>

namespace kelto {

/// A one-shot effect of the match's props, hazards and items; silent where no audio manager runs (the tests).
void PlayPropSound(std::string_view clip, float volume, float pitch = 1);

}  // namespace kelto
