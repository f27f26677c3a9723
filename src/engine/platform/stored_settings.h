#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kelto {

/// The player's small settings and flags, kept between runs: whole numbers, decimals and texts under text keys. One
/// readable file in the data folder, replaced whole on every save, so a crash never leaves half of it. Main thread
/// only.
class StoredSettings {
public:
    /// The file's name inside the data folder.
    static constexpr std::string_view FileName = "settings.txt";

    /// Reads the file in `folder`; with no folder, saving is off and the values live for this run only. A damaged
    /// file is set aside as `settings.txt.damaged` and the settings start empty.
    explicit StoredSettings(std::optional<std::filesystem::path> folder);
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;
    /// Saves what changed: the program's exit passes through here.
    ~StoredSettings();

    /// A key that holds another type reads as the default.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// Setting a key replaces its value and its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything changed. False if it could not be written: the values stay in memory, and the
    /// failure is logged once until a save succeeds again.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::optional<std::filesystem::path> _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _saveFailureLogged = false;
};

}  // namespace kelto
