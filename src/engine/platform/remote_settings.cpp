/*
 * Answers typed look-ups from two layers of JSON values: overrides shared by the whole process,
 * then the object each instance read from its file when it was built. Every getter goes through
 * Find, checks the type it was given, and on a mismatch logs once for that key and returns the
 * caller's default. The file is not read again, so a change to it shows only in a new instance,
 * while an override shows at the next look-up.
 */
#include "engine/platform/remote_settings.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/log.h"
#include "engine/platform/atomic_file.h"

namespace kelto {
namespace {

struct Overrides {
    std::mutex lock;
    nlohmann::json values = nlohmann::json::object();
};

Overrides& TheOverrides() {
    // Never destroyed, so a look-up during exit still finds the lock and the values.
    static auto& overrides = *new Overrides;
    return overrides;
}

template <class T>
void Override(std::string_view key, T value) {
    Overrides& overrides = TheOverrides();
    const std::lock_guard guard(overrides.lock);
    // A later override replaces an earlier one of the same key, even one of another type.
    overrides.values[std::string(key)] = std::move(value);
}

}  // namespace

// The const getters change `found` and `reportedKeys` without a lock, so one instance must not be
// asked from two threads at once.
struct RemoteSettingsValues {
    nlohmann::json file = nlohmann::json::object();
    nlohmann::json found;  // the last override found, copied out from under their lock
    std::set<std::string, std::less<>> reportedKeys;
};

namespace {

/// The value of a key, overrides first; none when missing.
const nlohmann::json* Find(RemoteSettingsValues& values, std::string_view key) {
    {
        Overrides& overrides = TheOverrides();
        const std::lock_guard guard(overrides.lock);
        const auto found = overrides.values.find(key);
        if (found != overrides.values.end()) {
            // The copy stays valid after the lock is released, but the next override found
            // overwrites it: use the returned pointer before calling Find again.
            values.found = *found;
            return &values.found;
        }
    }
    const auto found = values.file.find(key);
    return found == values.file.end() ? nullptr : &*found;
}

void WrongType(RemoteSettingsValues& values, std::string_view key, std::string_view wanted) {
    // Once a key: a getter may be asked every frame.
    if (!values.reportedKeys.emplace(key).second) return;
    Log::Error(fmt::format("The remote setting \"{}\" is not {}; using the default.", key, wanted));
}

}  // namespace

RemoteSettings::RemoteSettings(const std::optional<std::filesystem::path>& folder)
    : _values(std::make_unique<RemoteSettingsValues>()) {
    // With no data folder the instance still works, on overrides and defaults alone.
    if (!folder) return;
    const auto file = *folder / FileName;
    std::error_code error;
    const auto text = ReadWholeFile(file, error);
    if (error == std::errc::no_such_file_or_directory) return;
    if (!text) {
        Log::Error(fmt::format("Cannot read the remote settings {}: {}", file.string(), error.message()));
        return;
    }
    // With exceptions off, malformed text yields a discarded value instead of a throw.
    auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error(fmt::format("The remote settings {} are not a JSON object; using none of them.", file.string()));
        return;
    }
    _values->file = std::move(parsed);
}

// Defined here because the unique_ptr can delete the values only where their type is complete.
RemoteSettings::~RemoteSettings() = default;

// True for a value of any type, null included, so a getter may still return its default for a key
// that is there.
bool RemoteSettings::HasKey(std::string_view key) const {
    return Find(*_values, key) != nullptr;
}

int RemoteSettings::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find(*_values, key);
    if (!value) return fallback;
    constexpr int Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
    // Tested first because the library counts unsigned numbers as integers too. A parsed 5 is
    // stored unsigned, an overriding int signed. 4000000000 fits no int, so it falls through to
    // the report below.
    if (value->is_number_unsigned()) {
        if (value->get<uint64_t>() <= uint64_t{Highest}) return static_cast<int>(value->get<uint64_t>());
    } else if (value->is_number_integer()) {
        const int64_t number = value->get<int64_t>();
        if (number >= Lowest && number <= Highest) return static_cast<int>(number);
    } else if (value->is_number_float()) {
        const double number = value->get<double>();
        // The range is checked before the cast, since converting a double that does not fit an int
        // is undefined. 3.0 gives 3; 3.5 and 1e10 are reported.
        if (std::trunc(number) == number && number >= Lowest && number <= Highest) return static_cast<int>(number);
    }
    WrongType(*_values, key, "a whole number");
    return fallback;
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find(*_values, key);
    if (!value) return fallback;
    // Whole numbers count as well: 3 in the file reads as 3.0.
    if (value->is_number()) return value->get<float>();
    WrongType(*_values, key, "a number");
    return fallback;
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const {
    const auto* value = Find(*_values, key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    WrongType(*_values, key, "true or false");
    return fallback;
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find(*_values, key);
    if (!value) return std::string(fallback);
    if (value->is_string()) return value->get<std::string>();
    WrongType(*_values, key, "a text");
    return std::string(fallback);
}

void RemoteSettings::OverrideInt(std::string_view key, int value) {
    Override(key, value);
}

void RemoteSettings::OverrideFloat(std::string_view key, float value) {
    Override(key, value);
}

void RemoteSettings::OverrideBool(std::string_view key, bool value) {
    Override(key, value);
}

void RemoteSettings::OverrideString(std::string_view key, std::string_view value) {
    Override(key, std::string(value));
}

// The file's values show through again. Keys already reported stay silent, because each instance
// keeps its own record of them.
void RemoteSettings::ClearOverrides() {
    Overrides& overrides = TheOverrides();
    const std::lock_guard guard(overrides.lock);
    overrides.values = nlohmann::json::object();
}

}  // namespace kelto
