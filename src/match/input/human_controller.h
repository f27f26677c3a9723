#pragma once
#include "match/input/car_controller.h"

namespace kelto {

class VirtualInput;

/// A player on this device: the match UI's on-screen controls, the keys and a pad, through the named axes
/// "HorizontalP1"/"VerticalP1" (player 2: "HorizontalP2"/"VerticalP2") and the shoulder buttons "L1L2P1" and
/// "R1R2P1" ("L1L2P2", "R1R2P2").
class HumanController final : public ICarController {
public:
    /// `alsoSecondControls`: player 1 of a one-player match answers player 2's controls too (the arrow keys).
    /// `controls` defaults to the match's virtual controls.
    explicit HumanController(int player, bool alsoSecondControls = false, const VirtualInput* controls = nullptr);

    int GetMinAIDifficulty() override { return 0; }
    float GetControl() override;
    float GetJump(GameUI* ui) override;
    void Destroy() override {}
    bool ControlsOn() const override;
    void SetControlsOn(bool on) override;

private:
    /// One set of controls: +1 for the left shoulder, -1 for the right, else the axis turned round, so that the
    /// right-hand control (a positive axis) drives to the right for both players.
    float ControlOf(int player) const;
    float JumpOf(int player) const;
    const VirtualInput* Controls() const;

    int _player;
    bool _alsoSecondControls;
    const VirtualInput* _controls;
};

}  // namespace kelto
