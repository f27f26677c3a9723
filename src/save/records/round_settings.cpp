/*
 * Sets up the standard rules of a round, varies them and lists them for RecordType. The default
 * constructor assigns the defaults that differ from zero or false; SettingsWithAction and
 * DefaultAiDemoModeSettings then change single values on top of them. DeepCopy sends an object
 * through KorvoBinaryFormatter and back, so it needs the writer and the reader to agree on the
 * format.
 */
#include "save/records/round_settings.h"

#include "save/format/codecs.h"
#include "save/korvo_binary_formatter.h"

namespace kelto {

// Members not assigned here keep their header initialisers, for example winTime 0 and no
// suddenDeathTypes set. The Blank constructor skips these assignments, so there suddenDeathTime is
// 0 instead of 10 and gravity is 0 instead of -150.
RoundSettings::RoundSettings() {
    p1HitEndsGame = true;
    p2HitEndsGame = true;
    playerToWinByTime = 2;
    eventFlags = 1;
    playerToWinByEvent = 1;
    suddenDeathEnabled = true;
    suddenDeathTime = 10;
    deadNPCDisappears = true;
    scoreToEndGame = -1;
    createInitialPlayers = 2;
    suddenDeathResetTime = 6;
    gravity = -150;
}

// The action receives an object that already has the defaults, so it only has to set what differs:
// one that sets suddenDeathTime to 20 still returns a gravity of -150.
RoundSettings RoundSettings::SettingsWithAction(const std::function<void(RoundSettings&)>& action) {
    RoundSettings settings;
    // Calling an empty std::function would throw std::bad_function_call; without an action the
    // plain defaults are returned.
    if (action) action(settings);
    return settings;
}

// Changes these three members only. On a freshly built object suddenDeathTime stays 10, although
// sudden death is switched off.
void RoundSettings::DefaultAiDemoModeSettings() {
    suddenDeathEnabled = false;
    spawnEnemies = -1;
    spawnInterval = 5;
}

RoundSettings RoundSettings::DeepCopy() const {
    // The span below does not own its data, so the string has to stay alive in a local until the
    // reader is done.
    std::string bytes = KorvoBinaryFormatter::Serialize(*this);
    auto copy = KorvoBinaryFormatter().DeserializeRoundSettings(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    // The writer's own stream always reads back; anything else is a bug of the save format.
    if (!copy.value) throw std::logic_error("Round settings did not read back: " + copy.error);
    // The result is a local that is about to go, so its value is moved out instead of copied a
    // second time.
    return std::move(*copy.value);
}

// A rule added to the struct has to be added here too; the defaulted == picks it up without help,
// but this list does not.
void RoundSettings::Describe(RecordType<RoundSettings>& type) {
    type.Field("p1HitEndsGame", &RoundSettings::p1HitEndsGame)
        .Field("p2HitEndsGame", &RoundSettings::p2HitEndsGame)
        .Field("winByTime", &RoundSettings::winByTime)
        .Field("playerToWinByTime", &RoundSettings::playerToWinByTime)
        .Field("winTime", &RoundSettings::winTime)
        .Field("winByCollectingItems", &RoundSettings::winByCollectingItems)
        .Field("itemsToCollect", &RoundSettings::itemsToCollect)
        .Field("winByEvent", &RoundSettings::winByEvent)
        .Field("eventFlags", &RoundSettings::eventFlags)
        .Field("playerToWinByEvent", &RoundSettings::playerToWinByEvent)
        .Field("suddenDeathEnabled", &RoundSettings::suddenDeathEnabled)
        .Field("overrideSuddenDeathTime", &RoundSettings::overrideSuddenDeathTime)
        .Field("suddenDeathRetracts", &RoundSettings::suddenDeathRetracts)
        .Field("suddenDeathTime", &RoundSettings::suddenDeathTime)
        .Field("deadNPCDisappears", &RoundSettings::deadNPCDisappears)
        .Field("scoreToEndGame", &RoundSettings::scoreToEndGame)
        .Field("spawnEnemies", &RoundSettings::spawnEnemies)
        .Field("spawnInterval", &RoundSettings::spawnInterval)
        .Field("createInitialPlayers", &RoundSettings::createInitialPlayers)
        .Field("suddenDeathTypes", &RoundSettings::suddenDeathTypes)
        .Field("suddenDeathResets", &RoundSettings::suddenDeathResets)
        .Field("suddenDeathResetTime", &RoundSettings::suddenDeathResetTime)
        .Field("fastRetractEnabled", &RoundSettings::fastRetractEnabled)
        .Field("anchorCameraToRotatingLevel", &RoundSettings::anchorCameraToRotatingLevel)
        .Field("headLightsOn", &RoundSettings::headLightsOn)
        .Field("gravity", &RoundSettings::gravity)
        .Field("overrideSnowFall", &RoundSettings::overrideSnowFall)
        .Field("snowFall", &RoundSettings::snowFall);
}

}  // namespace kelto
