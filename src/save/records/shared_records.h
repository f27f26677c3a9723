/*
 * Defines value records for promotions, the tournament bracket, statistics, purchases and outfits,
 * along with the character and skin group enums. Each record has a SavedName, a static Describe
 * and a defaulted ==, and its default and Blank constructors leave equal values. Dictionaries sit
 * in std::optional, so a new record has none until code creates them. Bracket records refer to
 * each other by number, not by pointer.
 */
#pragma once
#include <cstdint>

#include "save/date_time.h"
#include "save/saved_types.h"
#include "save/serializable_dictionary.h"

namespace kelto {

template <class R>
class RecordType;

/// The characters; 0 means a random one in the match settings.
enum class CarID : int32_t {
    // The values are written out, so moving a line does not renumber the rest. A new character
    // needs an unused number, because reusing one would make two names mean the same value.
    motocross2 = 1,
    sportscar = 2,
    monster = 3,
    offroad_sheriff = 4,
    formula = 5,
    tank = 6,
    quadknight = 7,
    hockeyguy = 8,
    rhino = 9,
    soccerplayer = 10,
    tiger = 11,
    basketballplayer = 12,
    dragster = 13,
    zenko = 14,
};
template <>
struct SavedEnumName<CarID> {
    // This name has no prefix, unlike the names of the records from the Serializer group; the
    // string is used exactly as written.
    static constexpr const char* value = "CarID";
};

// Serves as the key type of the outfit dictionary, so each group can have at most one skin set
// there.
enum class SkinGroups : int32_t { Helmet = 0, Car = 1, Effects = 2 };
template <>
struct SavedEnumName<SkinGroups> {
    static constexpr const char* value = "SkinGroups";
};

/// How often and when one promotion item was shown.
struct PromotionSeenData {
    // Independent of the struct's C++ name and namespace, so renaming the struct leaves this
    // string unchanged.
    static constexpr const char* SavedName = "Utils.PromotionSeenData";
    static void Describe(RecordType<PromotionSeenData>& type);
    PromotionSeenData() = default;
    explicit PromotionSeenData(Blank) {}
    bool operator==(const PromotionSeenData&) const = default;

    int32_t times = 0;
    int32_t lastIndex = 0;
    DateTime lastDateTime;
};

/// One match of the saved knockout bracket.
struct TournamentMatchData {
    static constexpr const char* SavedName = "TournamentMatchData";
    static void Describe(RecordType<TournamentMatchData>& type);
    TournamentMatchData() = default;
    explicit TournamentMatchData(Blank) {}
    bool operator==(const TournamentMatchData&) const = default;

    int32_t MatchID = 0;
    // A match number rather than a pointer, as are the two qualifying matches below. Copying the
    // record therefore copies no other match, and the type does not check that the number exists.
    int32_t NextMatch = 0;
    int32_t LeftQualifyingMatch = 0;
    int32_t RightQualifyingMatch = 0;
    int32_t Round = 0;
    int32_t HomePlayer = 0;
    int32_t AwayPlayer = 0;
    // Starts at 0 like every other number in this record, so the record alone does not mark a 0 as
    // unset.
    int32_t Winner = 0;
};

/// One entrant of the saved bracket.
struct TournamentPlayerData {
    static constexpr const char* SavedName = "TournamentPlayerData";
    static void Describe(RecordType<TournamentPlayerData>& type);
    TournamentPlayerData() = default;
    explicit TournamentPlayerData(Blank) {}
    bool operator==(const TournamentPlayerData&) const = default;

    int32_t TournamentPlayerID = 0;
    String TournamentPlayerName;
    // A plain number with no enum behind it here, so the compiler does not restrict its values.
    int32_t TournamentPlayerType = 0;
    int32_t PlayerIconID = 0;
    int32_t PlayerColorID = 0;
};

/// Tournament and booster statistics.
struct KeltoStatistics {
    static constexpr const char* SavedName = "KeltoStatistics";
    static void Describe(RecordType<KeltoStatistics>& type);
    KeltoStatistics() = default;
    explicit KeltoStatistics(Blank) {}
    bool operator==(const KeltoStatistics&) const = default;
    /// Every season and tournament tally empty and no tournament won: a new player's, and an old save's when it
    /// first meets tournaments.
    void StartTournaments();

    // Absent after either constructor; StartTournaments creates it empty. Test the optional before
    // dereferencing it, since reading through an empty one is undefined behaviour.
    std::optional<SerializableDictionary<std::string, int32_t>> seasonRank;
    std::optional<SerializableDictionary<std::string, int32_t>> seasonWins;
    std::optional<SerializableDictionary<std::string, int32_t>> seasonTrophies;
    // Keyed by int32_t, unlike the season dictionaries and BoostersGained, which are keyed by
    // string.
    std::optional<SerializableDictionary<int32_t, int32_t>> TotalTournamentRoundsWon;
    std::optional<SerializableDictionary<int32_t, int32_t>> TotalTournamentRoundsStarted;
    std::optional<SerializableDictionary<int32_t, int32_t>> TotalTournamentRoundsLost;
    int32_t TotalTournamentsWon = 0;
    std::optional<SerializableDictionary<int32_t, int32_t>> CurrentTournamentRoundsWon;
    std::optional<SerializableDictionary<int32_t, int32_t>> CurrentTournamentRoundsStarted;
    std::optional<SerializableDictionary<int32_t, int32_t>> CurrentTournamentRoundsLost;
    int32_t CurrentTournamentsWon = 0;
    // Not created by StartTournaments, so it can still be absent after that call.
    std::optional<SerializableDictionary<std::string, int32_t>> BoostersGained;
};

/// A purchase record: which product, how many.
struct SKUDataObject {
    static constexpr const char* SavedName = "SKUDataObject";
    static void Describe(RecordType<SKUDataObject>& type);
    SKUDataObject() = default;
    explicit SKUDataObject(Blank) {}
    bool operator==(const SKUDataObject&) const = default;

    String _SKU;
    int32_t _Amount = 0;
};

/// A character's outfit for one side: the skin set chosen for each skin group.
struct KeltoCustomOutfit {
    static constexpr const char* SavedName = "KeltoCustomOutfit";
    static void Describe(RecordType<KeltoCustomOutfit>& type);
    KeltoCustomOutfit() = default;
    explicit KeltoCustomOutfit(Blank) {}
    bool operator==(const KeltoCustomOutfit&) const = default;

    String id;
    // Empty braces give 0, which has no named enumerator, so a switch over the names alone does
    // not cover a new outfit.
    CarID character{};
    std::optional<SerializableDictionary<SkinGroups, String>> SkinsetGroupToSkinsetID;
};

}  // namespace kelto
