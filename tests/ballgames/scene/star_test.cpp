#include "ballgames/scene/star.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

TEST(Star, ShowsTheSpriteAskedForAndReplaysItsTweenOnEveryCall) {
    Assets::SetContentFolder("test-content");
    World::Frame(Frame);
    SceneObject& star = Assets::Build(ContentNode::Parse(R"(Image: {sprite: ui/star_empty}
Star: {_inactiveStarSprite: ui/star_empty, _activeStarSprite: ui/star, _scoreAnimation: Test/Tweens/Grow}
)",
                                                         "star.yaml"),
                                      "Star");
    auto* image = star.Get<UiImage>();
    auto* lit = star.Get<Star>();
    lit->EnableStar(true);
    EXPECT_EQ(image->sprite, "ui/star");
    for (int i = 0; i < 10; ++i) World::Frame(Frame);
    EXPECT_EQ(star.LocalScale(), Vec3(1, 2, 1));  // the tween played to its end

    // The same value again: the sprite stays, the tween starts over from its first key.
    lit->EnableStar(true);
    EXPECT_EQ(image->sprite, "ui/star");
    EXPECT_LT(star.LocalScale().y, 1);
    lit->EnableStar(false);
    EXPECT_EQ(image->sprite, "ui/star_empty");
}

}  // namespace
}  // namespace kelto
