/*
 * Boots the game on a set date to see which ball template is chosen, loads practice data by path,
 * and looks sprites up in a registry filled by hand. The ball test sets the clock before the boot
 * and the special balls after it.
 */
#include "ballgames/balls/match_settings_manager.h"

#include <gtest/gtest.h>

#include "ballgames/balls/ball_type.h"
#include "core/data/asset_manager.h"
#include "core/data/car_data.h"
#include "engine/assets/assets.h"
#include "engine/platform/clock.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// Turns a null template into the text none, so the puck case, where no ball is given, compares
// like the others.
std::string NameOf(const Template* ball) {
    return ball ? ball->Name() : "none";
}

TEST(MatchSettingsManager, HalloweenBringsTheSeasonalBallsAndOtherwiseTheNormalOne) {
    struct Case {
        const char* date;
        BallType type;
        const char* ball;
    };
    for (const Case c : {Case{"2026-10-29T12:00:00", BallType::Classic, "Balls/Beach"},
                         {"2026-10-29T12:00:00", BallType::SuddenDeath, "Balls/SuddenDeath"},  // no special given
                         {"2026-10-29T12:00:00", BallType::Puck, "none"},
                         {"2026-11-01T12:00:00", BallType::Classic, "Balls/Classic"}}) {
        Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime(c.date)));
        testing::GameBoot boot;
        boot.ToMenu();
        MatchSettingsManager& balls = *MatchSettingsManager::Instance();
        // Beach is the only special here, so on 29 October it replaces Classic, while SuddenDeath
        // keeps its normal ball. On 1 November Classic is itself again.
        balls.Specials = {Assets::FindTemplate("Balls/Beach")};
        EXPECT_EQ(NameOf(balls.GetBallPrefabWithType(c.type)), c.ball) << c.date << " " << static_cast<int>(c.type);
    }
}

TEST(MatchSettingsManager, ThePracticeCarAndArenaAreDataAssets) {
    testing::GameBoot boot;
    const CarData* car = Assets::Load<CarData>("Practice/CarData5");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Id(), 5);
    EXPECT_LT(car->TyreAngularForceRight(), 0);
    const LevelData* level = Assets::Load<LevelData>("Practice/LevelData");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Id(), 51);
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

TEST(AssetManager, SpritesAreFoundByNameAndTheFirstOfTwoWithOneNameStays) {
    SceneObject& holder = SceneObject::Create("Assets");
    auto& assets = holder.Add<AssetManager>();
    Sprite first, second, other;
    first.name = second.name = "ui/coin";
    first.size = {1, 1};
    second.size = {2, 2};
    other.name = "ui/star";
    assets.spriteReferences = {first, second, other};
    // Lookups use the registry built from the list, so this call comes after the list is filled.
    // Of the two coins, the one of size 1 stays.
    assets.BuildRegistry();
    ASSERT_NE(assets.GetSprite("ui/coin", false), nullptr);
    EXPECT_EQ(assets.GetSprite("ui/coin", false)->size.x, 1);
    EXPECT_EQ(assets.GetSprite("ui/star", false)->name, "ui/star");
    // The flag decides what a missing name does: true returns null, false throws.
    EXPECT_EQ(assets.GetSprite("ui/none", true), nullptr);
    EXPECT_THROW(assets.GetSprite("ui/none", false), std::out_of_range);
    World::Clear();
}

}  // namespace
}  // namespace kelto
