#pragma once
#include <memory>

#include "match/car/car_stage.h"

namespace kelto::testing {

/// A computer car of player 2 on an arena of one sport, standing where the test puts it, its opponent asked by
/// hand.
struct OpponentStage : CarStage {
    CarBehavior* car = nullptr;
    std::unique_ptr<ICarController> driver;

    CarBehavior& MakeCar(LevelTheme theme) {
        match.theme = theme;
        car = &Place(5, 2, 100, true);
        Run(0.3f);
        return *car;
    }
    void BodyAt(float x, float angle = 0) {
        car->MoveCarTo({x, car->Body()->Position().y});
        car->Body()->SetRotation(angle);
        car->Body()->SetVelocity({});
    }
    Vec2 Head() const { return car->Helmet()->Position(); }
};

}  // namespace kelto::testing
