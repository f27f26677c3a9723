/*
 * Asks the game for car thumbnails and checks how the request shapes the model that comes back:
 * mirrored for the red side, tinted when darkened, and moved to the caller's layer and drawing
 * order. Each test boots to the menu first, as the running game manager makes the models.
 */
#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "core/game/thumbnail_request.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "match/car/car_skin_anchors.h"
#include "match/car/reads_unmirrored.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// Compared with the sprites' tint for exact equality, so it has to match the darkening colour to
// the last bit; 0.25 has an exact float value.
const Color Grey{0.25f, 0.25f, 0.25f, 1};

// Searches the whole tree under each part of the group, so sprites on nested objects are compared
// too.
std::vector<SpriteRenderer*> SpritesOf(const CarSkinAnchors& anchors, SkinGroups group) {
    std::vector<SpriteRenderer*> sprites;
    for (SceneObject* part : anchors.PartsOf(group))
        for (auto* s : GameManager::GetAllComponentRecursively<SpriteRenderer>(*part)) sprites.push_back(s);
    return sprites;
}

TEST(Thumbnails, TheRedSideIsMirroredAndBothAreDressed) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    SceneObject* blue = game.GetThumbnail({.id = 5, .blue = true});
    SceneObject* red = game.GetThumbnail({.id = 5, .blue = false});
    ASSERT_TRUE(blue && red);
    const SceneObject* blueHead = blue->Find("Head");
    const SceneObject* redHead = red->Find("Head");
    ASSERT_TRUE(blueHead && redHead);
    // Mirroring turns the sign of the head's own x position and x scale: a blue head at x = 2
    // would have its red twin at -2.
    EXPECT_FLOAT_EQ(redHead->LocalPosition().x, -blueHead->LocalPosition().x);
    EXPECT_FLOAT_EQ(redHead->LocalScale().x, -1);
    EXPECT_FALSE(GameManager::GetAllComponentRecursively<SpriteRenderer>(*red).empty());
}

TEST(Thumbnails, ARedPortraitsRaceNumberCanBeTurnedBackBeforeItsFirstFrame) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    SceneObject* red = game.GetThumbnail({.id = 5, .blue = false});
    ASSERT_NE(red, nullptr);
    // The picker copies a dressed model into pictures at once, before the number's own frame would turn it.
    const auto numbers = red->GetAllInChildren<ReadsUnmirrored>(true);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_LT(numbers[0]->Owner().LossyScale().x, 0) << "mirrored with the car, as dressed";
    // Only the number itself is turned. Its negative scale times the body's negative scale is
    // positive, so it reads rightly while its parent stays mirrored.
    numbers[0]->Straighten();
    EXPECT_GT(numbers[0]->Owner().LossyScale().x, 0) << "the 7 would read backwards";
    EXPECT_LT(numbers[0]->Owner().Parent()->LossyScale().x, 0) << "the body still faces the red side's way";
}

TEST(Thumbnails, ShowingAnUpgradeGreysTheOtherGroupsAndEverySpriteGoesToTheCallersLayer) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    SceneObject* model = game.GetThumbnail(
        {.id = 5, .giveTheseUpgrades = std::vector{SkinGroups::Car}, .darken = true, .sortingOrder = 5});
    ASSERT_NE(model, nullptr);
    const auto& anchors = *model->Get<CarSkinAnchors>();
    // An empty list would let the loop below pass without checking a sprite.
    ASSERT_FALSE(SpritesOf(anchors, SkinGroups::Car).empty());
    for (auto* sprite : SpritesOf(anchors, SkinGroups::Car)) EXPECT_NE(sprite->color, Grey);
    ASSERT_FALSE(SpritesOf(anchors, SkinGroups::Helmet).empty());
    for (auto* sprite : SpritesOf(anchors, SkinGroups::Helmet)) EXPECT_EQ(sprite->color, Grey);
    for (auto* sprite : GameManager::GetAllComponentRecursively<SpriteRenderer>(*model))
        EXPECT_EQ(sprite->Owner().Layer(), Layers::FromName("UI"));

    // The caller's order is added to each sprite's own.
    SceneObject* plain = game.GetThumbnail({.id = 5});
    const auto own = GameManager::GetAllComponentRecursively<SpriteRenderer>(*plain);
    const auto moved = GameManager::GetAllComponentRecursively<SpriteRenderer>(*model);
    // Both models come from id 5, so their sprites pair up by index; the sizes have to agree
    // before one index is used for both.
    ASSERT_EQ(own.size(), moved.size());
    for (size_t i = 0; i < own.size(); ++i) EXPECT_EQ(moved[i]->sortingOrder, own[i]->sortingOrder + 5);

    // With darken set and no upgrades given, no group is spared.
    SceneObject* locked = game.GetThumbnail({.id = 5, .darken = true});
    for (auto* sprite : GameManager::GetAllComponentRecursively<SpriteRenderer>(*locked))
        EXPECT_EQ(sprite->color, Grey);
}

}  // namespace
}  // namespace kelto
