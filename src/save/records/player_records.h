/*
 * Defines three plain value records that a save can hold: play and spending counters, sound
 * switches and a rival entry. Each type pairs a SavedName with a static Describe, and can be built
 * by default or from Blank. Both ways give equal starting values except in Settings, where they
 * are opposites.
 */
#pragma once
#include <cstdint>

#include "save/saved_types.h"

namespace kelto {

// Describe takes RecordType by reference only, so this declaration is enough and users of the
// records do not pull in the codecs.
template <class R>
class RecordType;

/// Kept in the save file only; nothing creates one.
struct PlayerProfile {
    static constexpr const char* SavedName = "Serializer.PlayerProfile";
    static void Describe(RecordType<PlayerProfile>& type);
    PlayerProfile() = default;
    explicit PlayerProfile(Blank) {}
    // Compares every member, the floats with plain ==, so a record holding a NaN is not even equal
    // to itself.
    bool operator==(const PlayerProfile&) const = default;

    int32_t sessionCount = 0;
    int32_t missionWaitTimeSkipCount = 0;
    int32_t missionSkipCount = 0;
    int32_t iapPurchaseCount = 0;
    int32_t saleIapPurchaseCount = 0;
    int32_t everyplayWatchCount = 0;
    int32_t adsWatched = 0;
    int32_t classicGamesPlayed = 0;
    int32_t missionGamesPlayed = 0;
    int32_t kothGamesPlayed = 0;
    int32_t twoPlayerGamesPlayed = 0;
    int32_t gamesPlayedInRandomMode = 0;
    int32_t gamesPlayedInSelectMode = 0;
    int32_t casinoPlayed = 0;
    int32_t moneySpentInCasino = 0;
    float iapMoneySpent = 0;
    float averageSessionLength = 0;
    float averagePlayingTimeLength = 0;
};

/// The saved sound switches; the live ones are stored settings.
struct Settings {
    static constexpr const char* SavedName = "Serializer.Settings";
    static void Describe(RecordType<Settings>& type);
    Settings() = default;
    // Overrides the initialisers below: Settings() has all switches on, Settings(Blank) has all of
    // them off.
    explicit Settings(Blank) : soundEffectsOn(false), musicOn(false), everyplayOn(false) {}
    bool operator==(const Settings&) const = default;

    bool soundEffectsOn = true;
    bool musicOn = true;
    bool everyplayOn = true;
};

struct RedRival {
    static constexpr const char* SavedName = "Serializer.RedRival";
    static void Describe(RecordType<RedRival>& type);
    RedRival() = default;
    explicit RedRival(Blank) {}
    bool operator==(const RedRival&) const = default;

    int32_t carId = 0;
    int32_t starAmount = 0;
    String titleKey;
    String descriptionKey;
    // The two flags are stored independently; the type does not force defeatShown to follow
    // defeated.
    bool defeated = false;
    bool defeatShown = false;
};

}  // namespace kelto
