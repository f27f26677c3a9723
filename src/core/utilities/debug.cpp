/*
 * Passes the game's messages to the engine's log, adding the context object's path. Ordinary
 * messages and warnings test DebugLines before the text is put together, so a silent one costs no
 * formatting; errors skip the test.
 */
#include "core/utilities/debug.h"

#include <fmt/format.h>

#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace kelto::Debug {
namespace {

std::string WithContext(std::string_view message, const SceneObject* context) {
    return context ? fmt::format("{} ({})", message, context->Path()) : std::string(message);
}

}  // namespace

bool isDebugBuild() {
    return IsDebugBuild();
}

void Log(std::string_view message, const SceneObject* context) {
    // Inside this namespace Log alone means this function, so the engine's log needs its full
    // name.
    if (kelto::Log::DebugLines()) kelto::Log::Info(WithContext(message, context));
}

void LogInfo(std::string_view message, const SceneObject* context) {
    Log(message, context);
}

void LogWarning(std::string_view message, const SceneObject* context) {
    if (kelto::Log::DebugLines()) kelto::Log::Warning(WithContext(message, context));
}

void LogError(std::string_view message, const SceneObject* context) {
    kelto::Log::Error(WithContext(message, context));
}

void LogException(const std::exception& exception) {
    kelto::Log::Error(exception.what());
}

}  // namespace kelto::Debug
