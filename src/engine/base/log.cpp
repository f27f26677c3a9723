#include "engine/base/log.h"

#include "engine/base/build_flags.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace kelto::Log {
namespace {

/// A fault that repeats every frame must not fill the memory of a game in which nobody takes them.
constexpr size_t MaxKeptFaults = 1000;

struct Faults {
    std::mutex lock;
    std::vector<std::string> kept;
};

/// Never destroyed, because a worker may still log while the program exits.
Faults& TheFaults() {
    static auto& faults = *new Faults;
    return faults;
}

std::atomic<bool> debugLines{false};

void Print(const char* level, std::string_view message) {
    std::fprintf(stderr, "%s%.*s\n", level, static_cast<int>(message.size()), message.data());
}

}  // namespace

bool DebugLines() {
    return debugLines || IsDebugBuild();
}

void SetDebugLines(bool show) {
    debugLines = show;
}

void Info(std::string_view message) {
    if (DebugLines()) Print("", message);
}

void Warning(std::string_view message) {
    Print("warning: ", message);
}

void Error(std::string_view message) {
    Print("error: ", message);
}

void Fault(std::string_view message) {
    Faults& faults = TheFaults();
    const std::lock_guard guard(faults.lock);
    if (!faults.kept.empty() && faults.kept.back() == message) return;
    if (faults.kept.size() < MaxKeptFaults) faults.kept.emplace_back(message);
    Print("fault: ", message);
}

std::vector<std::string> TakeFaults() {
    Faults& faults = TheFaults();
    const std::lock_guard guard(faults.lock);
    return std::exchange(faults.kept, {});
}

}  // namespace kelto::Log
