/*
 * Keeps typed settings in a map and mirrors them to one text file. The constructor loads the file,
 * setters and deletes change only the map and raise _changed, and Save writes the whole map out
 * when that flag is up. The destructor saves once more, so a caller needs Save only to have the
 * values on disk earlier. Escaping on the way out and strict parsing on the way in belong
 * together: a change to the format has to be made in both Save and Load.
 */
#include "engine/platform/stored_settings.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/atomic_file.h"

namespace kelto {
namespace {

// The file: a header line, then one setting a line as "type<TAB>key<TAB>value", then an end line. The end line tells
// a whole file from one cut short by a failing disk. Keys and texts escape backslash, tab, newline and return, and
// are otherwise kept byte for byte.
constexpr std::string_view Header = "# Kelto settings: type, key and value, split by tabs";
constexpr std::string_view EndLine = "# end";

// After this a key or text holds no raw tab or newline, which is what lets Load split the file
// into lines and fields before it unescapes anything.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Reads left to right and takes each backslash together with the character after it, so an escaped
// backslash followed by the letter n stays those two characters and does not become a newline.
// Gives none for an escape that Escape does not write.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A lone backslash at the end has nothing to pair with.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops at the x and gives none, as do an empty text
    // and a value too large for T.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::string FormatNumber(T value) {
    char buffer[64];
    // The shortest text that reads back as the same number; also "nan" and "inf".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no closing zero, so the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

// Empty parts are kept, so n separators give n + 1 parts: "a,,b" split at the comma gives "a", ""
// and "b". The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

StoredSettings::StoredSettings(std::optional<std::filesystem::path> folder) {
    if (folder) _file = *folder / FileName;
    Load();
}

StoredSettings::~StoredSettings() {
    Save();
}

// Runs from the constructor. A missing file is a normal first run and leaves the map empty; any
// other trouble ends in `wrong`, and then no setting is kept. Loading does not raise _changed, so
// a run that changes nothing does not write the file.
void StoredSettings::Load() {
    if (!_file) return;
    std::error_code error;
    const auto bytes = ReadWholeFile(*_file, error);
    if (error == std::errc::no_such_file_or_directory) return;

    std::optional<std::string> wrong;
    if (!bytes) wrong = error.message();
    std::vector<std::string_view> lines;
    if (bytes) {
        // A file without settings still gives three parts: the header, the end line and the empty
        // rest.
        lines = Split(*bytes, '\n');
        // A whole file ends with the end line and its newline, so the last part is empty.
        if (lines.size() < 3 || lines.front() != Header || lines[lines.size() - 2] != EndLine || !lines.back().empty())
            wrong = "it is cut short or not a settings file";
    }
    // Skips the header in front and the last two parts: with four parts only index 1 is a setting.
    // The message counts lines from 1, hence i + 1 there.
    for (size_t i = 1; !wrong && i + 2 < lines.size(); ++i) {
        const auto fields = Split(lines[i], '\t');
        auto key = fields.size() == 3 ? Unescape(fields[1]) : std::nullopt;
        // Stays empty for a wrong number of fields, an unknown type or a value that does not
        // parse, so one test below catches them all. If a key appears twice, the later line wins.
        std::optional<Value> value;
        if (key && fields[0] == "int") {
            if (auto number = ParseNumber<int>(fields[2])) value = *number;
        } else if (key && fields[0] == "float") {
            if (auto number = ParseNumber<float>(fields[2])) value = *number;
        } else if (key && fields[0] == "string") {
            if (auto text = Unescape(fields[2])) value = std::move(*text);
        }
        if (!value)
            wrong = fmt::format("line {} cannot be read", i + 1);
        else
            _values.insert_or_assign(std::move(*key), std::move(*value));
    }
    if (!wrong) return;

    // Lines before the bad one are already in the map, so they are dropped too.
    _values.clear();
    const std::filesystem::path aside = _file->string() + ".damaged";
    std::error_code renameError;
    std::filesystem::rename(*_file, aside, renameError);
    Log::Error(fmt::format("The settings file {} is unreadable ({}); starting with none. {}", _file->string(), *wrong,
                           renameError ? "It could not be set aside: " + renameError.message()
                                       : "It was kept as " + aside.filename().string() + "."));
}

template <class T>
T StoredSettings::Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    // get_if gives null when the key holds another type. Nothing is converted: a stored int 3 read
    // as a float gives the fallback, though HasKey is true.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    return Get<int>(key, fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    return Get<float>(key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key, std::string(fallback));
}

void StoredSettings::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    // Variants of different types are unequal, so replacing int 1 with float 1 counts as a change.
    // Setting an equal value again causes no write.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void StoredSettings::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    _changed = true;
}

void StoredSettings::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _changed = true;
}

bool StoredSettings::Save() {
    // With nothing to write this is true even without a folder; with changes and no folder it is
    // false.
    if (!_changed) return true;
    if (!_file) return false;

    std::string text(Header);
    text += '\n';
    // The map is sorted by key, so the same settings give the same file whatever order they were
    // set in.
    for (const auto& [key, value] : _values) {
        if (const int* number = std::get_if<int>(&value))
            text += "int\t" + Escape(key) + '\t' + FormatNumber(*number);
        else if (const float* decimal = std::get_if<float>(&value))
            text += "float\t" + Escape(key) + '\t' + FormatNumber(*decimal);
        else
            text += "string\t" + Escape(key) + '\t' + Escape(std::get<std::string>(value));
        text += '\n';
    }
    text += EndLine;
    text += '\n';

    if (const auto error = WriteFileAtomically(*_file, text)) {
        if (!_saveFailureLogged)
            Log::Error(fmt::format("Cannot save the settings to {}: {}. They are kept until the game closes.",
                                   _file->string(), error.message()));
        _saveFailureLogged = true;
        return false;
    }
    // Cleared only after a successful write, so that a failed save is tried again by the next call
    // or by the destructor.
    _changed = false;
    _saveFailureLogged = false;
    return true;
}

}  // namespace kelto
