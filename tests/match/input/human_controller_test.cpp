/*
 * Feeds axis and button values into a HumanController through a VirtualInput and checks the drive
 * and jump it reports. The fixture registers the controls on a fresh Input for each test, and the
 * controller then reads them directly, with no car or scene. Pushing an axis right gives -1 and
 * left gives +1, so the signs of axis and drive are opposite.
 */
#include "match/input/human_controller.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"

namespace kelto {
namespace {

struct Controls : ::testing::Test {
    Input input;
    VirtualInput controls{input};
    void SetUp() override {
        for (const char* axis : {"HorizontalP1", "VerticalP1", "HorizontalP2", "VerticalP2"}) controls.RegisterAxis(axis);
        for (const char* button : {"L1L2P1", "R1R2P1", "L1L2P2", "R1R2P2"}) controls.RegisterButton(button);
    }
};

TEST_F(Controls, TheRightHandControlDrivesRightForBothPlayersAndTheShouldersWin) {
    struct Case {
        int player;
        float axis;
        std::vector<const char*> held;
        float drive;
    };
    // Held shoulders beat the axis: axis 1 with L1L2P1 gives 1, not -1, and L1L2 wins when both
    // are held. Player 2 ignores player 1's button, and player 3 reads 0 although the P1 axis is
    // set.
    for (const auto& c : {Case{1, 1, {}, -1}, Case{2, 1, {}, -1}, Case{1, -1, {}, 1}, Case{1, 1, {"L1L2P1"}, 1},
                          Case{1, -1, {"R1R2P1"}, -1}, Case{1, 0, {"L1L2P1", "R1R2P1"}, 1},
                          Case{2, 0, {"R1R2P1"}, 0}, Case{3, 1, {}, 0}}) {
        const std::string p = c.player == 2 ? "P2" : "P1";
        controls.SetAxis("Horizontal" + p, c.axis);
        for (const char* button : c.held) controls.PressButton(button);
        HumanController driver(c.player, false, &controls);
        EXPECT_EQ(driver.GetControl(), c.drive) << "player " << c.player << " axis " << c.axis;
        // The rows share one VirtualInput, so what a row held or set is put back before the next.
        for (const char* button : c.held) controls.ReleaseButton(button);
        controls.SetAxis("Horizontal" + p, 0);
    }
}

TEST_F(Controls, InAOnePlayerMatchTheArrowsDrivePlayerOneToo) {
    HumanController alone(1, true, &controls), shared(1, false, &controls), second(2, true, &controls);
    controls.SetAxis("HorizontalP2", 1);
    controls.SetAxis("VerticalP2", 1);
    EXPECT_EQ(alone.GetControl(), -1);
    EXPECT_NE(alone.GetJump(nullptr), 0);
    EXPECT_EQ(shared.GetControl(), 0) << "two players keep their own controls";
    EXPECT_EQ(shared.GetJump(nullptr), 0);
    EXPECT_EQ(second.GetControl(), -1);
    controls.SetAxis("HorizontalP1", -1);
    EXPECT_EQ(alone.GetControl(), 1) << "its own controls come first";
    EXPECT_THROW(alone.ControlsOn(), std::logic_error);
}

}  // namespace
}  // namespace kelto
