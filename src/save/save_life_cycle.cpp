/*
 * Moves the profile between disk and memory. LoadGame() tries the main save, then the backup, then
 * starts a new profile, and in each case ends with a save request. A request is only the flag
 * `saveGameCalled`: Tick() and OnApplicationPause() look at it, and SaveGameNow() clears it and
 * writes the file. Tick() does nothing until StartWriter() has run, so earlier requests wait in
 * the flag.
 */
#include "save/save_life_cycle.h"

#include <span>

#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "save/korvo_binary_formatter.h"
#include "save/save_versions.h"

namespace kelto {

SaveLifeCycle::SaveLifeCycle(std::filesystem::path folder, Services services)
    : PlayerData(Blank{}), _files(std::move(folder)), _services(std::move(services)) {}

// Reads one file into `PlayerData`. A damaged file is never loaded: the caller sets it aside.
bool SaveLifeCycle::TryLoad(const std::string& name, bool isBackup) {
    auto bytes = _files.Read(name);
    if (!bytes) {
        Log::Error(fmt::format("Save file {} cannot be read", name));
        return false;
    }
    KorvoBinaryFormatter formatter;
    formatter.trace = traceReads;
    auto read = formatter.Deserialize(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    std::string problem = read.error;
    if (read.value && read.value->saveVersion && !SaveVersions::IsComparable(*read.value->saveVersion))
        problem = fmt::format("its version \"{}\" does not parse", *read.value->saveVersion);
    if (!problem.empty() || !read.value) {
        Log::Error(fmt::format("Save file {} is unreadable: {}", name, problem));
        // An unreadable backup stays where it is; only the main save is renamed.
        if (!isBackup) {
            auto aside = _files.SetAside(name, "unreadable");
            if (aside) Log::Error(fmt::format("The unreadable save file is kept as {}", *aside));
        }
        return false;
    }
    if (read.collectionsCut) {
        // The profile loads as far as its collections went; the file as it was stays beside it.
        std::string copy;
        // `copy` starts empty, so the first pass always builds a name; the loop then goes on while
        // that name is taken. With ".cut-1" and ".cut-2" present it stops at ".cut-3", and no
        // earlier copy is overwritten.
        for (int n = 1; copy.empty() || _files.Exists(copy); ++n) copy = name + ".cut-" + std::to_string(n);
        if (_files.Copy(name, copy)) {
            Log::Error("Save file copy failed");
        } else {
            Log::Error(fmt::format("Save file {} had damaged collections; a copy is kept as {}", name, copy));
        }
    } else if (!isBackup && !_files.Exists(BackupFileName)) {
        // Reached only by a main save that was read whole, and only while no backup exists. The
        // copy is taken before the upgrade steps run, so it holds the file as it was found.
        if (_files.Copy(name, BackupFileName)) Log::Error("Save file backup failed");
    }
    // The profile is replaced only here, so a failed attempt leaves it untouched for the next one.
    PlayerData = std::move(*read.value);
    return true;
}

void SaveLifeCycle::LoadGame() {
    bool loaded = false;
    if (_files.Exists(SaveFileName)) {
        newSaveFileAvailable = true;
        loaded = TryLoad(SaveFileName, false);
    } else if (IsDebugBuild()) {
        Log::Info(fmt::format("No save file found at: {}/", _files.Folder().string()));
    }
    // A save set aside as unreadable whose replacement could not be written leaves only the backup: the player
    // goes on from it rather than from a new profile.
    if (!loaded && _files.Exists(BackupFileName)) {
        loaded = TryLoad(BackupFileName, true);
        if (loaded) Log::Error("The profile was restored from the backup");
    }
    if (loaded) {
        FirstRun = false;
        firstTimeInMainMenu = false;
        ApplySaveDataVersionFixes();
    } else {
        CreateEmptyPlayerData();
        FirstRun = true;
        firstTimeInMainMenu = true;
    }
    // This only sets the flag, so the session count raised on the next line is still part of the
    // file when the writer gets to it.
    SaveGame();
    ++PlayerData.sessionNumber;
    // Play time counts from here; otherwise the first save would also add the game time that
    // passed before loading ended.
    lastPlaySessionTimeUpdate = _services.gameTime();
}

bool SaveLifeCycle::SaveGameNow() {
    double now = _services.gameTime();
    if (!PlayerData.statistics) PlayerData.statistics = Statistics();
    // Adds only the seconds since the last save, as hours: 90 seconds add 0.025. The mark moves on
    // even if the write then fails, because the hours are already in the profile and would be
    // counted twice.
    PlayerData.statistics->totalPlayTimeHours += static_cast<float>((now - lastPlaySessionTimeUpdate) / 3600);
    lastPlaySessionTimeUpdate = now;
    saveGameCalled = false;
    std::optional<SaveFiles::Failure> failure;
    try {
        failure = _files.Replace(SaveFileName, KorvoBinaryFormatter::Serialize(PlayerData));
    } catch (const std::exception& error) {
        // An exception from serializing takes the same path as a failed write and is logged as an
        // I/O error.
        failure = SaveFiles::Failure{false, error.what()};
    }
    if (failure) {
        Log::Error((failure->accessDenied ? "Save error: " : "Save I/O error: ") + failure->message);
        return false;
    }
    if (IsDebugBuild()) Log::Info(fmt::format("Data saved at: {}", _files.PathOf(SaveFileName).string()));
    return true;
}

void SaveLifeCycle::StartWriter() {
    _writerStarted = true;
    _untilCheck = FirstCheckSeconds;
}

void SaveLifeCycle::Tick(double realSeconds) {
    if (!_writerStarted) return;
    _untilCheck -= realSeconds;
    if (_untilCheck > 0) return;
    if (saveGameCalled) SaveGameNow();
    // A stall is not caught up: the next check is half a second away whatever happened.
    _untilCheck = CheckSeconds;
}

void SaveLifeCycle::OnApplicationQuit() {
    SaveGame();
    SaveGameNow();
}

void SaveLifeCycle::OnApplicationPause(bool paused) {
    if (paused && saveGameCalled) SaveGameNow();
}

void SaveLifeCycle::ClearPlayerData() {
    if (IsDebugBuild()) Log::Info("Clearing Player Data");
    CreateEmptyPlayerData();
}

}  // namespace kelto
