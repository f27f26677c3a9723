/*
 * Keeps the texts of one language in a table and answers lookups from it, along with the font and
 * Han shapes that language needs. Init picks a language from the saved choice or the device and
 * hands its name to LoadLanguage, which parses the file, swaps the table in and raises
 * LanguageChanged so that listeners can fetch their texts again. Two members track the language:
 * `_currentLanguage` is the one whose texts are loaded, and `language` is the one the font choices
 * follow. The static helpers work without an instance, falling back to the key or a plain symbol.
 */
#include "core/localization/localization_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game/game_services.h"
#include "core/utilities/debug.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/paths.h"
#include "engine/render/text_style.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace kelto {

using Languages = LocalizationManager::Languages;

// EnumName and EnumFromName work on these names, and LanguageFile builds file names from them, so
// a renamed member needs its file renamed too.
KELTO_ENUM_AS(Languages, LocalizationManager::Languages, None, ChineseSimplified, ChineseTraditional, Danish, English,
              French, German, Italian, Japanese, Korean, Portuguese, Polish, Russian, Spanish, Turkish, Vietnamese);
KELTO_COMPONENT(LocalizationManager);

Event<> LocalizationManager::LanguageChanged;

namespace {

// The upper bound for GetNextLanguage and TestAllLanguages; it has to follow the enum when a
// language is added at the end.
constexpr Languages Last = Languages::Vietnamese;

std::string_view Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(characters);
    return text.substr(first, last - first + 1);
}

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty one is found at every position and the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::filesystem::path LanguageFile(Languages member) {
    return std::filesystem::path(Assets::ContentFolder()) / "text" / (EnumName(member) + ".txt");
}

}  // namespace

void LocalizationManager::Describe(Type<LocalizationManager>& type) {
    type.Field("testAllLanguagesAtLoad", &LocalizationManager::testAllLanguagesAtLoad);
}

Routine LocalizationManager::Init() {
    Debug::Log("Localization Manager Init");
    if (testAllLanguagesAtLoad) {
        // The test loads move `language` along with the texts, so the font language is put back
        // afterwards.
        const Languages kept = language;
        TestAllLanguages();
        language = kept;
    }
    // The language is chosen on the first run only; a later Init leaves the loaded texts alone.
    if (!init) {
        init = true;
        Debug::Log("Setting up localizations");
        GameServices* game = GameServices::Current();
        // -1 stands for no saved choice, which is also the answer while there are no game
        // services; the device's language is used then.
        const int saved = game ? game->CurrentLanguage() : -1;
        if (saved == -1) {
            LoadLanguage(Device::Language());
        } else {
            // Set ahead of the load, so the fonts follow the saved language even if its file
            // cannot be read.
            language = static_cast<Languages>(saved);
            LoadLanguage(EnumName(language));
        }
    }
    co_await NextFrame();
}

// Returns the number of lines that had an '=', repeated keys included, so 0 tells LoadLanguage
// that there is nothing to use. Keys already in `into` win over those in the text.
int LocalizationManager::Parse(std::string_view text, std::map<std::string, std::string, std::less<>>& into) {
    int lines = 0;
    int number = 0;
    size_t start = 0;
    // With `<=` a last line without a line feed is still read; after a closing line feed there is
    // one more, empty line, which is skipped.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // A slash starts a comment, so no text can hold one.
        line = Trim(line.substr(0, line.find('/')), WhiteSpace);
        if (line.empty()) continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            Log::Error(fmt::format("line {} of a language file has no '=': {}", number, line));
            continue;
        }
        ++lines;
        const std::string_view rest = line.substr(equals + 1);
        const std::string key(Trim(Trim(line.substr(0, equals), WhiteSpace), " \""));
        // The second trim takes the quotes and the semicolon and, with them, spaces at either end
        // of the text: " 5 m "; becomes 5 m. Anything after a second '=' is dropped first.
        std::string value(Trim(Trim(rest.substr(0, rest.find('=')), WhiteSpace), " \";"));
        // Escapes are resolved after the trim. The placeholders that follow must be lowered in
        // rising order: {1} becomes {0} before {2} becomes {1}. In falling order {2} would become
        // {1} and then {0}, merging the two.
        ReplaceAll(value, "\\n", "\n");
        ReplaceAll(value, "\\\"", "\"");
        // The files number their placeholders from 1.
        for (int i = 1; i <= 4; ++i) ReplaceAll(value, fmt::format("{{{}}}", i), fmt::format("{{{}}}", i - 1));
        if (!into.emplace(key, std::move(value)).second) Log::Error("An element with Key: " + key + " already exists.");
    }
    return lines;
}

void LocalizationManager::LoadLanguage(std::string_view newLanguageStr) {
    const std::string_view name = newLanguageStr == "Chinese" ? "ChineseSimplified" : newLanguageStr;
    const Languages member = EnumFromName<Languages>(name).value_or(Languages::English);
    // Leaving here raises no event, so choosing the language already loaded does not make the
    // labels refresh.
    if (member == Languages::None || member == _currentLanguage) return;

    std::ifstream file(LanguageFile(member), std::ios::binary);
    if (!file) {
        // The texts of the language loaded before stay: a table emptied here would show keys for the whole run.
        Log::Error(fmt::format("there is no language file for {}", EnumName(member)));
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::map<std::string, std::string, std::less<>> table;
    // The file is parsed into a table of its own, so one without any usable line leaves the texts
    // and the language as they were.
    if (Parse(text.str(), table) == 0) return;
    // The table, both language members and the Han shapes are all in place before the event,
    // because listeners such as LocalizedLabel read them while it is raised.
    _strings = std::move(table);
    language = member;
    _currentLanguage = member;
    Text::SetHanForms(HanFormsOf(member));
    LanguageChanged.Raise();
}

HanForms LocalizationManager::HanFormsOf(Languages language) {
    switch (language) {
        case Languages::Korean: return HanForms::Korean;
        case Languages::ChineseSimplified: return HanForms::SimplifiedChinese;
        case Languages::ChineseTraditional: return HanForms::TraditionalChinese;
        default: return HanForms::Japanese;  // the only other language that writes them
    }
}

bool LocalizationManager::IsEnglishKey(std::string_view key) {
    // Read once, on the first call, and kept for the rest of the run, whatever language is loaded
    // and whether or not a manager exists. If the file cannot be opened the table is empty and no
    // key is known.
    static const auto english = [] {
        std::map<std::string, std::string, std::less<>> table;
        std::ifstream in(Assets::ContentFolder() + "/text/English.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Parse(text.str(), table);
        return table;
    }();
    return english.contains(key);
}

std::string LocalizationManager::Text(std::string_view key) {
    const LocalizationManager* texts = Instance();
    return texts ? texts->GetString(key) : std::string(key);
}

std::string LocalizationManager::GetString(std::string_view key) const {
    if (auto found = _strings.find(key); found != _strings.end()) return found->second;
    // The player would see the raw key, so it is the content's fault; the key still shows, as a last resort.
    Log::Fault(fmt::format("there is no text '{}' in {}", key, EnumName(_currentLanguage)));
    return std::string(key);
}

std::string LocalizationManager::GetArgument(std::string_view key) const {
    // A format argument may be a key or a plain value, such as a number.
    if (auto found = _strings.find(key); found != _strings.end()) return found->second;
    // Unlike GetString this logs nothing, since a plain value is expected here.
    return std::string(key);
}

// Goes through the values in order: "{0} of {1}" with 3 and 10 becomes "3 of {1}" and then "3 of
// 10". A value without a matching placeholder has no effect.
std::string LocalizationManager::GetFormattedString(std::string_view key,
                                                    const std::vector<std::string>& replaceStrings) const {
    std::string text = GetString(key);
    for (size_t i = 0; i < replaceStrings.size(); ++i)
        ReplaceAll(text, fmt::format("{{{}}}", i), GetArgument(replaceStrings[i]));
    return text;
}

std::string LocalizationManager::WithUnit(std::string_view unitKey, const std::string& number) {
    if (const LocalizationManager* texts = Instance()) return texts->GetFormattedString(unitKey, {number});
    return number + (unitKey == "metres_short" ? " m" : " s");
}

std::string LocalizationManager::TimeLeft(float seconds) {
    // Halves round up, so 8.5 shows 9, and -3 shows 0. Without a manager the result would read
    // "time_left: 9 s".
    const int whole = static_cast<int>(std::lround(std::max(0.f, seconds)));
    return fmt::format("{}: {}", Text("time_left"), WithUnit("seconds_short", std::to_string(whole)));
}

std::string LocalizationManager::GetStringAndReplaceOccurences(std::string_view key, std::string_view toBeReplaced,
                                                               std::string_view toReplaceWith) const {
    std::string text = GetString(key);
    // The guard keeps an empty search text away from ReplaceAll, which would loop on it.
    if (!toBeReplaced.empty()) ReplaceAll(text, toBeReplaced, toReplaceWith);
    return text;
}

Languages LocalizationManager::GetNextLanguage() const {
    // Counts from the language whose texts are loaded, not from the font language. It only names
    // the next one; the caller has to load it.
    const int current = static_cast<int>(_currentLanguage);
    if (current >= static_cast<int>(Languages::None) && current < static_cast<int>(Last))
        return static_cast<Languages>(current + 1);
    return Languages::ChineseSimplified;
}

bool LocalizationManager::InFallbackSet(Languages language) {
    // The CJK languages: the heading face has Latin, Cyrillic and Vietnamese, and the content check holds every
    // other language's texts to it.
    constexpr unsigned FallbackMask = 0x0306;
    // Each bit of the mask stands for the enum value of that number: 0x0306 has bits 1, 2, 8 and 9
    // set, the two Chinese, Japanese and Korean. For Japanese, 0x0306 >> 8 is 3, whose lowest bit
    // is 1. The mask has to change if those values do, and the range test keeps the shift within
    // it.
    const int value = static_cast<int>(language);
    return value >= 0 && value < 16 && (FallbackMask >> value & 1) != 0;
}

// The three fonts of the menus: the heading face for the main one, the body face where English labels ask for the
// third, and the regular face, behind which the CJK font opens, for the languages that need every script.
FontFace LocalizationManager::GetFallBackFont() {
    return FontFace::Regular;
}

FontFace LocalizationManager::GetNormalFont() {
    return FontFace::Heading;
}

FontFace LocalizationManager::FreshmanFont() {
    return FontFace::Body;
}

FontFace LocalizationManager::GetCurrentFontFamily() const {
    return InFallbackSet(language) ? GetFallBackFont() : GetNormalFont();
}

FontFace LocalizationManager::GetFreshmanFont() const {
    if (InFallbackSet(language)) return GetFallBackFont();
    return language == Languages::English ? FreshmanFont() : GetNormalFont();
}

bool LocalizationManager::AlternativeFontUsed() const {
    return InFallbackSet(language);
}

// True for every language but English, not just the CJK ones, because GetFreshmanFont gives the
// body face to English alone.
bool LocalizationManager::AlternativeFontForFreshmanUsed() const {
    return language != Languages::English;
}

int64_t LocalizationManager::GetUtcOffset() {
    constexpr DateTicks Minute = 60 * TicksPerSecond;
    const DateTicks apart = Clock::LocalNow() - Clock::UtcNow();
    // The two clock readings are taken a moment apart, so the difference is rounded to the nearest
    // whole minute. Integer division cuts toward zero, so the half minute added takes the sign of
    // the difference: slightly less than 120 minutes gives 120, and slightly less than 210 minutes
    // behind gives -210.
    const int64_t offset = (apart + (apart >= 0 ? Minute / 2 : -Minute / 2)) / Minute * Minute;
    Debug::Log(fmt::format("utcOffset {}", offset / Minute));
    return offset;
}

void LocalizationManager::TestAllLanguages() {
    if (!Debug::isDebugBuild()) return;
    // None is passed too, but LoadLanguage ignores it. Each load that succeeds replaces the table
    // and raises LanguageChanged, and the last of them stays current.
    for (int value = 0; value <= static_cast<int>(Last); ++value) LoadLanguage(EnumName(static_cast<Languages>(value)));
}

double LocalizationManager::TestPerformance() {
    const auto start = std::chrono::steady_clock::now();
    // No member has this name, so LoadLanguage turns to English. If English is already loaded it
    // returns early, and the time covers little more than the name lookup.
    LoadLanguage("Finnish");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void LocalizationManager::PrintTranslationsToFile(Languages printed, std::string_view filename) {
    // This switches the running game to the printed language, and nothing here switches it back.
    LoadLanguage(EnumName(printed));
    const auto folder = Paths::DataFolder();
    if (!folder) return;
    // Only a name: the file goes in the data folder whatever the caller passes.
    const auto path = *folder / std::filesystem::path(filename).filename();
    Log::Info(fmt::format("printing the {} texts to {}", EnumName(printed), path.string()));
    std::ofstream out(path);
    out << "Velkora translations for " << EnumName(printed) << "\n";
    for (const auto& [key, text] : _strings) {
        std::string line = text;
        // A line feed inside a text would break the rule of one text a line.
        ReplaceAll(line, "\n", " ");
        out << line << "\n";
    }
}

}  // namespace kelto
