/*
 * Counts how often each car was played and how often each car beat the player, and derives the
 * favourite and the nemesis from those counts. Both updates run the same path: Count raises the
 * entry, MostCounted picks the top id, and KeyOf turns it into a localisation key that is stored
 * beside the dictionary. The stored key is only refreshed by these updates, so code that edits a
 * dictionary directly leaves it behind.
 */
#include "save/records/statistics.h"

#include "save/format/codecs.h"

#include "engine/base/log.h"
#include "save/car_catalogue_view.h"

namespace kelto {

namespace {

// A Statistics built from Blank has no dictionaries, so the first count creates one. Counting car
// 5 twice first adds 5 with 1, then raises that entry to 2 in place.
void Count(std::optional<SerializableDictionary<int32_t, int32_t>>& counts, int carID) {
    if (!counts) counts.emplace();
    if (int32_t* count = counts->Find(carID)) {
        ++*count;
    } else {
        counts->Add(carID, 1);
    }
}

// Of equal counts the entry met first wins.
int MostCounted(const SerializableDictionary<int32_t, int32_t>& counts) {
    // Starts below any real count, so even an entry with count 0 can win. With no entries bestId
    // stays -1. For 3 counted twice and 5 counted twice, the strict comparison keeps 3 if it is
    // met first.
    int best = -1;
    int bestId = -1;
    for (const auto& [id, count] : counts) {
        if (count > best) {
            best = count;
            bestId = id;
        }
    }
    return bestId;
}

// Both -1 (no entry) and 0 give an empty key, so the catalogue is asked only about positive ids.
std::string KeyOf(int carId, const CarCatalogueView& cars) {
    return carId > 0 ? cars.LocalizationKey(carId) : std::string();
}

}  // namespace

Statistics::Statistics() : favoriteCarDict(std::in_place), deadliestNemesisDict(std::in_place) {}

void Statistics::IncreasePlayTimesToCar(int carID, const CarCatalogueView& cars) {
    // Count comes first so that the key below already includes this match.
    Count(favoriteCarDict, carID);
    favoriteCar = FavoriteCar(cars);
}

void Statistics::AddKillToNemesis(int carID, const CarCatalogueView& cars) {
    Count(deadliestNemesisDict, carID);
    deadliestNemesis = NemesisCar(cars);
}

std::string Statistics::FavoriteCar(const CarCatalogueView& cars) const {
    // Being const, this reports an absent dictionary as an empty key and does not create one.
    if (!favoriteCarDict) return {};
    return KeyOf(MostCounted(*favoriteCarDict), cars);
}

int Statistics::WhichCarIsFavorite() {
    // Creates the dictionary even though this is only a query, so the object may compare unequal
    // to its earlier state afterwards.
    if (!favoriteCarDict) favoriteCarDict.emplace();
    return MostCounted(*favoriteCarDict);
}

std::string Statistics::NemesisCar(const CarCatalogueView& cars) {
    if (!deadliestNemesisDict) {
        Log::Info("nemesis dictionary null");
        return {};
    }
    // Removed before the search, or a frequent 0 would win and KeyOf would return an empty key.
    // With 0 counted nine times and 4 counted twice, the nemesis is 4. AddKillToNemesis ends here,
    // so a defeat counted under 0 is dropped at once.
    deadliestNemesisDict->Remove(0);  // the random opponent
    return KeyOf(MostCounted(*deadliestNemesisDict), cars);
}

int Statistics::WhoIsYourNemesis() {
    if (!deadliestNemesisDict) deadliestNemesisDict.emplace();
    // Does not drop entry 0 itself, so it can return 0 if the dictionary still holds one.
    return MostCounted(*deadliestNemesisDict);
}

void Statistics::Describe(RecordType<Statistics>& type) {
    type.Field("gamesPlayed1PScore", &Statistics::gamesPlayed1PScore)
        .Field("gamesPlayed2PScore", &Statistics::gamesPlayed2PScore)
        .Field("gamesPlayed1PKot", &Statistics::gamesPlayed1PKot)
        .Field("kotAverageScore", &Statistics::kotAverageScore)
        .Field("gamesWon1PScore", &Statistics::gamesWon1PScore)
        .Field("helmetSmashed", &Statistics::helmetSmashed)
        .Field("missionCompleted", &Statistics::missionCompleted)
        .Field("killedByMeteor", &Statistics::killedByMeteor)
        .Field("killedByWater", &Statistics::killedByWater)
        .Field("flawlessVictories", &Statistics::flawlessVictories)
        .Field("unicornsKilled", &Statistics::unicornsKilled)
        .Field("headshots", &Statistics::headshots)
        .Field("dailyChallengesCompleted", &Statistics::dailyChallengesCompleted)
        .Field("openCarsPercentage", &Statistics::openCarsPercentage)
        .Field("openArenasPercentage", &Statistics::openArenasPercentage)
        .Field("openHelmetsPercentage", &Statistics::openHelmetsPercentage)
        .Field("totalPlayTimeHours", &Statistics::totalPlayTimeHours)
        .Field("favoriteCar", &Statistics::favoriteCar)
        .Field("deadliestNemesis", &Statistics::deadliestNemesis)
        .Field("footballGamesStarted", &Statistics::footballGamesStarted)
        .Field("footballMatchesWon", &Statistics::footballMatchesWon)
        .Field("football2PMatchesPlayed", &Statistics::football2PMatchesPlayed)
        .Field("charactersUnlocked", &Statistics::charactersUnlocked)
        .Field("dailyKeltoChallengesCompleted", &Statistics::dailyKeltoChallengesCompleted)
        .Field("upgradePointsUsed", &Statistics::upgradePointsUsed)
        .Field("highestStarAmount", &Statistics::highestStarAmount)
        .Field("favoriteCarDict", &Statistics::favoriteCarDict)
        .Field("deadliestNemesisDict", &Statistics::deadliestNemesisDict);
}

}  // namespace kelto
