/*
 * Adds a logging listener to the input manager's static events when enabled and takes it off again
 * when disabled. Four switches, one for each player's horizontal and jump events, choose what is
 * listened to. They are read in `OnEnable` alone, so a switch changed later takes effect the next
 * time the component is enabled.
 */
#include "devtools/behaviours/input_debugger.h"

#include <fmt/format.h>

#include "core/utilities/debug.h"
#include "engine/scene/type.h"
#include "match/input/kelto_input_manager.h"

namespace kelto {

KELTO_COMPONENT(InputDebugger);

void InputDebugger::Describe(Type<InputDebugger>& type) {
    type.Field("_debugP1HorizontalEvents", &InputDebugger::_debugP1HorizontalEvents)
        .Field("_debugP1JumpEvents", &InputDebugger::_debugP1JumpEvents)
        .Field("_debugP2HorizontalEvents", &InputDebugger::_debugP2HorizontalEvents)
        .Field("_debugP2HJumpEvents", &InputDebugger::_debugP2HJumpEvents)
        .DebugTool();
}

// Pays no heed to the switches: one turned off while the component was enabled must not leave its
// listener behind.
void InputDebugger::RemoveAll() {
    KeltoInputManager::OnP1Horizontal.Remove(*this);
    KeltoInputManager::OnP1HorizontalRaw.Remove(*this);
    KeltoInputManager::OnP1JumpButtonDown.Remove(*this);
    KeltoInputManager::OnP1JumpButtonUp.Remove(*this);
    KeltoInputManager::OnP2Horizontal.Remove(*this);
    KeltoInputManager::OnP2HorizontalRaw.Remove(*this);
    KeltoInputManager::OnP2JumpButtonDown.Remove(*this);
    KeltoInputManager::OnP2JumpButtonUp.Remove(*this);
}

void InputDebugger::OnEnable() {
    // Starts with none of its own listeners, so that two enables in a row do not log an event
    // twice.
    RemoveAll();
    if (_debugP1HorizontalEvents) {
        // The component is passed as the key by which `Remove` finds the listener; the lambda
        // itself captures nothing.
        KeltoInputManager::OnP1Horizontal.Add(*this, [](float v) { Debug::Log(fmt::format("p1 horizontal event: {}", v)); });
        KeltoInputManager::OnP1HorizontalRaw.Add(
            *this, [](float v) { Debug::Log(fmt::format("p1 horizontal raw event: {}", v)); });
    }
    if (_debugP1JumpEvents) {
        KeltoInputManager::OnP1JumpButtonDown.Add(*this, [] { Debug::Log("p1 jump button down event"); });
        KeltoInputManager::OnP1JumpButtonUp.Add(*this, [] { Debug::Log("p1 jump button up event"); });
    }
    if (_debugP2HorizontalEvents) {
        KeltoInputManager::OnP2Horizontal.Add(*this, [](float v) { Debug::Log(fmt::format("p2 horizontal event: {}", v)); });
        KeltoInputManager::OnP2HorizontalRaw.Add(
            *this, [](float v) { Debug::Log(fmt::format("p2 horizontal raw event: {}", v)); });
    }
    if (_debugP2HJumpEvents) {
        // Unlike player 1's, these two lines end without the word "event", which matters when the
        // log is filtered by it.
        KeltoInputManager::OnP2JumpButtonDown.Add(*this, [] { Debug::Log("p2 jump button down"); });
        KeltoInputManager::OnP2JumpButtonUp.Add(*this, [] { Debug::Log("p2 jump button up"); });
    }
}

void InputDebugger::OnDisable() {
    // The events are static and go on without this component, so its listeners have to be taken
    // off here.
    RemoveAll();
}

}  // namespace kelto
