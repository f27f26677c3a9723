#include "match/opponents/ai_motor_sports_controller.h"

#include <cmath>

namespace kelto {

namespace {
constexpr float RampSpeed = 150;  // units/s along x
}  // namespace

AIMotorSportsController::AIMotorSportsController(CarBehavior& car, const std::vector<CarBehavior*>& cars,
                                                 LevelTheme theme)
    : AIOpponent(car, cars, theme) {}

float AIMotorSportsController::Decide() {
    AdvancePwm();
    float r = BodyRotation();
    while (r > 360) r -= 360;
    while (r < 0) r += 360;
    const float vx = BodySpeedX();
    // Nose down off the lip of a ramp, going fast: take off.
    if (r > 300 && r < 330 && vx > RampSpeed) {
        tryToJump = false;
        RequestJump();
    }
    if (!Grounded() && (((r < 60 || r > 320) && std::abs(vx) > RampSpeed) || (r > 40 && r <= 180))) return 1;
    return -1;
}

}  // namespace kelto
