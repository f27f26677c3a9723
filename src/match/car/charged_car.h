#pragma once

namespace kelto {

/// A car that charges its jumps and shots (the super-soccer car): the overlay's charge bars follow it, and the
/// special rounds raise its refill and its shot.
class ChargedCar {
public:
    virtual ~ChargedCar() = default;
    /// Binds the charge bars of its player on the overlays loaded to it.
    virtual void ShowChargesOnBars() = 0;
    virtual float JumpChargeBonus() const = 0;
    virtual void SetJumpChargeBonus(float perSecond) = 0;
    virtual void SetShootPowerBonus(float perFrame) = 0;
};

}  // namespace kelto
