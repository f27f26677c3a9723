/*
 * Builds single toggles from small YAML snippets, without a settings screen around them, and
 * presses them. The settings toggle keeps its state in the player settings and passes it on to the
 * sound, its sprite and its label, while the on/off toggle only changes whether its button can be
 * pressed.
 */
#include "menus/settings/toggle_buttons.h"

#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "core/game/player_settings.h"
#include "engine/assets/content_node.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;

SceneObject& Build(std::string_view yaml) {
    return Assets::Build(ContentNode::Parse(yaml, "toggle.yaml"), "Toggle");
}

TEST(SettingsToggleButton, AMissingKeyReadsOnAndATapNegatesTheSettingAndTheSound) {
    MenuBoot menus;
    // The key has to go before the toggle is built, so that it starts from a missing value and not
    // from one left by the start of the menus.
    PlayerSettings().DeleteKey("SoundFXEnabled");
    SceneObject& toggle = Build(R"(
RectTransform: {}
Image: {}
Button: {}
SettingsToggleButton: {_settingsToggleButtonType: SoundFX, _toggledSprite: ui/toggle_on,
                       _untoggledSprite: ui/toggle_off, _toggledLabelColor: "#ffffff", _untoggledLabelColor: "#808080"}
children:
  Label: {RectTransform: {}, Text: {}}
)");
    menus.Frames(2);
    auto* button = toggle.Get<SettingsToggleButton>();
    EXPECT_TRUE(button->IsToggled());
    EXPECT_EQ(toggle.Get<UiImage>()->sprite, "ui/toggle_on");
    // Stores an explicit 1, so the press has a known number to negate: 1 becomes -1, and the next
    // press makes it 1 again.
    PlayerSettings().SetInt("SoundFXEnabled", 1);
    toggle.Get<Button>()->Press();
    EXPECT_FALSE(button->IsToggled());
    EXPECT_EQ(PlayerSettings().GetInt("SoundFXEnabled"), -1);
    EXPECT_TRUE(AudioManager::Instance()->FXMuted());
    EXPECT_EQ(toggle.Get<UiImage>()->sprite, "ui/toggle_off");
    // The grey #808080 is 128 of 255, about 0.502, hence the tolerance of 0.01 around 0.5.
    EXPECT_NEAR(toggle.Find("Label")->Get<Text>()->color.r, 0.5f, 0.01f);
    toggle.Get<Button>()->Press();
    EXPECT_EQ(PlayerSettings().GetInt("SoundFXEnabled"), 1);
    EXPECT_FALSE(AudioManager::Instance()->FXMuted());
}

TEST(OnOffToggle, EachClickFlipsWhetherItsButtonCanBePressed) {
    MenuBoot menus;
    SceneObject& object = Build("RectTransform: {}\nImage: {}\nButton: {}\nOnOffToggle: {}\n");
    auto* toggle = object.Get<OnOffToggle>();
    // Calls the handler directly and not through Press, since the first click leaves the button
    // unable to be pressed.
    toggle->OnClickToggle();
    EXPECT_FALSE(object.Get<Button>()->interactable);
    toggle->OnClickToggle();
    EXPECT_TRUE(object.Get<Button>()->interactable);
}

}  // namespace
}  // namespace kelto
