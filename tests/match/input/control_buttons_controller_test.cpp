/*
 * Presses on-screen buttons by calling their handlers and reads the result from the virtual input.
 * The pad turns left and right into one axis of -1, 0 or 1, and the action button drives a named
 * button. Axis and button names come from each component's player or type, so two sets can share
 * one virtual input.
 */
#include "match/input/control_buttons_controller.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "match/input/action_button.h"
#include "match/input/virtual_controls.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

constexpr const char* Screen = R"(
Canvas: {}
children:
  Controls1:
    ControlButtonsController: {inputSettings: Input/InputSettings, player: Player1}
    ActionButton: {inputSettings: Input/InputSettings, actionButtonType: P1Jump}
  Controls2:
    ControlButtonsController: {inputSettings: Input/InputSettings, player: Player2}
    ActionButton: {inputSettings: Input/InputSettings, actionButtonType: P2Jump}
)";

struct Stage {
    UiStage ui;
    // Built on the input that ui owns, so ui must be declared first.
    VirtualInput controls{ui.input};
    SceneObject* screen = nullptr;
    Stage() {
        // The controls are made current before the screen is built, so its components find them
        // from the start.
        UseVirtualControls(&controls);
        screen = &ui.Build(Screen);
    }
    // The shared pointer is cleared while controls still exists; members are destroyed after this
    // body.
    ~Stage() { UseVirtualControls(nullptr); }
    ControlButtonsController& Pad(const char* name) { return *screen->Find(name)->Get<ControlButtonsController>(); }
};

TEST(ControlButtonsController, TheLaterOfTwoHeldSidesWinsAndLettingGoOfBothCentresTheAxis) {
    Stage stage;
    auto& pad = stage.Pad("Controls1");
    pad.OnLeftControlButtonDown();
    EXPECT_EQ(stage.controls.GetAxisRaw("P1HorizontalAxis"), -1);
    pad.OnRightControlButtonDown();
    EXPECT_EQ(stage.controls.GetAxisRaw("P1HorizontalAxis"), 1);
    // Releasing the side that no longer steers must not centre the axis.
    pad.OnLeftControlButtonUp();
    EXPECT_EQ(stage.controls.GetAxisRaw("P1HorizontalAxis"), 1) << "right is still held";
    // Right is still held, so this repeats the contest the other way round: left is now the later
    // one, and letting go of right leaves -1.
    pad.OnLeftControlButtonDown();
    pad.OnRightControlButtonUp();
    EXPECT_EQ(stage.controls.GetAxisRaw("P1HorizontalAxis"), -1);
    pad.OnLeftControlButtonUp();
    EXPECT_EQ(stage.controls.GetAxisRaw("P1HorizontalAxis"), 0);
}

TEST(ControlButtonsController, EachPlayersControlsDriveTheirOwnNames) {
    Stage stage;
    stage.Pad("Controls2").OnRightControlButtonDown();
    stage.screen->Find("Controls2")->Get<ActionButton>()->OnActionButtonDown();
    // A frame runs between each press or release and the button check, whereas the test above
    // reads the axis directly after each call.
    stage.ui.Frame();
    EXPECT_EQ(stage.controls.GetAxisRaw("P2HorizontalAxis"), 1);
    EXPECT_TRUE(stage.controls.GetButton("P2JumpButton"));
    // Player 1's axis may be missing or at rest; either shows that player 2's press did not reach
    // it.
    EXPECT_FALSE(stage.controls.HasAxis("P1HorizontalAxis") && stage.controls.GetAxisRaw("P1HorizontalAxis") != 0);
    stage.screen->Find("Controls2")->Get<ActionButton>()->OnActionButtonUp();
    stage.ui.Frame();
    EXPECT_FALSE(stage.controls.GetButton("P2JumpButton"));
}

}  // namespace
}  // namespace kelto
