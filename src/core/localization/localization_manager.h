#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/utilities/singleton_base.h"
#include "engine/scene/event.h"

namespace kelto {

enum class FontFace;
enum class HanForms;

/// Every text the player reads, by key, in the current language: one text file per language in content/text,
/// named after its `Languages` member, with lines of `key = "text";` and `//` comments. A missing key shows as the
/// key itself.
class LocalizationManager : public SingletonBase<LocalizationManager> {
public:
    /// The member names are the names of the language files, and their values are stored in profiles.
    enum class Languages {
        None = 0,
        ChineseSimplified = 1,
        ChineseTraditional = 2,
        Danish = 3,
        English = 4,
        French = 5,
        German = 6,
        Italian = 7,
        Japanese = 8,
        Korean = 9,
        Portuguese = 10,
        Polish = 11,
        Russian = 12,
        Spanish = 13,
        Turkish = 14,
        Vietnamese = 15,
    };

    static void Describe(Type<LocalizationManager>& type);

    /// After a language has been loaded.
    static Event<> LanguageChanged;

    /// Its step of the start-up: the first time, loads the language the player chose, or the device's.
    Routine Init();
    /// By member name; "Chinese" is the simplified one, an unknown name is English. None or the language already
    /// loaded changes nothing; so does a language whose file is missing or empty.
    void LoadLanguage(std::string_view newLanguageStr);

    std::string GetString(std::string_view key) const;
    /// The key's text in the current language, or the key itself while there is no localization manager.
    static std::string Text(std::string_view key);
    /// A format argument: its text when it is a key, else itself.
    std::string GetArgument(std::string_view key) const;
    /// The text of `key` with {0}, {1}, ... replaced by the texts of the keys given; a value that is no key goes in
    /// as it is.
    std::string GetFormattedString(std::string_view key, const std::vector<std::string>& replaceStrings) const;
    /// A number with its unit as the language writes it: `unitKey` is "seconds_short" or "metres_short". Without a
    /// manager the symbol follows the number.
    static std::string WithUnit(std::string_view unitKey, const std::string& number);
    /// A countdown as an offer shows it: "Time left: 9 s", the seconds rounded to whole ones and never below 0.
    static std::string TimeLeft(float seconds);
    std::string GetStringAndReplaceOccurences(std::string_view key, std::string_view toBeReplaced,
                                              std::string_view toReplaceWith) const;
    Languages GetCurrentLanguage() const { return _currentLanguage; }
    /// The language whose font rules apply.
    Languages FontLanguage() const { return language; }
    /// The next in value order; after the last, or from none, the first.
    Languages GetNextLanguage() const;

    // Fonts, by the language whose rules apply.
    FontFace GetCurrentFontFamily() const;
    FontFace GetFreshmanFont() const;
    bool AlternativeFontUsed() const;
    bool AlternativeFontForFreshmanUsed() const;
    static FontFace GetFallBackFont();
    static FontFace GetNormalFont();
    /// The third font, where English labels ask for it.
    static FontFace FreshmanFont();
    /// Whether the language needs the fallback font, which has every script.
    static bool InFallbackSet(Languages language);
    /// The shapes its Han characters take; Japanese for the languages that write none.
    static HanForms HanFormsOf(Languages language);
    bool RightToLeftReadingOrder() const { return false; }

    /// The device zone's offset from UTC, in ticks.
    static int64_t GetUtcOffset();

    // Debug aids.
    void TestAllLanguages();
    /// Milliseconds to load a language that has no file, and so loads English.
    double TestPerformance();
    /// Writes every text of a language, one a line, to a file of that name in the data folder.
    void PrintTranslationsToFile(Languages language, std::string_view filename);

    /// Whether the English texts in the content folder have the key: what content may name.
    static bool IsEnglishKey(std::string_view key);

    /// Reads the lines of a language file into a table; what it found wrong goes to the log.
    static int Parse(std::string_view text, std::map<std::string, std::string, std::less<>>& into);

private:
    bool testAllLanguagesAtLoad = false;
    Languages language = Languages::None;
    Languages _currentLanguage = Languages::None;
    std::map<std::string, std::string, std::less<>> _strings;
    bool init = false;
};

}  // namespace kelto
