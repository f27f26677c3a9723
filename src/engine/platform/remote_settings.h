#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kelto {

struct RemoteSettingsValues;

/// Tuning that can change without a new build: one JSON object in `remote-settings.json` in the data folder. A
/// missing file has no values; a damaged one is logged and has none. Every getter falls back to its default for a key
/// that is missing or of another type.
class RemoteSettings {
public:
    static constexpr std::string_view FileName = "remote-settings.json";

    explicit RemoteSettings(const std::optional<std::filesystem::path>& folder);
    ~RemoteSettings();
    RemoteSettings(const RemoteSettings&) = delete;
    RemoteSettings& operator=(const RemoteSettings&) = delete;

    bool HasKey(std::string_view key) const;
    /// A whole number in range; 3.0 counts, 3.5 does not.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// Values for this run that win over the file's, for every instance; set by tests and the driver.
    static void OverrideInt(std::string_view key, int value);
    static void OverrideFloat(std::string_view key, float value);
    static void OverrideBool(std::string_view key, bool value);
    static void OverrideString(std::string_view key, std::string_view value);
    static void ClearOverrides();

private:
    std::unique_ptr<RemoteSettingsValues> _values;
};

}  // namespace kelto
