#pragma once
#include <filesystem>
#include <optional>

namespace kelto {

/// Where the program, its content and the player's data live.
namespace Paths {

/// The folder that holds the running program.
const std::filesystem::path& ProgramFolder();
/// The folder that holds `content` and `baked`: the program's own folder when they are beside it (as in the build
/// folder), else where the install puts them relative to the program (../share/kelto from bin/).
const std::filesystem::path& GameFilesFolder();
/// The text sources the game loads.
std::filesystem::path ContentFolder();
/// What the build made of the content.
std::filesystem::path BakedFolder();
/// The game's icon, as the window shows it.
std::filesystem::path IconFile();

/// The program's `--data DIR`; call before the first `DataFolder()`.
void SetDataFolder(std::filesystem::path folder);
/// The folder the player's saves and settings go to, made on first use: the one set, else $XDG_DATA_HOME/kelto, else
/// ~/.local/share/kelto. None when it cannot be made: the game then plays on with saving off, and says so once.
std::optional<std::filesystem::path> DataFolder();

/// Where the player keeps videos: the desktop's videos folder ($XDG_VIDEOS_DIR, or as user-dirs.dirs names it), else
/// ~/Videos. It may not exist yet.
std::filesystem::path VideosFolder();
/// Where the player keeps pictures: $XDG_PICTURES_DIR, or as user-dirs.dirs names it, else ~/Pictures.
std::filesystem::path PicturesFolder();

}  // namespace Paths
}  // namespace kelto
