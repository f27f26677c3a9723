#include "ui/buttons/pulse_button.h"

#include <gtest/gtest.h>

#include "support/ui_stage.h"

namespace kelto {
namespace {

TEST(PulseButton, PulsesOnceHoweverOftenAskedAndDisablingPutsBackItsFirstScale) {
    UiStage stage;
    SceneObject& screen = stage.Build("Canvas: {}\nchildren:\n  Ok: {scale: [0.8, 0.8, 1], PulseButton: {}}\n");
    SceneObject& ok = *screen.Find("Ok");
    auto& pulse = *ok.Get<PulseButton>();
    pulse.Pulse();
    pulse.Pulse();
    for (int i = 0; i < 60; ++i) stage.Frame();
    // One routine: 0.2 a second from the absolute scale 1, not from the first frame's 0.8.
    EXPECT_NEAR(ok.LocalScale().x, 1.2f, 0.01f);
    for (int i = 0; i < 120; ++i) stage.Frame();
    EXPECT_LE(ok.LocalScale().x, 1.51f);
    ok.SetActive(false);
    EXPECT_FLOAT_EQ(ok.LocalScale().x, 0.8f);
}

}  // namespace
}  // namespace kelto
