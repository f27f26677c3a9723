/*
 * Fills a panel while it is inactive, enables it and presses its button, once without a callback
 * and once with one. Init comes before the enabling, and the texts and the click listener are
 * checked right after it. Disabling then removes the listener and forgets the callback, so a
 * second enabling has nothing to call.
 */
#include "ui/buttons/slider_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

constexpr const char* Screen = R"(
Canvas: {}
children:
  Panel:
    active: false
    SliderPanel: {contentTextObj: Panel/Title, descriptionTextObj: Panel/Body, buttonObj: Panel/Go}
    children:
      Title: {Text: {text: ""}}
      Body: {Text: {text: ""}}
      Go: {RectTransform: {sizeDelta: [80, 40]}, Image: {}, Button: {}}
)";

TEST(SliderPanel, ShowsItsTextsAndCallsBackOnlyWhileEnabledWithACallback) {
    for (bool withCallback : {false, true}) {
        UiStage stage;
        SceneObject& screen = stage.Build(Screen);
        SceneObject& panel = *screen.Find("Panel");
        Button& go = *screen.Find("Panel/Go")->Get<Button>();
        int calls = 0;
        // A null function stands for no callback, and then no listener is expected on the button.
        panel.Get<SliderPanel>()->Init("Daily spin", "Spin once a day",
                                       withCallback ? std::function<void()>([&calls] { ++calls; }) : nullptr);
        panel.SetActive(true);
        EXPECT_EQ(screen.Find("Panel/Title")->Get<Text>()->text, "Daily spin");
        EXPECT_EQ(screen.Find("Panel/Body")->Get<Text>()->text, "Spin once a day");
        EXPECT_EQ(go.onClick.Count(), withCallback ? 1 : 0);
        go.Press();
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        panel.SetActive(false);
        EXPECT_EQ(go.onClick.Count(), 0);
        panel.SetActive(true);
        // With a callback the count stays at 1 here instead of going to 2.
        go.Press();
        EXPECT_EQ(calls, withCallback ? 1 : 0) << "the callback went with the disable";
    }
}

}  // namespace
}  // namespace kelto
