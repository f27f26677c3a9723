#pragma once
#include <exception>
#include <string_view>

namespace kelto {

class SceneObject;

/// The game's log: ordinary messages and warnings only in debug builds or with `--debug`, errors always. So no behaviour may depend
/// on a message below an error.
namespace Debug {

bool isDebugBuild();
/// Debug lines only (`Log::DebugLines`); the object, when given, is named with the message.
void Log(std::string_view message, const SceneObject* context = nullptr);
void LogInfo(std::string_view message, const SceneObject* context = nullptr);
void LogWarning(std::string_view message, const SceneObject* context = nullptr);
/// In every build.
void LogError(std::string_view message, const SceneObject* context = nullptr);
void LogException(const std::exception& exception);

}  // namespace Debug
}  // namespace kelto
