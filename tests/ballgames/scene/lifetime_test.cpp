/*
 * Builds objects with a Lifetime from inline content and steps the world in fixed frames of 0.02
 * s, so that one second of life becomes a count of 50 frames. A Ref to the object tells whether it
 * still exists.
 */
#include "ballgames/scene/lifetime.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

constexpr float Frame = 0.02f;

SceneObject& Spark(float seconds) {
    return Assets::Build(
        ContentNode::Parse("Lifetime: {LifetimeAfterEnable: " + std::to_string(seconds) + "}", "spark.yaml"), "Spark");
}

// The limit ends the count for an object that is never removed. A result equal to the limit does
// not prove removal, so the caller checks the Ref as well.
int FramesLived(const Ref<SceneObject>& spark, int limit) {
    int frames = 0;
    while (spark && frames < limit) {
        World::Frame(Frame);
        ++frames;
    }
    return frames;
}

TEST(Lifetime, AnObjectLivesItsTimeOfPlayFromEachActivationAfresh) {
    World::Frame(Frame);
    Ref<SceneObject> spark = Spark(1);
    for (int i = 0; i < 25; ++i) World::Frame(Frame);  // half its life
    spark->SetActive(false);
    for (int i = 0; i < 100; ++i) World::Frame(Frame);  // no time passes for it while hidden
    ASSERT_TRUE(spark);
    spark->SetActive(true);
    const int frames = FramesLived(spark, 200);
    EXPECT_FALSE(spark);
    EXPECT_NEAR(frames, 50, 1);  // a whole second more, not the half left
}

TEST(Lifetime, NoTimeLeftRemovesItInTheFrameItAppears) {
    World::Frame(Frame);
    Ref<SceneObject> spark = Spark(0);
    World::Frame(Frame);
    EXPECT_FALSE(spark);
}

}  // namespace
}  // namespace kelto
