/*
 * Builds the path of a baked file from a name without its extension and checks the disk for it on
 * every call.
 */
#include "engine/audio/sound_names.h"

#include <filesystem>
#include <string>

#include "engine/platform/paths.h"

namespace kelto {

bool SoundExists(std::string_view name, bool music) {
    // Names stay inside their folder.
    if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return false;
    const std::filesystem::path file =
        Paths::BakedFolder() / (music ? "music" : "sounds") / (std::string(name) + (music ? ".ogg" : ".wav"));
    std::error_code error;
    // With the error code a failed lookup gives false instead of throwing.
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace kelto
