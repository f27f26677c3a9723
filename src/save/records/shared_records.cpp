/*
 * Lists the members of the promotion, tournament, statistics, purchase and outfit records for
 * RecordType, and resets the tournament statistics. The Describe functions only hand over names
 * and member pointers, while StartTournaments is the one function here that changes a record. It
 * turns absent dictionaries into empty ones, a difference that the optional members keep and that
 * == sees.
 */
#include "save/records/shared_records.h"

#include "save/format/codecs.h"

namespace kelto {


void PromotionSeenData::Describe(RecordType<PromotionSeenData>& type) {
    type.Field("times", &PromotionSeenData::times)
        .Field("lastIndex", &PromotionSeenData::lastIndex)
        .Field("lastDateTime", &PromotionSeenData::lastDateTime);
}

// The match and player references are described as plain int32_t members, like Round. No other
// match or player record is reached through them.
void TournamentMatchData::Describe(RecordType<TournamentMatchData>& type) {
    type.Field("MatchID", &TournamentMatchData::MatchID)
        .Field("NextMatch", &TournamentMatchData::NextMatch)
        .Field("LeftQualifyingMatch", &TournamentMatchData::LeftQualifyingMatch)
        .Field("RightQualifyingMatch", &TournamentMatchData::RightQualifyingMatch)
        .Field("Round", &TournamentMatchData::Round)
        .Field("HomePlayer", &TournamentMatchData::HomePlayer)
        .Field("AwayPlayer", &TournamentMatchData::AwayPlayer)
        .Field("Winner", &TournamentMatchData::Winner);
}

void TournamentPlayerData::Describe(RecordType<TournamentPlayerData>& type) {
    type.Field("TournamentPlayerID", &TournamentPlayerData::TournamentPlayerID)
        .Field("TournamentPlayerName", &TournamentPlayerData::TournamentPlayerName)
        .Field("TournamentPlayerType", &TournamentPlayerData::TournamentPlayerType)
        .Field("PlayerIconID", &TournamentPlayerData::PlayerIconID)
        .Field("PlayerColorID", &TournamentPlayerData::PlayerColorID);
}

// The dictionaries are described as optionals, so a tally that was never started and one that is
// empty are two different values of the same member.
void KeltoStatistics::Describe(RecordType<KeltoStatistics>& type) {
    type.Field("seasonRank", &KeltoStatistics::seasonRank)
        .Field("seasonWins", &KeltoStatistics::seasonWins)
        .Field("seasonTrophies", &KeltoStatistics::seasonTrophies)
        .Field("TotalTournamentRoundsWon", &KeltoStatistics::TotalTournamentRoundsWon)
        .Field("TotalTournamentRoundsStarted", &KeltoStatistics::TotalTournamentRoundsStarted)
        .Field("TotalTournamentRoundsLost", &KeltoStatistics::TotalTournamentRoundsLost)
        .Field("TotalTournamentsWon", &KeltoStatistics::TotalTournamentsWon)
        .Field("CurrentTournamentRoundsWon", &KeltoStatistics::CurrentTournamentRoundsWon)
        .Field("CurrentTournamentRoundsStarted", &KeltoStatistics::CurrentTournamentRoundsStarted)
        .Field("CurrentTournamentRoundsLost", &KeltoStatistics::CurrentTournamentRoundsLost)
        .Field("CurrentTournamentsWon", &KeltoStatistics::CurrentTournamentsWon)
        .Field("BoostersGained", &KeltoStatistics::BoostersGained);
}

// The leading underscores are part of the saved names and must stay in the strings.
void SKUDataObject::Describe(RecordType<SKUDataObject>& type) {
    type.Field("_SKU", &SKUDataObject::_SKU).Field("_Amount", &SKUDataObject::_Amount);
}

// The dictionary is keyed by SkinGroups, whose saved name is given by a SavedEnumName
// specialisation in the header.
void KeltoCustomOutfit::Describe(RecordType<KeltoCustomOutfit>& type) {
    type.Field("id", &KeltoCustomOutfit::id)
        .Field("character", &KeltoCustomOutfit::character)
        .Field("SkinsetGroupToSkinsetID", &KeltoCustomOutfit::SkinsetGroupToSkinsetID);
}

// BoostersGained is the one member left alone, so booster counts survive the call.
void KeltoStatistics::StartTournaments() {
    // emplace destroys any dictionary already held before it builds an empty one. Calling this on
    // a player with seasonRank entries therefore loses them, so it belongs at the start of
    // tournament play and not in a repeated load step.
    seasonRank.emplace();
    seasonWins.emplace();
    seasonTrophies.emplace();
    CurrentTournamentRoundsWon.emplace();
    CurrentTournamentRoundsLost.emplace();
    CurrentTournamentRoundsStarted.emplace();
    TotalTournamentRoundsWon.emplace();
    TotalTournamentRoundsLost.emplace();
    TotalTournamentRoundsStarted.emplace();
    // These two are plain numbers with no absent state, so zero is their only empty value.
    CurrentTournamentsWon = 0;
    TotalTournamentsWon = 0;
}

}  // namespace kelto
