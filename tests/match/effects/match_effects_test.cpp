/*
 * Checks how effects pick their side's colour: by swapping the side word in a sprite's name, and
 * by reacting to a goal. The stars listen to a static scoring event, so the test raises it
 * directly and no match is needed.
 */
#include "match/effects/frame_animations.h"
#include "match/effects/particle_effects.h"
#include "match/effects/victory_stars.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/world.h"
#include "match/scene/base_scene.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

TEST(SideTwinName, SwapsTheSideWordAndKeepsANameWithoutIt) {
    // The flag names the wanted side and does not toggle: a red name asked for red stays red, and
    // a name with no side word comes back unchanged.
    for (auto [name, toRed, twin] : {std::tuple{"arena/goal_lights_blue_1", true, "arena/goal_lights_red_1"},
                                     {"arena/goal_lights_red_1", false, "arena/goal_lights_blue_1"},
                                     {"arena/goal_lights_red_1", true, "arena/goal_lights_red_1"},
                                     {"ui/star", true, "ui/star"}})
        EXPECT_EQ(SideTwinName(name, toRed), twin) << name;
}

TEST(VictoryStars, BurstOnlyForTheWinningGoalAndInTheWinnersColour) {
    testing::GameBoot boot;
    SceneObject* stars = Assets::Instantiate("Effects/VictoryStars");
    ASSERT_NE(stars, nullptr);
    World::Frame(testing::GameBoot::Frame);
    auto& particles = *stars->Get<ParticleSystem>();
    // Only the last argument differs in kind here: false keeps the stars still even though a
    // player has scored.
    BaseScene::PlayerScored.Raise(2, 1, false);
    EXPECT_FALSE(particles.IsPlaying()) << "a goal that does not win";
    BaseScene::PlayerScored.Raise(2, 3, true);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_EQ(particles.sprite.name, "arena/victory_star_red");
    // The particles may still be playing from the previous goal, so the sprite is what shows that
    // this one took effect.
    BaseScene::PlayerScored.Raise(1, 3, true);
    EXPECT_EQ(particles.sprite.name, "arena/victory_star_blue");
    EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace kelto
