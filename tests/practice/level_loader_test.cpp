/*
 * Loads one practice level that exists and one that doesn't, checking the clone's name, place and
 * spawn points for the first and a null result with a logged fault for the second.
 */
#include "practice/level_loader.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "practice/level.h"

namespace kelto {
namespace {

TEST(LevelLoader, APracticeLevelComesFromItsNumberedTemplateAtTheOriginAndAMissingOneIsAFault) {
    Assets::SetContentFolder("test-content");
    auto& loader = SceneObject::Create("Practice").Add<LevelLoader>();
    Level* level = loader.LoadLevel(326);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Owner().Name(), "Level326(Clone)");
    EXPECT_EQ(level->Owner().Position(), (Vec3{0, 0, 0}));
    ASSERT_NE(level->P2Goal(), nullptr);
    EXPECT_EQ(level->P2Goal()->Position().x, 200);
    EXPECT_EQ(level->BallSpawnLocation()->Position().y, 120);
    // Checked before the missing level is asked for, so the single fault counted afterwards can
    // only come from that request.
    EXPECT_TRUE(Log::TakeFaults().empty());

    EXPECT_EQ(loader.LoadLevel(1), nullptr);
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace kelto
