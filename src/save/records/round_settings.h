#pragma once
#include <cstdint>
#include <functional>

#include "save/saved_types.h"
#include "save/serializable_set.h"

namespace kelto {

template <class R>
class RecordType;

/// The rules of one round. The match code reads `playerToWinByTime`, `overrideSuddenDeathTime`,
/// `suddenDeathTime` and `anchorCameraToRotatingLevel`; the rest is carried with its defaults.
struct RoundSettings {
    static constexpr const char* SavedName = "Serializer.RoundSettings";
    static void Describe(RecordType<RoundSettings>& type);
    RoundSettings();
    explicit RoundSettings(Blank) {}
    bool operator==(const RoundSettings&) const = default;

    static RoundSettings SettingsWithAction(const std::function<void(RoundSettings&)>& action);
    void DefaultAiDemoModeSettings();
    /// Through the save writer and reader, so the copy shares nothing.
    RoundSettings DeepCopy() const;

    bool p1HitEndsGame = false;
    bool p2HitEndsGame = false;
    bool winByTime = false;
    int32_t playerToWinByTime = 0;
    float winTime = 0;
    bool winByCollectingItems = false;
    int32_t itemsToCollect = 0;
    bool winByEvent = false;
    int32_t eventFlags = 0;
    int32_t playerToWinByEvent = 0;
    bool suddenDeathEnabled = false;
    bool overrideSuddenDeathTime = false;
    bool suddenDeathRetracts = false;
    float suddenDeathTime = 0;  // seconds
    bool deadNPCDisappears = false;
    int32_t scoreToEndGame = 0;
    int32_t spawnEnemies = 0;
    float spawnInterval = 0;
    int32_t createInitialPlayers = 0;
    std::optional<SerializableSet<std::string>> suddenDeathTypes;
    bool suddenDeathResets = false;
    float suddenDeathResetTime = 0;
    bool fastRetractEnabled = false;
    bool anchorCameraToRotatingLevel = false;
    bool headLightsOn = false;
    float gravity = 0;
    bool overrideSnowFall = false;
    bool snowFall = false;
};

}  // namespace kelto
