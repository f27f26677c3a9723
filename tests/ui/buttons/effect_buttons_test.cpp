#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/scene/world.h"
#include "ui/buttons/button_pop.h"
#include "ui/buttons/effect_button.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

SceneObject& Build(std::string_view yaml) {
    Assets::SetContentFolder("test-content");
    SceneObject& built = Assets::Build(ContentNode::Parse(yaml, "button.yaml"), "Button");
    World::Frame(Frame);
    return built;
}

// The core slows while a finger holds the button, stays slow when it lifts, and speeds up once the pointer leaves.
TEST(EffectButton, TheCoreSlowsUnderAFingerAndSpeedsUpWhenThePointerLeaves) {
    SceneObject& button = Build(
        "Animator: {controller: Test/UI/SpinningCore}\nEffectButton: {spinningCore: Core}\nchildren: {Core: {}}\n");
    auto& effect = *button.Get<EffectButton>();
    auto& animator = *button.Get<Animator>();
    const PointerEvent pointer;
    std::vector<std::string> states;
    auto step = [&](auto&& act) {
        act();
        World::Frame(Frame);
        states.push_back(animator.CurrentStateName());
    };
    step([&] { effect.StartSpin(); });
    step([&] { effect.OnPointerDown(pointer); });
    step([&] { effect.OnPointerUp(pointer); });
    step([&] { effect.OnPointerExit(pointer); });
    step([&] { effect.OnPointerEnter(pointer); });  // no finger held: no slowing
    step([&] { effect.OnPointerDown(pointer); });
    step([&] { effect.OnPointerExit(pointer); });
    step([&] { effect.OnPointerEnter(pointer); });  // the finger came back while held
    EXPECT_EQ(states, (std::vector<std::string>{"Fast", "Slow", "Slow", "Fast", "Fast", "Slow", "Fast", "Slow"}));
}

TEST(EffectButton, WithoutACoreAFingerChangesNothing) {
    SceneObject& button = Build("Animator: {controller: Test/UI/SpinningCore}\nEffectButton: {}\n");
    auto& effect = *button.Get<EffectButton>();
    effect.StartSpin();
    World::Frame(Frame);
    effect.OnPointerDown({});
    effect.OnPointerEnter({});
    World::Frame(Frame);
    EXPECT_EQ(button.Get<Animator>()->CurrentStateName(), "Fast");
}

// The curve is read over 0 to 1 in half a game second; the last frame before the half second sets the last scale.
TEST(ButtonPop, APopScalesByTheCurveForHalfASecondThenLeavesTheLastScale) {
    SceneObject& button = Build("ButtonPop: {}\n");
    auto& pop = *button.Get<ButtonPop>();
    pop.curve = AnimationCurve::Linear(0, 1, 1, 2);
    pop.Pop();
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1) << "the first step comes at once";
    std::vector<float> scales;
    for (int i = 0; i < 40; ++i) {
        World::Frame(Frame);
        scales.push_back(button.LocalScale().x);
    }
    EXPECT_NEAR(scales[0], 1 + Frame / ButtonPop::PopTime, 1e-4);
    EXPECT_NEAR(scales[14], 1 + 15 * Frame / ButtonPop::PopTime, 1e-4);
    // Frame 29 is the last start under 0.5 s (29/60); the scale holds after it.
    EXPECT_NEAR(scales.back(), 1 + 29 * Frame / ButtonPop::PopTime, 1e-3);
    EXPECT_FLOAT_EQ(button.LocalScale().y, scales.back());
    EXPECT_FLOAT_EQ(button.LocalScale().z, 1);
}

}  // namespace
}  // namespace kelto
