#pragma once
#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "match/input/car_controller.h"

namespace kelto {
class CarBehavior;
}

namespace kelto::drive {

/// The test driver of player 1 when the computer plays both sides: the football opponent's rule, played on the
/// arena mirrored in x, so the car on the left defends the blue goal as the opponent defends the red one. It looks at
/// the world through the mirror (positions and tilt flipped) and flips its drive value back.
class MirroredFootballDriver final : public ICarController {
public:
    explicit MirroredFootballDriver(CarBehavior& car);

    int GetMinAIDifficulty() override { return 1; }
    float GetControl() override;
    float GetJump(GameUI* ui) override;
    void Destroy() override {}
    bool ControlsOn() const override { return true; }
    void SetControlsOn(bool) override {}

    /// From now on, every computer-driven player 1 of a match gets this driver.
    static void DriveComputerPlayerOne();

private:
    /// The mirrored rule: +1 rolls towards smaller mirrored x.
    float MirroredControl();
    Vec2 Head() const;   // mirrored
    float Tilt() const;  // mirrored, degrees
    Vec2 Target(Vec2 head) const;
    void Sample(Vec2 head);

    Ref<CarBehavior> _car;
    bool _jump = false;
    bool _reverse = false;  // backing out of a jam
    int _samples = 80;
    Vec2 _lastHead, _moved;
    float _takeDown = 0;  // seconds tilted past the flipping angle
    float _takeDownDirection = 0;
};

}  // namespace kelto::drive
