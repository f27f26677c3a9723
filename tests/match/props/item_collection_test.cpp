/*
 * Checks the cycle in which an ItemCollection shows its items, its listeners, and the choice an
 * ItemSpawner makes from two given draws. Make builds a collection with numbered child items and
 * lets one frame pass, after which the tests collect items by id and read which ones are shown.
 * The spawner test needs no frame, as it sets up and asks each spawner directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "match/props/item_collection.h"
#include "match/props/item_spawner.h"

namespace kelto {
namespace {

struct Items : ::testing::Test {
    void SetUp() override { Assets::SetContentFolder("content"); }
    void TearDown() override {
        // The world is cleared first, so that faults logged while objects are being destroyed are
        // counted too.
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }

    /// A collection of `count` items with ids 1, 2, ..., showing `atOnce` at a time.
    ItemCollection& Make(int count, int atOnce) {
        SceneObject& root = SceneObject::Create("Collection");
        auto& collection = root.Add<ItemCollection>();
        // The amount and the items with their ids are all in place before the frame below, after
        // which the tests expect items to be shown.
        collection.SpawnAtOnce = atOnce;
        for (int i = 1; i <= count; ++i) {
            SceneObject& item = SceneObject::Create("Item" + std::to_string(i), &root);
            auto& challenge = item.Add<ChallengeItem>();
            challenge.id = i;
        }
        World::Frame(0.02f);
        return collection;
    }
};

TEST_F(Items, ACollectionShowsItsItemsOneAfterTheOtherInACycle) {
    ItemCollection& collection = Make(4, 1);
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        const std::vector<int> shown = collection.ShownIds();
        // This must stop the test when it fails, because the next line reads the first element.
        ASSERT_EQ(shown.size(), 1u) << "after " << i << " collected";
        seen.push_back(shown[0]);
        collection.ItemCollected(shown[0]);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
}

TEST_F(Items, AnItemIsCollectedOnceUntilItComesRound) {
    ItemCollection& collection = Make(4, 1);
    collection.ItemCollected(1);
    // Item 1 is no longer shown and 99 does not exist, so neither call moves the cycle on. Item 2
    // is shown but not collected, so it still counts as unvisited.
    collection.ItemCollected(1);
    collection.ItemCollected(99);
    EXPECT_EQ(collection.ShownIds(), (std::vector<int>{2}));
    EXPECT_EQ(collection.UnvisitedIds(), (std::vector<int>{2, 3, 4}));
}

TEST_F(Items, ACollectionAskedToShowMoreThanItHoldsNeverReachesPastItsList) {
    for (auto [count, atOnce] : {std::pair{2, 3}, {3, 3}, {1, 1}, {0, 2}}) {
        ItemCollection& collection = Make(count, atOnce);
        EXPECT_EQ(static_cast<int>(collection.ShownIds().size()), std::min(count, atOnce));
        // Six rounds take the cycle past its end several times: two items are collected twelve
        // times, yet Spawned may not exceed 2.
        for (int round = 0; round < 6; ++round)
            for (int id : collection.ShownIds()) collection.ItemCollected(id);
        EXPECT_LE(collection.Spawned(), count) << count << " items, " << atOnce << " at once";
        World::Clear();
    }
}

TEST_F(Items, ListenersHearEachCollectionOnceEach) {
    ItemCollection& collection = Make(3, 1);
    int heard = 0;
    collection.AddDelegate(this, [&] { ++heard; });
    // The same key is registered twice but heard once per collection: two collections give 2, not
    // 4.
    collection.AddDelegate(this, [&] { ++heard; });
    collection.ItemCollected(1);
    collection.ItemCollected(2);
    EXPECT_EQ(heard, 2);
}

TEST_F(Items, SpawnersPickByTheirTypesShares) {
    struct Case {
        SpawnerType type;
        float second;
        LevelItem expected;
    };
    // Neighbouring draws mark the borders: a penguin spawner gives a mine up to 0.25 and a penguin
    // at 0.26, and a ramp spawner changes between 0.3 and 0.31.
    for (const Case& c : {Case{SpawnerType::Mines, 0.99f, LevelItem::Mine},
                          {SpawnerType::Penguin, 0.25f, LevelItem::Mine},
                          {SpawnerType::Penguin, 0.26f, LevelItem::Penguin},
                          {SpawnerType::Ramp, 0.3f, LevelItem::Mine},
                          {SpawnerType::Ramp, 0.31f, LevelItem::Ramp},
                          {SpawnerType::Default, 0.6f, LevelItem::Mine},
                          {SpawnerType::Default, 0.7f, LevelItem::BigTyre},
                          {SpawnerType::Default, 0.9f, LevelItem::SmallTyre}}) {
        SceneObject& at = SceneObject::Create("Spawner");
        auto& spawner = at.Add<ItemSpawner>();
        spawner.spawnerType = c.type;
        // Called after the type is set, because the shares Pick uses depend on it.
        spawner.InitValues();
        // The first draw decides whether anything appears and the second decides what. With 0 the
        // second draw counts; with 0.51 the answer is Nothing whatever the second one is.
        EXPECT_EQ(spawner.Pick(0, c.second), c.expected) << static_cast<int>(c.type) << " at " << c.second;
        EXPECT_EQ(spawner.Pick(0.51f, c.second), LevelItem::Nothing) << "above the chance of anything";
    }
}

}  // namespace
}  // namespace kelto
