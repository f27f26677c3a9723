/*
 * Checks the play and kill counts behind the favourite car and the nemesis, the coin setter's
 * bookkeeping, and the difference between a constructed and a blank profile. The statistics keep
 * counts by car id and turn the winning id into a name through the catalogue.
 */
#include "save/records/statistics.h"

#include <gtest/gtest.h>

#include "save/car_catalogue_view.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

class Cars : public CarCatalogueView {
public:
    int CarCount() const override { return 14; }
    std::string LocalizationKey(int carId) const override { return "car_" + std::to_string(carId); }
    MaxLevels MaxLevelsOf(int) const override { return {}; }
};

TEST(Statistics, FavouriteIsTheMostPlayedAndTheFirstMetOfEqualCounts) {
    Cars cars;
    Statistics statistics;
    EXPECT_EQ(statistics.FavoriteCar(cars), "");
    EXPECT_EQ(statistics.WhichCarIsFavorite(), -1);
    // Cars 3 and 7 both reach two plays and car 5 one; 3 was met first and wins the tie.
    for (int car : {3, 7, 5, 3, 7}) statistics.IncreasePlayTimesToCar(car, cars);
    EXPECT_EQ(statistics.favoriteCar, String("car_3"));
    EXPECT_EQ(statistics.WhichCarIsFavorite(), 3);
}

TEST(Statistics, NemesisForgetsTheRandomOpponent) {
    Cars cars;
    Statistics statistics;
    // Writes the same key over and over, leaving opponent 0 with 9 kills. Car 4's single kill
    // still wins below, because entry 0 is dropped and not counted.
    for (int i = 0; i < 9; ++i) statistics.deadliestNemesisDict->Set(0, i + 1);
    statistics.AddKillToNemesis(4, cars);
    EXPECT_EQ(statistics.deadliestNemesis, String("car_4"));
    EXPECT_FALSE(statistics.deadliestNemesisDict->ContainsKey(0));
    Statistics blank{Blank{}};
    EXPECT_EQ(blank.NemesisCar(cars), "");
    EXPECT_EQ(blank.WhoIsYourNemesis(), -1);
}

TEST(PlayerDataObject, CoinsCountSpendingAndIncome) {
    PlayerDataObject profile;
    // The totals are shared beyond this profile, so only differences are compared. Going from 0 to
    // 200 is income of 200, 200 to 150 is spending of 50, and setting 150 again counts as neither.
    CoinFlow before = CoinFlow::Current();
    profile.SetCoins(200);
    profile.SetCoins(150);
    profile.SetCoins(150);
    EXPECT_EQ(CoinFlow::Current().analyticsSpending - before.analyticsSpending, 50);
    EXPECT_EQ(CoinFlow::Current().analyticsIncome - before.analyticsIncome, 200);
    // A negative amount is stored as given, not raised to 0.
    profile.SetCoins(-5);
    EXPECT_EQ(profile.coins(), -5);
}

TEST(PlayerDataObject, ConstructorMakesItsCollectionsAndTheReaderMakesNone) {
    PlayerDataObject made;
    EXPECT_TRUE(made.openCarIds && made.statistics && made.statistics->favoriteCarDict && made.settings);
    EXPECT_TRUE(made.settings->musicOn && made.settings->soundEffectsOn && made.settings->everyplayOn);
    EXPECT_FALSE(made.saveVersion || made.tournamentMatchData || made.CompletedTutorials || made.shownPopupMessages);
    PlayerDataObject blank{Blank{}};
    EXPECT_FALSE(blank.openCarIds || blank.statistics || blank.settings);
}

}  // namespace
}  // namespace kelto
