#pragma once
#include "../../match/car/car_stage.h"
#include "ballgames/supersoccer/secret_soccer_car_behaviour.h"
#include "core/game/match_settings.h"
#include "match/scene/match_state.h"

namespace kelto::testing {

/// The car stage in a super-soccer match: super-soccer cars built as the match builds them, and balls.
struct SuperSoccerStage : CarStage {
    void SetUp() override {
        CarStage::SetUp();
        match.gameMode = GameMode::SecretSoccer;
        MatchSettings::Current() = {};
        MatchSettings::Current().gameMode = GameMode::SecretSoccer;
    }
    void TearDown() override {
        MatchSettings::Current() = {};
        CarStage::TearDown();
    }
    SecretSoccerCarBehaviour& PlaceSuper(int player, float x, bool ai = false) {
        CarBehavior* built = AssembleCar("SecretSoccerCars/Car5", "SecretSoccerCarsActual/Car5", {x, FloorY + 20, 0});
        auto* car = dynamic_cast<SecretSoccerCarBehaviour*>(built);
        EXPECT_NE(car, nullptr);
        car->Init();
        car->InitCar(player, 1, ai);
        if (!ai) car->SetController(std::make_unique<HumanController>(player, false, &controls));
        match.cars.push_back(car);
        MatchView::CarAdded().Raise(*car);
        return *car;
    }
    /// A match ball at rest at the point, with no gravity so that it stays there.
    SceneObject& Ball(Vec2 at) {
        SceneObject& ball = *Assets::Instantiate("Balls/SuperSoccer", {at.x, at.y, 0});
        ball.Get<Rigidbody2D>()->SetGravityScale(0);
        return ball;
    }
};

}  // namespace kelto::testing
