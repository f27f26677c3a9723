#pragma once

namespace kelto {

class GameUI;

/// The driver of a car. The car asks it every frame for the drive value and the jump, and every physics step for
/// the drive value again.
class ICarController {
public:
    virtual ~ICarController() = default;
    /// The lowest opponent strength this driver asks for; nothing reads it.
    virtual int GetMinAIDifficulty() = 0;
    /// -1 to 1: below 0 drives the car towards larger x (right), above 0 towards smaller x (left), 0 not at all.
    virtual float GetControl() = 0;
    /// Not 0 while the driver asks to jump. The match UI is handed over for drivers that want it.
    virtual float GetJump(GameUI* ui) = 0;
    /// The car is being destroyed.
    virtual void Destroy() = 0;
    /// Only the super-soccer driver has controls to switch; the others throw.
    virtual bool ControlsOn() const = 0;
    virtual void SetControlsOn(bool on) = 0;
};

}  // namespace kelto
