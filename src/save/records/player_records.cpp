/*
 * Lists the members of three save records for RecordType, giving each one as a pair of saved name
 * and member pointer. Every Describe is static and reads no object, so one description serves all
 * instances of its type. The Field calls chain through what the previous call returns. codecs.h is
 * included here because the record header only forward-declares RecordType.
 */
#include "save/records/player_records.h"

#include "save/format/codecs.h"

namespace kelto {

// The strings are separate from the C++ identifiers: renaming a member changes its pointer here,
// and the string can stay as it is. A new member needs its own line in this chain, since declaring
// it in the struct does not add it.
void PlayerProfile::Describe(RecordType<PlayerProfile>& type) {
    type.Field("sessionCount", &PlayerProfile::sessionCount)
        .Field("missionWaitTimeSkipCount", &PlayerProfile::missionWaitTimeSkipCount)
        .Field("missionSkipCount", &PlayerProfile::missionSkipCount)
        .Field("iapPurchaseCount", &PlayerProfile::iapPurchaseCount)
        .Field("saleIapPurchaseCount", &PlayerProfile::saleIapPurchaseCount)
        .Field("everyplayWatchCount", &PlayerProfile::everyplayWatchCount)
        .Field("adsWatched", &PlayerProfile::adsWatched)
        .Field("classicGamesPlayed", &PlayerProfile::classicGamesPlayed)
        .Field("missionGamesPlayed", &PlayerProfile::missionGamesPlayed)
        .Field("kothGamesPlayed", &PlayerProfile::kothGamesPlayed)
        .Field("twoPlayerGamesPlayed", &PlayerProfile::twoPlayerGamesPlayed)
        .Field("gamesPlayedInRandomMode", &PlayerProfile::gamesPlayedInRandomMode)
        .Field("gamesPlayedInSelectMode", &PlayerProfile::gamesPlayedInSelectMode)
        .Field("casinoPlayed", &PlayerProfile::casinoPlayed)
        .Field("moneySpentInCasino", &PlayerProfile::moneySpentInCasino)
        .Field("iapMoneySpent", &PlayerProfile::iapMoneySpent)
        .Field("averageSessionLength", &PlayerProfile::averageSessionLength)
        .Field("averagePlayingTimeLength", &PlayerProfile::averagePlayingTimeLength);
}

void Settings::Describe(RecordType<Settings>& type) {
    type.Field("soundEffectsOn", &Settings::soundEffectsOn)
        .Field("musicOn", &Settings::musicOn)
        .Field("everyplayOn", &Settings::everyplayOn);
}

// The member pointer carries the value type, so numbers, String keys and switches go through the
// same chain without casts.
void RedRival::Describe(RecordType<RedRival>& type) {
    type.Field("carId", &RedRival::carId)
        .Field("starAmount", &RedRival::starAmount)
        .Field("titleKey", &RedRival::titleKey)
        .Field("descriptionKey", &RedRival::descriptionKey)
        .Field("defeated", &RedRival::defeated)
        .Field("defeatShown", &RedRival::defeatShown);
}

}  // namespace kelto
