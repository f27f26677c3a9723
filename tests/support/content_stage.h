#pragma once
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/world.h"

namespace kelto::testing {

/// The game's content and physics settings for objects built in a test; the world is cleared after each test, which
/// fails if anything logged a fault.
struct ContentStage : ::testing::Test {
    void SetUp() override {
        Assets::SetContentFolder("content");
        Assets::Load<PhysicsSettings2D>("Physics")->Apply();
    }
    void TearDown() override {
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
};

}  // namespace kelto::testing
