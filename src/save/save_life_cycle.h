#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "save/player_data_object.h"
#include "save/save_files.h"

namespace kelto {

class CarCatalogueView;

/// The player's profile from start-up to exit: loaded once, changed in place by the whole game, and written to
/// the save folder within half a second of a request. The game manager owns one and forwards its save calls.
class SaveLifeCycle {
public:
    /// What the life cycle needs of the running game.
    struct Services {
        const CarCatalogueView* cars = nullptr;
        /// Scaled game seconds since start: play time counts only while the game runs.
        std::function<double()> gameTime;
        /// A random integer from `low` to `high`, both included.
        std::function<int(int low, int high)> randomRange;
    };

    static constexpr const char* SaveFileName = "gamedatau";
    static constexpr const char* BackupFileName = "backup1";
    static constexpr double FirstCheckSeconds = 2;  // real seconds from the writer's start to its first check
    static constexpr double CheckSeconds = 0.5;

    SaveLifeCycle(std::filesystem::path folder, Services services);

    PlayerDataObject PlayerData;
    bool saveGameCalled = false;
    double lastPlaySessionTimeUpdate = 0;
    bool newSaveFileAvailable = false;
    bool FirstRun = false;
    bool firstTimeInMainMenu = false;
    /// Set by a new profile and an upgrade through "1.6.0"; the game manager takes it over.
    bool GiveNewSportMission = false;
    /// Per-record trace lines of the reader, on the standard output.
    bool traceReads = false;

    /// The save steps of start-up: read the file (or the backup, or start a new profile), upgrade, count the session.
    void LoadGame();
    /// Requests a save; the scheduled writer performs it.
    void SaveGame() { saveGameCalled = true; }
    /// Writes at once. A failure is logged, the request is consumed and the profile in memory stays.
    bool SaveGameNow();
    /// Starts the scheduled writer: the first check comes `FirstCheckSeconds` later.
    void StartWriter();
    /// Advances the scheduled writer by real (unscaled) seconds.
    void Tick(double realSeconds);
    /// Quitting: requests a save and writes it before the application ends.
    void OnApplicationQuit();
    /// A paused application may never come back, so a pending save is written now.
    void OnApplicationPause(bool paused);
    /// Replaces the profile with a new one (the debug menu's reset).
    void ClearPlayerData();

    void CreateEmptyPlayerData();
    void ApplySaveDataVersionFixes();
    /// True when `saveVersion` is none or older than `testVersion`.
    bool SaveFileVersionIsOlderThan(const char* testVersion) const;
    void CheckNulls();

    /// Gives the default outfits; `upgrading` lets upgraded cars unlock their parts and replaces stored outfits.
    void BuildDefaultOutfits(bool upgrading);

private:
    bool TryLoad(const std::string& name, bool isBackup);
    void RunUpgradeSteps();

    SaveFiles _files;
    Services _services;
    bool _writerStarted = false;
    double _untilCheck = 0;
};

}  // namespace kelto
