/*
 * Checks the language files of a content folder and gathers what breaks the rules as lines of
 * text. Each file is read line by line through LocalizationManager::Parse, with format errors
 * noted on the way, and the characters of its texts are tried against the fonts of its language.
 * Once the files are in, the other languages are compared with English by key and by placeholder,
 * so without an English file that second pass is left out. The content check reaches all this
 * through a callback that opens its own fonts.
 */
#include "core/localization/language_rules.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "core/localization/localization_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/fonts.h"
#include "engine/render/utf8.h"
#include "engine/scene/enum_names.h"

namespace kelto {

using Languages = LocalizationManager::Languages;

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

struct Entry {
    int line = 0;
    std::string key, text;  // the text as the game shows it: placeholders from {0}, line feeds unescaped
};

/// One language file, read line by line as the game reads it, with what breaks the format.
struct LanguageFile {
    std::vector<Entry> entries;
    // The line each key was first given on. A repeat does not overwrite it, and the comparison
    // with English uses it to find missing keys.
    std::map<std::string, int, std::less<>> lineOf;
    std::vector<std::string> errors;
};

// The result is a view into `text`, so `text` must outlive it. Blank input gives an empty view.
std::string_view TrimmedOf(std::string_view text) {
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

/// Whether the slash at `slash` stands inside a quoted text, counting the quotes before it that are not escaped.
bool InsideQuotes(std::string_view line, size_t slash) {
    // An odd number of quotes before the slash means it is inside: in a = "x/y"; there is one,
    // while after the closing quote there are two.
    bool inside = false;
    for (size_t i = 0; i < slash; ++i) {
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            inside = !inside;
        }
    }
    return inside;
}

LanguageFile Read(const std::string& text, const std::string& shown) {
    LanguageFile file;
    int number = 0;
    std::istringstream lines(text);
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string where = fmt::format("{}:{}", shown, number);
        const size_t slash = raw.find('/');
        // Parse also cuts a line at its first slash, so the checks below see what the game would
        // keep. Without a slash the whole line is taken.
        const std::string_view kept = TrimmedOf(std::string_view(raw).substr(0, slash));
        if (kept.empty()) continue;
        // "//" after the text starts a comment; any other slash cuts a text short.
        if (slash != std::string::npos &&
            (InsideQuotes(raw, slash) || slash + 1 >= raw.size() || raw[slash + 1] != '/')) {
            file.errors.push_back(where + ": a text cannot hold a '/': the line is cut there");
        }
        const size_t equals = kept.find('=');
        if (equals == std::string_view::npos) {
            file.errors.push_back(where + ": a line of texts reads key = \"text\";");
            continue;
        }
        // The error does not drop the line: its shortened text still becomes an entry and goes
        // through the font and placeholder checks.
        if (kept.find('=', equals + 1) != std::string_view::npos)
            file.errors.push_back(where + ": a text cannot hold an '=': the text ends there");
        std::map<std::string, std::string, std::less<>> one;
        // The table is new for each line, so a repeated key is caught by `lineOf` below and not by
        // Parse. The line is known to hold an '=' here, so Parse adds exactly one entry and
        // begin() is valid.
        LocalizationManager::Parse(kept, one);
        auto& [key, value] = *one.begin();
        if (!file.lineOf.emplace(key, number).second) {
            file.errors.push_back(fmt::format("{}: '{}' is given twice", where, key));
            continue;
        }
        file.entries.push_back({number, key, value});
    }
    return file;
}

/// The placeholders of a text as the language files write them, from {1}.
std::set<std::string> Placeholders(std::string_view text) {
    // Being a set, it ignores order and repeats: a translation may swap its placeholders or use
    // one twice and still match English.
    std::set<std::string> found;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        size_t end = open + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // Braces without a number between them, such as {} or {a}, are plain text.
        if (end == open + 1 || end >= text.size() || text[end] != '}') continue;
        // Parse lowered the numbers by one, so one is added back: {0} in the entry is reported as
        // {1}, which is what stands in the file.
        found.insert(fmt::format("{{{}}}", std::stoi(std::string(text.substr(open + 1, end - open - 1))) + 1));
    }
    return found;
}

std::string Listed(const std::set<std::string>& placeholders) {
    std::string listed;
    for (const std::string& p : placeholders) listed += (listed.empty() ? "" : " ") + p;
    return listed.empty() ? "none" : listed;
}

/// Whether every face the language's texts are drawn in has the character, or the fallback font behind it: the
/// fallback set draws in the regular face, the others in the main face, and English also in the third.
bool Drawable(Fonts& fonts, Languages language, char32_t character) {
    if (LocalizationManager::InFallbackSet(language))
        return fonts.HasGlyph(character, LocalizationManager::GetFallBackFont());
    if (!fonts.HasGlyph(character, LocalizationManager::GetNormalFont())) return false;
    return language != Languages::English || fonts.HasGlyph(character, LocalizationManager::FreshmanFont());
}

}  // namespace

std::vector<std::string> CheckLanguageFiles(const std::string& contentFolder, Fonts& fonts) {
    std::vector<std::string> errors;
    const std::filesystem::path folder = std::filesystem::path(contentFolder) / "text";
    std::map<Languages, LanguageFile> files;
    // Starts at 1 to leave out None. The upper end has to be the last member of the enum, or a
    // language added after it would go unchecked.
    for (int value = 1; value <= static_cast<int>(Languages::Vietnamese); ++value) {
        const auto language = static_cast<Languages>(value);
        const std::string name = EnumName(language) + ".txt";
        const std::string shown = "text/" + name;
        std::ifstream in(folder / name, std::ios::binary);
        // A language without a file gets no place in `files`, so it costs this one error and not
        // another for each English key.
        if (!in) {
            errors.push_back(shown + ": missing: every language has a file of texts");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        LanguageFile& file = files[language] = Read(text.str(), shown);
        for (std::string& error : file.errors) errors.push_back(std::move(error));
        for (const Entry& entry : file.entries) {
            for (char32_t character : DecodeUtf8(entry.text)) {
                // Control characters, such as the line feed Parse makes from an escaped n, need no
                // glyph.
                if (character < U' ' || Drawable(fonts, language, character)) continue;
                errors.push_back(fmt::format("{}:{}: no font of {} can draw '{}' (U+{:04X}) in '{}'", shown, entry.line,
                                             EnumName(language), EncodeUtf8(character),
                                             static_cast<uint32_t>(character), entry.key));
            }
        }
    }
    const auto english = files.find(Languages::English);
    if (english == files.end()) return errors;
    std::map<std::string_view, const Entry*> englishTexts;
    // The keys and pointers refer to the English entries inside `files`, which must stay unchanged
    // until the comparison ends.
    for (const Entry& entry : english->second.entries) englishTexts.emplace(entry.key, &entry);
    for (const auto& [language, file] : files) {
        if (language == Languages::English) continue;
        const std::string shown = "text/" + EnumName(language) + ".txt";
        for (const Entry& entry : file.entries) {
            const auto found = englishTexts.find(entry.key);
            if (found == englishTexts.end()) {
                errors.push_back(fmt::format("{}:{}: '{}' is no English key", shown, entry.line, entry.key));
                continue;
            }
            const auto wanted = Placeholders(found->second->text);
            const auto has = Placeholders(entry.text);
            if (has != wanted)
                errors.push_back(fmt::format("{}:{}: '{}' has the placeholders {}, and English has {}", shown,
                                             entry.line, entry.key, Listed(has), Listed(wanted)));
        }
        // The loop above finds keys that English lacks; this one finds English keys that the
        // translation lacks.
        for (const Entry& entry : english->second.entries)
            if (!file.lineOf.contains(entry.key))
                errors.push_back(fmt::format("{}: '{}' is missing", shown, entry.key));
    }
    return errors;
}

void AddLanguageRulesToContentCheck() {
    Assets::AddCheck("text", [] {
        // The fonts are opened when the check runs, not when it is added. If they cannot be
        // opened, that is the one error returned and the files are not read.
        Fonts fonts;
        if (!fonts.Ready()) return std::vector<std::string>{"text: the game's fonts cannot be opened"};
        return CheckLanguageFiles(Assets::ContentFolder(), fonts);
    });
}

}  // namespace kelto
