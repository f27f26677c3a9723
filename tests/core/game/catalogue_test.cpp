/*
 * Checks the static catalogue against a booted game: which items count as locked or unlocked for a
 * player, how many upgrade points a car can still take, and how the portrait templates divide into
 * two lists. Each test boots to the menu before it reads the shared StaticDataObjects lists. The
 * profile tests replace the profile's optional collections with empty ones first, so that what a
 * new player starts with cannot affect the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/catalogue_entries.h"
#include "core/data/static_data_objects.h"
#include "core/game/game_manager.h"
#include "engine/assets/assets.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

std::vector<int> CarIds() {
    std::vector<int> ids;
    for (const CatalogueCar* car : StaticDataObjects::Cars) ids.push_back(car->CarId());
    return ids;
}

TEST(Catalogue, CarsComeSortedByIdAndWhatIsLockedIsWhatThePlayerLacks) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    const std::vector<int> ids = CarIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    for (int id : ids) EXPECT_EQ(game.GetCar(id)->CarId(), id);
    EXPECT_EQ(game.GetCar(999), nullptr);
    ASSERT_FALSE(StaticDataObjects::Levels.empty());

    PlayerDataObject& p = game.PlayerData();
    // Drops whatever a new player owns, so that after the single grant below the locked set must
    // be exactly the whole set minus that one car.
    p.openCarIds.emplace();
    const auto all = game.GetAllUnlockableItems(ItemType::Car, UnlockedBy::SlotMachine);
    ASSERT_FALSE(all.empty());
    const int owned = *all.begin();
    game.AddItemToPlayersCollection(ItemType::Car, owned);
    EXPECT_EQ(game.GetUnlockedItems(ItemType::Car, UnlockedBy::SlotMachine), std::set<int>{owned});
    auto locked = all;
    locked.erase(owned);
    EXPECT_EQ(game.GetLockedItems(ItemType::Car, UnlockedBy::SlotMachine), locked);
    EXPECT_TRUE(game.GetAllUnlockableItems(ItemType::Helmet, UnlockedBy::SlotMachine).empty());
}

TEST(Catalogue, UpgradePointsGoToAnOwnedCarWithRoomAndNoMoreThanItsRoom) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    const CatalogueCar& car = *StaticDataObjects::Cars.front();
    const int id = car.CarId();
    const auto max = car.MaxLevels();
    const int full = max.density + max.handling + max.velocity;
    p.characterUpgradePoints.emplace();
    p.accelerationLevels.emplace();
    p.characterUpgradePoints->Set(id - 1, full - 5);
    // The stored levels are keyed by id - 1, while the manager is asked by id. With 5 points short
    // of full and 2 acceleration levels used, the room left is full - (full - 5) - 2 = 3.
    p.accelerationLevels->Set(id - 1, 2);
    EXPECT_EQ(game.MissingUpgradePointsForCar(id), 3);
    // An id that is not in the catalogue has no room rather than failing.
    EXPECT_EQ(game.MissingUpgradePointsForCar(999), 0);

    struct Case {
        bool ownsIt;
        int toGive;
        int id, canGive;
    };
    // The room is 3, so an offer of 5 is cut to 3 and an offer of 2 passes whole. Without an owned
    // car, or with nothing to give, the id is -1.
    for (const Case c : {Case{true, 5, id, 3}, {true, 2, id, 2}, {false, 5, -1, 0}, {true, 0, -1, 0}}) {
        p.openCarIds.emplace();
        if (c.ownsIt) p.openCarIds->Add(id);
        // No case expects -7, so the call must write the output even when it finds no car.
        int canGive = -7;
        EXPECT_EQ(game.GetCharIdForUpgrades(c.toGive, canGive), c.id) << c.ownsIt << " " << c.toGive;
        EXPECT_EQ(canGive, c.canGive) << c.ownsIt << " " << c.toGive;
    }
}

// The portraits split by name; a folder holding one side only keeps every portrait on that side.
TEST(Catalogue, CarPortraitsSplitIntoTheBlueAndTheRedSideByName) {
    testing::GameBoot boot;
    boot.ToMenu();
    StaticDataObjects::LoadCarThumbnails();
    const std::vector<std::string> folder = Assets::TemplatesIn("CarThumbnailsGenerated/");
    ASSERT_FALSE(folder.empty());
    size_t blue = 0;
    for (const std::string& name : folder) blue += name.find("blue") != std::string::npos;
    EXPECT_EQ(StaticDataObjects::CarThumbsBlue.size(), blue);
    ASSERT_EQ(StaticDataObjects::CarThumbsRed.size(), folder.size() - blue);
    EXPECT_EQ(StaticDataObjects::CarThumbsRed.front(), Assets::FindTemplate(folder.front()));
    // Loading again must replace the two lists; appending would double the sum below.
    StaticDataObjects::LoadCarThumbnails();
    EXPECT_EQ(StaticDataObjects::CarThumbsRed.size() + StaticDataObjects::CarThumbsBlue.size(), folder.size());
}

}  // namespace
}  // namespace kelto
