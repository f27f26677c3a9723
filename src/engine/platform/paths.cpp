/*
 * Works out folders from where the program sits, from the environment and from the desktop's own
 * configuration. The program and game files folders are found once and kept for the run, and the
 * content, baked and icon paths are built on them. The data folder is also kept, but under a lock
 * and with a flag that SetDataFolder clears, so a new choice takes effect at the next DataFolder
 * call. The videos and pictures folders are looked up afresh at each call and are not created
 * here.
 */
#include "engine/platform/paths.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/base/log.h"

namespace kelto::Paths {
namespace {

constexpr const char* AppFolderName = "kelto";

#ifndef KELTO_INSTALLED_DATA
#define KELTO_INSTALLED_DATA "../share/kelto"
#endif

// `resolved` tells a folder not yet looked for from one that could not be made: in both cases
// `folder` may be empty, but only the first is tried again.
struct DataFolderState {
    std::mutex lock;
    std::optional<std::filesystem::path> chosen;  // from --data
    bool resolved = false;
    std::optional<std::filesystem::path> folder;
};

/// Never destroyed, because a worker may still save while the program exits.
DataFolderState& State() {
    static auto& state = *new DataFolderState;
    return state;
}

/// The folder the environment names, or none if it names none. XDG asks to ignore a relative $XDG_DATA_HOME.
std::optional<std::filesystem::path> DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / AppFolderName;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / AppFolderName;
    return std::nullopt;
}

// The result is made absolute, so a relative --data folder keeps its meaning if the current folder
// changes later. A folder that already exists is no error.
std::optional<std::filesystem::path> MakeDataFolder(std::optional<std::filesystem::path> folder) {
    if (!folder) {
        Log::Error("No data folder: neither $XDG_DATA_HOME nor $HOME is set. Saving is off.");
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (!error && std::filesystem::is_directory(*folder, error)) return std::filesystem::absolute(*folder, error);
    Log::Error(fmt::format("Cannot make the data folder {}: {}. Saving is off.", folder->string(),
                           error ? error.message() : "a file of that name is in the way"));
    return std::nullopt;
}

}  // namespace

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        // The kernel's link gives the real file, so the answer holds even when the program was
        // started through a symbolic link or found on the PATH.
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) {
            Log::Error(
                fmt::format("Cannot tell where the program is ({}); looking in the current folder.", error.message()));
            return std::filesystem::current_path(error);
        }
        return program.parent_path();
    }();
    return folder;
}

const std::filesystem::path& GameFilesFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        if (std::filesystem::is_directory(ProgramFolder() / "content", error)) return ProgramFolder();
        // From /opt/kelto/bin the default gives /opt/kelto/share/kelto; the ".." is removed from
        // the text alone, without asking the disk. An absolute KELTO_INSTALLED_DATA would replace
        // the program's folder altogether.
        const auto installed = (ProgramFolder() / KELTO_INSTALLED_DATA).lexically_normal();
        if (std::filesystem::is_directory(installed / "content", error)) return installed;
        Log::Error(fmt::format("The game's content is neither beside the program nor in {}", installed.string()));
        return ProgramFolder();
    }();
    return folder;
}

std::filesystem::path ContentFolder() {
    return GameFilesFolder() / "content";
}

std::filesystem::path BakedFolder() {
    return GameFilesFolder() / "baked";
}

std::filesystem::path IconFile() {
    return BakedFolder() / "icons" / "64" / "kelto.png";
}

void SetDataFolder(std::filesystem::path folder) {
    DataFolderState& state = State();
    const std::lock_guard guard(state.lock);
    state.chosen = std::move(folder);
    state.resolved = false;
}

std::optional<std::filesystem::path> DataFolder() {
    DataFolderState& state = State();
    const std::lock_guard guard(state.lock);
    // A failure is remembered like a success, so its message is logged once and not at every save.
    if (!state.resolved) {
        state.folder = MakeDataFolder(state.chosen ? state.chosen : DefaultDataFolder());
        state.resolved = true;
    }
    return state.folder;
}

namespace {

// A folder of the desktop's user folders: its variable, else as user-dirs.dirs names it, else one in the home.
std::filesystem::path UserFolder(const std::string& variable, const char* fallback) {
    const char* home = std::getenv("HOME");
    // Without $HOME, the paths built on it become relative to the current folder.
    const std::filesystem::path homeFolder = home && *home ? home : ".";
    if (const char* set = std::getenv(variable.c_str()); set && *set) return set;
    // user-dirs.dirs holds lines such as XDG_VIDEOS_DIR="$HOME/Videos"; only $HOME is expanded there.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path configFolder = config && *config ? config : homeFolder / ".config";
    // If the file is missing, the loop reads nothing and the fallback is used.
    std::ifstream dirs(configFolder / "user-dirs.dirs");
    std::string line;
    const std::string key = variable + "=\"";
    while (std::getline(dirs, line)) {
        // A line holding nothing beyond the key ends in the key's own quote, so the size test is
        // what keeps the length below from wrapping under zero.
        if (!line.starts_with(key) || line.size() <= key.size() || line.back() != '"') continue;
        // For XDG_VIDEOS_DIR="$HOME/Videos" the key takes 16 of 29 characters and the closing
        // quote one, which leaves the 12 of $HOME/Videos.
        const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value == "$HOME") return homeFolder;
        // The slash goes too: joining a path that starts with one would discard the home folder.
        if (value.starts_with("$HOME/")) return homeFolder / value.substr(6);
        // Any other value, such as a relative one, is passed over and the search goes on.
        if (value.starts_with("/")) return value;
    }
    return homeFolder / fallback;
}

}  // namespace

std::filesystem::path VideosFolder() {
    return UserFolder("XDG_VIDEOS_DIR", "Videos");
}

std::filesystem::path PicturesFolder() {
    return UserFolder("XDG_PICTURES_DIR", "Pictures");
}

}  // namespace kelto::Paths
