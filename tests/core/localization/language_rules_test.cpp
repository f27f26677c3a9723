/*
 * Writes a set of language files into a temporary folder, runs the checker over them and compares
 * the faults it returns. A case swaps out one or a few files and the rest hold the English texts,
 * so a fault can be traced to the swap. The English file is the measure for the keys and
 * placeholders of the others. Lists are compared whole, so an extra, missing or reordered message
 * fails too.
 */
#include "core/localization/language_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/render/fonts.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

// The last test builds its expected list by walking this one, so the order here has to be the
// order in which the checker reports the files.
constexpr const char* Languages[] = {"ChineseSimplified",
                                     "ChineseTraditional",
                                     "Danish",
                                     "English",
                                     "French",
                                     "German",
                                     "Italian",
                                     "Japanese",
                                     "Korean",
                                     "Portuguese",
                                     "Polish",
                                     "Russian",
                                     "Spanish",
                                     "Turkish",
                                     "Vietnamese"};

constexpr const char* English = "// the texts\nplay = \"Play\";\nversus = \"{1} vs {2}\";\n";

/// A content folder in which every language has the English texts, but for the files given.
struct LanguageRules : ::testing::Test {
    testing::TemporaryFolder folder;
    Fonts fonts;

    // The value "missing" leaves a language's file out. A name that is not in Languages writes
    // nothing, so a misspelt one would only check the unchanged set.
    std::vector<std::string> Check(const std::map<std::string, std::string>& files) {
        // Cleared on each call, or a file from an earlier case would still be there when the next
        // one wants it missing.
        std::filesystem::remove_all(folder / "text");
        std::filesystem::create_directories(folder / "text");
        for (const char* language : Languages) {
            const auto given = files.find(language);
            if (given != files.end() && given->second == "missing") continue;
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before the checker reads it.
            std::ofstream(folder / "text" / (std::string(language) + ".txt"), std::ios::binary)
                << (given != files.end() ? given->second : English);
        }
        return CheckLanguageFiles(folder.Path().string(), fonts);
    }
};

TEST_F(LanguageRules, AFullSetPassesWithCommentsAndTheirOwnScripts) {
    // Also passes a last line without its semicolon, blank lines, and {2} before {1}: placeholders
    // may change places.
    EXPECT_EQ(Check({{"French", "play = \"Jouer\"; // le bouton\n\nversus = \"{2} contre {1}\"\n"},
                     {"Polish", "play = \"Graj, żółć\";\nversus = \"{1} – {2}\";\n"},
                     {"Japanese", "play = \"プレイ\";\nversus = \"{1}対{2}\";\n"},
                     {"Vietnamese", "play = \"Chơi\";\nversus = \"{1} đấu {2}\";\n"}}),
              std::vector<std::string>{});
}

TEST_F(LanguageRules, NamesEachFaultWithItsFileAndLine) {
    struct Case {
        const char* language;
        std::string file;
        std::string error;
    };
    // Each file holds a single fault and may cause only one message. Lines count from 1; a missing
    // key or file has no line to name. In the second case {1} stands twice but is named once.
    const Case cases[] = {
        {"French", "play = \"Jouer\";\n", "text/French.txt: 'versus' is missing"},
        {"French", "play = \"Jouer\";\nversus = \"{1} contre {1}\";\n",
         "text/French.txt:2: 'versus' has the placeholders {1}, and English has {1} {2}"},
        {"Italian", "play = \"Gioca\";\nversus = \"{2} contro {3}\";\n",
         "text/Italian.txt:2: 'versus' has the placeholders {2} {3}, and English has {1} {2}"},
        {"Spanish", "play = \"Jugar\";\nversus = \"{1} vs {2}\";\nextra = \"Más\";\n",
         "text/Spanish.txt:3: 'extra' is no English key"},
        {"Danish", "play = \"Spil\";\nplay = \"Igen\";\nversus = \"{1} mod {2}\";\n",
         "text/Danish.txt:2: 'play' is given twice"},
        {"German", "versus = \"{1} vs {2}\";\nplay = \"Hin / her\";\n",
         "text/German.txt:2: a text cannot hold a '/': the line is cut there"},
        {"German", "play = Spielen/jetzt;\nversus = \"{1} vs {2}\";\n",
         "text/German.txt:1: a text cannot hold a '/': the line is cut there"},
        {"Turkish", "play = \"Oyna = başla\";\nversus = \"{1} - {2}\";\n",
         "text/Turkish.txt:1: a text cannot hold an '=': the text ends there"},
        {"Portuguese", "play = \"Jogar\";\n\"Jogar\";\nversus = \"{1} x {2}\";\n",
         "text/Portuguese.txt:2: a line of texts reads key = \"text\";"},
        // A Latin text may hold a word of another script: the fallback font draws it in any face.
        {"French", "play = \"Jouer \xF3\xB0\x80\x80 日本\";\nversus = \"{1} vs {2}\";\n",
         "text/French.txt:1: no font of French can draw '\xF3\xB0\x80\x80' (U+F0000) in 'play'"},
        // A character of no script at all: not even the fallback has it.
        {"Korean", "play = \"플레이 \xF3\xB0\x80\x80\";\nversus = \"{1} 대 {2}\";\n",
         "text/Korean.txt:1: no font of Korean can draw '\xF3\xB0\x80\x80' (U+F0000) in 'play'"},
        {"Russian", "missing", "text/Russian.txt: missing: every language has a file of texts"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check({{c.language, c.file}}), std::vector<std::string>{c.error}) << c.file;
    }
}

TEST_F(LanguageRules, TheEnglishKeysAreTheMeasureAndAMissingEnglishSaysSoOnce) {
    std::vector<std::string> extra;
    // A std::string for each name makes the comparison go by content; two const char* would
    // compare addresses.
    for (const std::string language : Languages)
        if (language != "English") extra.push_back("text/" + language + ".txt:3: 'versus' is no English key");
    // English itself passes with one key, and the versus in each other file becomes the fault.
    // With no English at all there is nothing to measure by, so the others are not reported.
    EXPECT_EQ(Check({{"English", "play = \"Play\";\n"}}), extra);
    EXPECT_EQ(Check({{"English", "missing"}}),
              std::vector<std::string>{"text/English.txt: missing: every language has a file of texts"});
}

}  // namespace
}  // namespace kelto
