#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace kelto {

/// The hooks that the frame walks lists for; the others are called by whoever raises them.
enum class Hook : uint32_t {
    PhysicsStep = 1 << 0,
    Frame = 1 << 1,
    LateFrame = 1 << 2,
    CollisionEnter = 1 << 3,
    CollisionExit = 1 << 4,
    TriggerEnter = 1 << 5,
    TriggerStay = 1 << 6,
    TriggerExit = 1 << 7,
    ApplicationPause = 1 << 8,
    ApplicationQuit = 1 << 9,
};

/// Whether a component's type overrides a hook, as far as the engine has seen.
bool UsesHook(const Component& component, Hook hook);

/// Runs a callback of the game; an exception that escapes it is logged as a fault naming `context`, and the frame
/// goes on.
template <class F>
bool Guarded(const Object* context, F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("{}: {}", context ? context->DebugName() : std::string("engine"), error.what()));
    } catch (...) {
        Log::Fault(fmt::format("{}: unknown exception", context ? context->DebugName() : std::string("engine")));
    }
    return false;
}

}  // namespace kelto
