/*
 * Checks that on-screen control pictures follow the input manager's events. A canvas is built from
 * text with pictures for both players; the tests raise the static axis and jump events by hand and
 * read back the sprite each picture shows. No key or touch is involved, so what is tested is the
 * path from event to sprite, including which player's events a picture hears and whether it stops
 * when disabled.
 */
#include "match/input/control_button_images.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "match/input/kelto_input_manager.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

// Jump1 names a child as its image while Jump2 names none and draws on its own object, so both
// ways of finding the image are covered.
constexpr const char* Screen = R"(
Canvas: {}
children:
  Left1:
    Image: {sprite: pad/left_up}
    ControlButtonImage: {controlDirection: Left, player: Player1, upSprite: pad/left_up, downSprite: pad/left_down}
  Right1:
    Image: {sprite: pad/right_up}
    ControlButtonImage: {controlDirection: Right, player: Player1, upSprite: pad/right_up, downSprite: pad/right_down}
  Right2:
    Image: {sprite: pad/right_up}
    ControlButtonImage: {controlDirection: Right, player: Player2, upSprite: pad/right_up, downSprite: pad/right_down}
  Jump1:
    JumpButtonImage: {player: Player1, upSprite: pad/jump_up, downSprite: pad/jump_down, image: Jump1/Picture}
    children:
      Picture:
        Image: {sprite: pad/jump_up}
  Jump2:
    Image: {sprite: pad/jump_up}
    JumpButtonImage: {player: Player2, upSprite: pad/jump_up, downSprite: pad/jump_down}
)";

struct Stage {
    UiStage ui;
    // The initialiser calls ui.Build, so ui has to stay declared above this member.
    SceneObject* screen = &ui.Build(Screen);
    // The destructor's body runs before ui is destroyed, so the scene goes first. The events are
    // static and outlast the stage, which makes removing their listeners matter for the next test.
    ~Stage() { World::Clear(); }
    const std::string& Sprite(const char* path) const { return screen->Find(path)->Get<UiImage>()->sprite; }
};

TEST(ControlButtonImage, EachSideLightsOnlyPastATenthOfItsOwnPlayersAxis) {
    Stage stage;
    // Player 1 has two pictures and player 2 one, so the third row can show that player 2's axis
    // at 1 lights Right2 alone, while player 1's 0.1 lights nothing.
    struct Case {
        float p1, p2;
        const char *left1, *right1, *right2;
    } cases[] = {
        {-1, 0, "pad/left_down", "pad/right_up", "pad/right_up"},
        {-0.1f, 0, "pad/left_up", "pad/right_up", "pad/right_up"},
        {0.1f, 1, "pad/left_up", "pad/right_up", "pad/right_down"},
        {0.5f, 0, "pad/left_up", "pad/right_down", "pad/right_up"},
        {0, 0, "pad/left_up", "pad/right_up", "pad/right_up"},
    };
    // One stage serves every row, so a picture lit by one row must also go back up in a later one.
    for (const Case& c : cases) {
        KeltoInputManager::OnP1Horizontal.Raise(c.p1);
        KeltoInputManager::OnP2Horizontal.Raise(c.p2);
        EXPECT_EQ(stage.Sprite("Left1"), c.left1) << c.p1;
        EXPECT_EQ(stage.Sprite("Right1"), c.right1) << c.p1;
        EXPECT_EQ(stage.Sprite("Right2"), c.right2) << c.p2;
    }
}

TEST(ControlButtonImage, ADisabledPictureStopsFollowingAndAReEnabledOneListensOnce) {
    Stage stage;
    auto& right = *stage.screen->Find("Right1")->Get<ControlButtonImage>();
    // The count is taken while everything is enabled, so it includes the left picture's listener
    // as well.
    const int listeners = KeltoInputManager::OnP1Horizontal.Count();
    right.SetEnabled(false);
    KeltoInputManager::OnP1Horizontal.Raise(1);
    EXPECT_EQ(stage.Sprite("Right1"), "pad/right_up");
    // Going on, off and on again must end at the starting count; a listener left behind by either
    // change would raise it.
    right.SetEnabled(true);
    right.SetEnabled(false);
    right.SetEnabled(true);
    EXPECT_EQ(KeltoInputManager::OnP1Horizontal.Count(), listeners);
    KeltoInputManager::OnP1Horizontal.Raise(1);
    EXPECT_EQ(stage.Sprite("Right1"), "pad/right_down");
}

TEST(JumpButtonImage, ThePressedPictureLastsFromTheJumpsPressToItsRelease) {
    Stage stage;
    KeltoInputManager::OnP1JumpButtonDown.Raise();
    EXPECT_EQ(stage.Sprite("Jump1/Picture"), "pad/jump_down") << "the image it names, not its own";
    EXPECT_EQ(stage.Sprite("Jump2"), "pad/jump_up") << "player 2's button ignores player 1";
    KeltoInputManager::OnP2JumpButtonDown.Raise();
    KeltoInputManager::OnP1JumpButtonUp.Raise();
    EXPECT_EQ(stage.Sprite("Jump1/Picture"), "pad/jump_up");
    EXPECT_EQ(stage.Sprite("Jump2"), "pad/jump_down");
    stage.screen->Find("Jump2")->Get<JumpButtonImage>()->SetEnabled(false);
    // Disabled while pressed, the picture misses the release and keeps showing the pressed sprite.
    KeltoInputManager::OnP2JumpButtonUp.Raise();
    EXPECT_EQ(stage.Sprite("Jump2"), "pad/jump_down");
}

}  // namespace
}  // namespace kelto
