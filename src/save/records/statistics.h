#pragma once
#include <cstdint>
#include <string>

#include "save/saved_types.h"
#include "save/serializable_dictionary.h"

namespace kelto {

template <class R>
class RecordType;
class CarCatalogueView;

/// Lifetime statistics of the player.
struct Statistics {
    static constexpr const char* SavedName = "Serializer.Statistics";
    static void Describe(RecordType<Statistics>& type);
    /// With both dictionaries empty.
    Statistics();
    explicit Statistics(Blank) {}
    bool operator==(const Statistics&) const = default;

    /// Counts a started match with the car and refreshes `favoriteCar`.
    void IncreasePlayTimesToCar(int carID, const CarCatalogueView& cars);
    /// Counts a defeat by the car and refreshes `deadliestNemesis`.
    void AddKillToNemesis(int carID, const CarCatalogueView& cars);
    /// The localisation key of the most played car, or empty.
    std::string FavoriteCar(const CarCatalogueView& cars) const;
    /// The id of the most played car, -1 when there is none.
    int WhichCarIsFavorite();
    /// The localisation key of the car that beat the player most, or empty. Forgets the random opponent (0).
    std::string NemesisCar(const CarCatalogueView& cars);
    int WhoIsYourNemesis();

    int32_t gamesPlayed1PScore = 0;
    int32_t gamesPlayed2PScore = 0;
    int32_t gamesPlayed1PKot = 0;
    float kotAverageScore = 0;
    int32_t gamesWon1PScore = 0;
    int32_t helmetSmashed = 0;
    int32_t missionCompleted = 0;
    int32_t killedByMeteor = 0;
    int32_t killedByWater = 0;
    int32_t flawlessVictories = 0;
    int32_t unicornsKilled = 0;
    int32_t headshots = 0;
    int32_t dailyChallengesCompleted = 0;
    float openCarsPercentage = 0;
    float openArenasPercentage = 0;
    float openHelmetsPercentage = 0;
    float totalPlayTimeHours = 0;
    String favoriteCar;
    String deadliestNemesis;
    int32_t footballGamesStarted = 0;
    int32_t footballMatchesWon = 0;
    int32_t football2PMatchesPlayed = 0;
    int32_t charactersUnlocked = 0;
    int32_t dailyKeltoChallengesCompleted = 0;
    int32_t upgradePointsUsed = 0;
    int32_t highestStarAmount = 0;
    std::optional<SerializableDictionary<int32_t, int32_t>> favoriteCarDict;
    std::optional<SerializableDictionary<int32_t, int32_t>> deadliestNemesisDict;
};

}  // namespace kelto
