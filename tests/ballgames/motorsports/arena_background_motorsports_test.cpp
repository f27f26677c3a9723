/*
 * Checks the race-day backdrop in numbers: the stand tiles a track width yields, the wind's
 * strength and the step of the foreground clouds for a camera move. The layout test makes a new
 * backdrop for each width, while the cloud test keeps one and resets its remembered positions. A
 * fault logged during a test fails it in TearDown.
 */
#include "ballgames/motorsports/arena_background_motorsports.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

/// The race-day backdrop as the match loads it.
struct Backdrop : ::testing::Test {
    ArenaBackgroundMotorsports* backdrop = nullptr;
    void SetUp() override {
        Assets::SetContentFolder("content");
        SceneObject* made = Assets::Instantiate("Scene/ArenaBackgroundMotorsports");
        ASSERT_NE(made, nullptr);
        backdrop = made->Get<ArenaBackgroundMotorsports>();
        ASSERT_NE(backdrop, nullptr);
    }
    void TearDown() override {
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
    int Tiles() const {
        int n = 0;
        // Adds the bool as 0 or 1; the bracket in the prefix keeps "AudienceEnd" out of the count.
        for (const SceneObject* child : backdrop->Owner().Children()) n += child->Name().starts_with("Audience(");
        return n;
    }
};

TEST_F(Backdrop, TheStandsAreLaidAlongTheTrack) {
    struct Case {
        float width;
        int copies;
        float endX;
    };
    // In the backdrop's own units, half the track's: copies 56 apart until they reach half the width less 50.
    for (Case c : {Case{100, 0, 80}, {1000, 9, 530}, {4000, 35, 2030}}) {
        // Points `backdrop` at a new instance, so that no width is laid over the tiles of the one
        // before.
        SetUp();
        backdrop->SetBackgroundWidth(c.width);
        // For 4000 the half is 2000, and 1950 / 56 is 34.8, so 35 copies are needed; the end
        // stands 30 past the half, at 2030.
        EXPECT_EQ(Tiles(), c.copies) << "track " << c.width;
        EXPECT_FLOAT_EQ(backdrop->Owner().Find("AudienceEnd")->LocalPosition().x, c.endX) << "track " << c.width;
        const SceneObject& sky = *backdrop->Owner().Find("Sky");
        EXPECT_FLOAT_EQ(sky.LocalScale().x, c.width / 2 + 2000);
        EXPECT_FLOAT_EQ(sky.LocalPosition().x, c.width / 4);
        World::Clear();
    }
}

TEST_F(Backdrop, TheWindBlowsUpToAUnitAndAFifthAFrame) {
    EXPECT_FLOAT_EQ(ArenaBackgroundMotorsports::WindStrength(0, 0), 0);
    EXPECT_FLOAT_EQ(ArenaBackgroundMotorsports::WindStrength(5, 0), 0.1f);
    // The values fit 0.02 per unit of the first argument and 0.1 per unit of the second: 0.2 + 1 =
    // 1.2.
    EXPECT_FLOAT_EQ(ArenaBackgroundMotorsports::WindStrength(10, 10), 1.2f);
}

TEST_F(Backdrop, TheForegroundCloudsMoveAgainstTheCameraAndStayNearIt) {
    struct Case {
        float cameraX, cameraY, layerX;
        float x, y;
        const char* why;
    };
    // The layer last stood at (0, 0) with the camera at (0, 0).
    for (Case c : {Case{-8, 0, 0, 10, 0, "1.25 times the camera's move, the other way"},
                   {0, -50, 0, 0, -10, "a fifth of the camera's fall"},
                   {0, 1000, 0, 0, 60, "never more than 60 above where it began, however high the camera"},
                   {400, 0, 0, 400, 0, "far behind the camera and far from it: it jumps to the camera"},
                   {320, 0, 0, -99, 0, "far behind, but near the last place: 301 towards the camera"}}) {
        backdrop->RememberClouds(0, 0, 0, 0, 0);
        const auto step = backdrop->StepClouds(c.cameraX, c.cameraY, c.layerX, 0);
        // For a camera at 320 the counter-move is 320 * 1.25 = 400 to the left, and 301 back
        // towards the camera leaves -99.
        EXPECT_NEAR(step.x, c.x, 1e-3) << c.why;
        EXPECT_NEAR(step.y, c.y, 1e-3) << c.why;
    }
}

}  // namespace
}  // namespace kelto
