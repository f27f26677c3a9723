#pragma once
#include <filesystem>
#include <optional>

namespace kelto {

/// Where the program, its content and the player's data live.
namespace Paths {

/// The folder that holds the running program.
const std::filesystem::path& ProgramFolder();
/// `content` beside the program: the text sources the game loads.
std::filesystem::path ContentFolder();
/// `baked` beside the program: what the build made of the content.
std::filesystem::path BakedFolder();

/// The program's `--data DIR`; call before the first `DataFolder()`.
void SetDataFolder(std::filesystem::path folder);
/// The folder the player's saves and settings go to, made on first use: the one set, else $XDG_DATA_HOME/kelto, else
/// ~/.local/share/kelto. None when it cannot be made: the game then plays on with saving off, and says so once.
std::optional<std::filesystem::path> DataFolder();

/// Where the player keeps videos: the desktop's videos folder ($XDG_VIDEOS_DIR, or as user-dirs.dirs names it), else
/// ~/Videos. It may not exist yet.
std::filesystem::path VideosFolder();

}  // namespace Paths
}  // namespace kelto
