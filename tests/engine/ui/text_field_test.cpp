/*
 * Drives a text field through a built stage the way a player would, with taps, typed text and key
 * presses, and reads back its value, focus and child objects. Each input goes in as a frame of its
 * own, so every check sees the field after that input was handled. The end-edit listener collects
 * each value in a local vector, which is compared at the very end to show how often an edit was
 * closed.
 */
#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

TEST(TextField, TakesTypedCharactersUpToItsLimitUntilReturnOrATapElsewhere) {
    UiStage stage;
    SceneObject& screen = stage.Build(R"(
Canvas: {}
children:
  Name:
    RectTransform: {sizeDelta: [200, 30]}
    Image: {}
    TextField: {textComponent: Name/Shown, placeholder: Name/Hint, characterLimit: 5}
    children:
      Shown: {RectTransform: {}, Text: {}}
      Hint: {RectTransform: {}, Text: {text: "Your name"}}
)");
    TextField& field = *screen.Find("Name")->Get<TextField>();
    std::vector<std::string> ended;
    field.onEndEdit.Add(&ended, [&ended](const std::string& value) { ended.push_back(value); });
    EXPECT_TRUE(screen.Find("Name/Hint")->ActiveSelf());

    stage.Frame([](Input& in) { in.TypeText("ignored"); });  // not focused: typing goes nowhere
    // The taps elsewhere in these tests put the middle of a centred rectangle at this point. The
    // field is 200 wide, so it reaches from 127 to 327 across, and the later tap at 20 misses it.
    stage.Tap({227, 127.5f});
    EXPECT_TRUE(field.Focused());
    EXPECT_FALSE(screen.Find("Name/Hint")->ActiveSelf());
    stage.Frame([](Input& in) { in.TypeText("Zoë"); });
    // "Zoë" already fills three of the five places, so only "Ka" of "Kart" still fits.
    stage.Frame([](Input& in) { in.TypeText("Kart"); });  // the limit counts characters, not bytes
    EXPECT_EQ(field.Value(), "ZoëKa");
    stage.Frame([](Input& in) { in.PressKey("backspace"); });
    stage.Frame([](Input& in) { in.ReleaseKey("backspace"); });
    EXPECT_EQ(field.Value(), "ZoëK");
    stage.Frame([](Input& in) { in.PressKey("backspace"); });
    stage.Frame([](Input& in) { in.ReleaseKey("backspace"); });
    stage.Frame([](Input& in) { in.PressKey("backspace"); });
    EXPECT_EQ(field.Value(), "Zo");  // the two bytes of ë went as one
    stage.Frame([](Input& in) { in.PressKey("return"); });
    EXPECT_FALSE(field.Focused());
    EXPECT_EQ(screen.Find("Name/Shown")->Get<Text>()->text, "Zo");

    stage.Tap({227, 127.5f});
    stage.Tap({20, 20});  // elsewhere
    EXPECT_FALSE(field.Focused());
    // The second visit typed nothing, yet leaving the field still reports its value once more.
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo", "Zo"}));
}

}  // namespace
}  // namespace kelto
