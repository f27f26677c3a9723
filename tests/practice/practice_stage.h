#pragma once
#include <gtest/gtest.h>

#include "characters/skins/skin_manager.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/time/update_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "practice/car.h"
#include "practice/practice_scene_manager.h"
#include "practice/super_soccer_car_data.h"
#include "support/floor_stage.h"

namespace kelto::testing {

/// The game's content and physics, a flat floor at y -100, the event bus, the frame's update hub and the skins;
/// the practice car built from its template.
struct PracticeStage : ::testing::Test {
    void SetUp() override {
        BuildFloorStage();
        SceneObject::Create("Updates").Add<UpdateManager>();
        SceneObject::Create("SkinManager").Add<SkinManager>().LoadAllSkins();
        PracticeSceneManager::ClearActiveLists();
    }
    void TearDown() override {
        PracticeSceneManager::ClearActiveLists();
        Time::SetScale(1);
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }

    /// The practice car with its body at x on the floor (or at y, turned), set up as the scene sets it up.
    Car& PlaceCar(float x, float y = FloorY + 13, float angle = 0) {
        SceneObject* root = Assets::Instantiate("NewCars/formula_1", {x, y, 0});
        root->SetAngle(angle);
        Car* car = root->GetInChildren<Car>(true);
        EXPECT_NE(car, nullptr);
        car->Init();
        return *car;
    }
    /// A practice ball at rest at the point, in play, with no gravity so that it stays there.
    Rigidbody2D& PlaceBall(Vec2 at, bool inPlay = true) {
        SceneObject* ball = Assets::Instantiate("Practice/Ball", {at.x, at.y, 0});
        auto* body = ball->Get<Rigidbody2D>();
        body->SetGravityScale(0);
        if (inPlay) PracticeSceneManager::AddActiveBall(*body);
        return *body;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) World::Frame(Step);
    }
};

}  // namespace kelto::testing
