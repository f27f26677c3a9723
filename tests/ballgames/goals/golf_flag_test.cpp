#include <gtest/gtest.h>

#include "ballgames/goals/golf_flag.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

/// A golf hole of the game's content on its own, its pole swaying as the template says or held still.
struct Flag : ::testing::Test {
    SceneObject* hole = nullptr;
    SceneObject* pole = nullptr;

    void Make(const char* templateName) {
        Assets::SetContentFolder("content");
        Assets::Load<PhysicsSettings2D>("Physics")->Apply();
        hole = Assets::Instantiate(templateName, Vec3{0, 0, 0});
        ASSERT_TRUE(hole);
        pole = hole->Find("Pole");
        ASSERT_TRUE(pole && pole->Get<GolfFlag>());
    }
    void TearDown() override {
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Frame(1.f / 60);
    }
};

TEST_F(Flag, WithoutAPoleToTipItNeverMoves) {
    Make("Arena/GolfHoleBlue");
    const Vec3 start = pole->LocalPosition();
    pole->SetLocalAngle(90);
    Frames(120);
    EXPECT_EQ(pole->LocalPosition(), start);
}

TEST_F(Flag, TippedItSinksToTheLowPointAndUprightItReturnsAndBobsByATenth) {
    Make("Arena/GolfHoleSpinningBlue");
    const Vec3 start = pole->LocalPosition();  // its own sway is pinned by hand below
    for (int i = 0; i < 120; ++i) {
        pole->SetLocalAngle(40);  // inside the lean that counts as tipped (25 to 320 degrees)
        Frames(1);
    }
    EXPECT_NEAR(pole->LocalPosition().y, start.y - 12, 0.01f) << "the template sinks it 12";
    EXPECT_NEAR(pole->LocalPosition().x, start.x, 0.01f);
    for (int i = 0; i < 120; ++i) {
        pole->SetLocalAngle(0);
        Frames(1);
    }
    EXPECT_NEAR(pole->LocalPosition().y, start.y - 1.2f, 0.01f) << "upright it rests a tenth of the way down";
    EXPECT_EQ(pole->LocalPosition().z, start.z);
}

}  // namespace
}  // namespace kelto
