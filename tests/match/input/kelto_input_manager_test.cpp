/*
 * Checks which events KeltoInputManager raises, and in what order, when a button changes twice
 * within one frame, and that the boot leaves an instance behind. The first test builds the manager
 * on its own scene object, subscribes to the static events and steps it by hand. The second goes
 * through the real boot to the menu.
 */
#include "match/input/kelto_input_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

TEST(KeltoInputManager, AJumpTappedWithinOneFrameIsToldDownUpAndBothPresses) {
    Input input;
    VirtualInput controls(input);
    controls.RegisterAxis("P1HorizontalAxis");
    controls.RegisterButton("P1JumpButton");
    auto& manager = SceneObject::Create("Input").Add<KeltoInputManager>();
    std::vector<std::string> heard;
    // The address of key identifies the subscriber, both in Add and in Remove; its value is not
    // used.
    const int key = 0;
    KeltoInputManager::OnP1Horizontal.Add(&key, [&](float value) { heard.push_back("axis " + std::to_string(value)); });
    KeltoInputManager::OnP1JumpButtonDown.Add(&key, [&] { heard.push_back("down"); });
    KeltoInputManager::OnP1JumpButtonUp.Add(&key, [&] { heard.push_back("up"); });
    KeltoInputManager::OnP1JumpButtonPressed.Add(&key,
                                                 [&](bool pressed) { heard.push_back(pressed ? "true" : "false"); });
    KeltoInputManager::OnP2JumpButtonDown.Add(&key, [&] { heard.push_back("player 2"); });
    // The frame is opened before the button changes, so the press and the release both belong to
    // it when Step reads the controls.
    input.BeginFrame(0.02f);
    controls.SetAxis("P1HorizontalAxis", 1);
    controls.PressButton("P1JumpButton");
    controls.ReleaseButton("P1JumpButton");
    manager.Step(&controls);
    EXPECT_EQ(heard, (std::vector<std::string>{"axis 1.000000", "down", "up", "true", "false"}));
    // The events are static and outlive the test, while the handlers capture the local list by
    // reference. A handler left behind would write to a dead vector at the next raise.
    for (auto* event : {&KeltoInputManager::OnP1JumpButtonDown, &KeltoInputManager::OnP1JumpButtonUp,
                        &KeltoInputManager::OnP2JumpButtonDown})
        event->Remove(&key);
    KeltoInputManager::OnP1Horizontal.Remove(&key);
    KeltoInputManager::OnP1JumpButtonPressed.Remove(&key);
    World::Clear();
}

// The manager is one of the start-up's: it outlives the boot scene, so the practice car and the tutorial find it.
TEST(KeltoInputManager, TheBootMakesOneThatOutlivesTheBootScene) {
    testing::GameBoot boot;
    boot.ToMenu();
    ASSERT_TRUE(testing::GameBoot::InMenu());
    KeltoInputManager* manager = KeltoInputManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Owner().Name(), "KeltoInputManager");
}

}  // namespace
}  // namespace kelto
