/*
 * Steps game time past the rotation period and checks which offer is active, which id the profile
 * keeps and which banner the casino screen shows. The manager's state lives in the profile under
 * the offer data's id, so the second test writes that state directly and asks for a check instead
 * of waiting. The offers follow one another in the data's order and start over after the last.
 */
#include "economy/offers/offer_manager.h"

#include <gtest/gtest.h>

#include "core/data/nb_database.h"
#include "economy/offers/offer_data.h"
#include "economy/offers/offer_rotator.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// Dereferences the database and its offer data unchecked, so call it once the menus have booted.
const OfferData& Offers() {
    return *NBDatabase::Instance()->OfferData();
}

TEST(OfferManager, ANewProfileShowsTheFirstOfferOnceThePeriodHasPassedThenTheNext) {
    MenuBoot menus;
    GameManager& game = *GameManager::Instance();
    OfferManager& manager = *OfferManager::Instance();
    EXPECT_EQ(manager.GetActiveOffer(), nullptr);
    EXPECT_FALSE(game.GetString(Offers().Id()));

    // The two extra seconds carry the clock clearly past the period, so the test does not hang on
    // the exact frame of the change.
    MenuBoot::Seconds(Offers().SecondsBetweenRotations() + 2);
    ASSERT_NE(manager.GetActiveOffer(), nullptr);
    EXPECT_EQ(manager.GetActiveOffer()->Id(), "store");
    EXPECT_EQ(game.GetString(Offers().Id()), std::optional<std::string>("store"));

    // The banner area beside the prize machine shows it, and the next one in its place a period later.
    menus.handler->TransitionToNextScreen(Menus::Casino);
    menus.Settle();
    auto* rotator = menus.handler->GetMenu(Menus::Casino)->GetInChildren<OfferRotator>(true);
    ASSERT_NE(rotator, nullptr);
    ASSERT_NE(rotator->ActiveBanner(), nullptr);
    EXPECT_EQ(rotator->ActiveBanner()->Name(), "Store(Clone)");
    MenuBoot::Seconds(Offers().SecondsBetweenRotations() + 3);
    EXPECT_EQ(manager.GetActiveOffer()->Id(), "upgrade");
    ASSERT_NE(rotator->ActiveBanner(), nullptr);
    EXPECT_EQ(rotator->ActiveBanner()->Name(), "Upgrade(Clone)");
}

TEST(OfferManager, ADueRotationWrapsAndAnUnknownIdStartsAtTheFirstOffer) {
    struct Case {
        const char* stored;
        int storedTime;  // game seconds; far ahead of this run's clock is an earlier run's
        const char* current;
    };
    MenuBoot menus;
    GameManager& game = *GameManager::Instance();
    // A stored time of 100000 lies ahead of the clock and counts as due: store moves on to
    // upgrade, statistics as the last wraps to store, and the unknown id falls back to store. The
    // last case is not due and keeps its offer.
    for (auto [stored, storedTime, current] :
         {Case{"store", 100000, "upgrade"}, {"statistics", 100000, "store"}, {"gone", 100000, "store"},
          {"upgrade", 0, "upgrade"}}) {
        // One key holds two values, the offer's id as a string and its start time as an int. Both
        // are overwritten each round, so the rounds do not affect one another.
        game.SetString(Offers().Id(), stored);
        // A storedTime of 0 is replaced by the present game second, so no time has passed and no
        // rotation is due.
        game.SetInt(Offers().Id(), storedTime == 0 ? OfferManager::GameSeconds() : storedTime);
        OfferManager::Instance()->CheckOfferState(&Offers());
        ASSERT_NE(OfferManager::Instance()->GetActiveOffer(), nullptr) << stored;
        EXPECT_EQ(OfferManager::Instance()->GetActiveOffer()->Id(), current) << stored;
        EXPECT_EQ(game.GetString(Offers().Id()), std::optional<std::string>(storedTime == 0 ? stored : current));
    }
}

}  // namespace
}  // namespace kelto
