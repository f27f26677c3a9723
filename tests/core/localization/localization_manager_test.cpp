/*
 * Covers localized texts from parsing a file to the words and face a label shows. Loading a
 * language replaces the table and raises a static event, and labels that are enabled rewrite
 * themselves during the load. The fixture makes a manager on test content and counts that event,
 * which tells a real switch from a load that changed nothing.
 */
#include "core/localization/localization_manager.h"

#include <gtest/gtest.h>

#include "core/localization/localized_label.h"
#include "engine/ui/text_target.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/text_style.h"
#include "engine/scene/world.h"
#include "support/test_profile.h"

namespace kelto {
namespace {

using Languages = LocalizationManager::Languages;
using Table = std::map<std::string, std::string, std::less<>>;

TEST(LanguageFile, ReadsKeysAndTextsByItsRules) {
    Table table;
    // Six lines count, those with an equals sign, including the second play, whose text is dropped
    // because the first stays. Placeholders are renumbered from 0, so {2} becomes {1}. A text is
    // cut at a slash, even inside quotes, and at a second equals sign: "a = b" leaves "a".
    const int lines = LocalizationManager::Parse(
        "play = \"Play {1} vs {2}\"; // two names\n"
        "// only a comment\n"
        "\n"
        "  quote = \"say \\\"hi\\\" now\"\n"
        "lines = two\\nlines\n"
        "site = \"kelto.example/play\"\n"
        "sum = a = b\n"
        "no equals sign here\n"
        "play = \"second\"\n",
        table);
    EXPECT_EQ(lines, 6);
    EXPECT_EQ(table, (Table{{"play", "Play {0} vs {1}"},
                            {"quote", "say \"hi\" now"},
                            {"lines", "two\nlines"},
                            {"site", "kelto.example"},
                            {"sum", "a"}}));
}

struct Localization : ::testing::Test {
    Localization() {
        Assets::SetContentFolder("test-content");
        manager = &SceneObject::Create("Localization").Add<LocalizationManager>();
        LocalizationManager::LanguageChanged.Add(&changes, [this] { ++changes; });
    }
    // The event is static and its handler holds this fixture, so it is removed under the same
    // address it was added with.
    ~Localization() override { LocalizationManager::LanguageChanged.Remove(&changes); }
    LocalizationManager* manager;
    int changes = 0;
};

TEST_F(Localization, ChoosesLanguagesByNameAndKeepsTheTextsWhenAFileIsMissingOrEmpty) {
    manager->LoadLanguage("Finnish");  // unknown: English
    EXPECT_EQ(manager->GetCurrentLanguage(), Languages::English);
    EXPECT_EQ(manager->GetString("name"), "Kelto");
    // English is already loaded and "None" changes nothing either, so the count stays at the 1
    // from the first load.
    for (const char* same : {"None", "English"}) manager->LoadLanguage(same);
    EXPECT_EQ(changes, 1);
    // "Chinese" is the simplified one, whose file the tests lack: the English texts stay.
    manager->LoadLanguage("Chinese");
    manager->LoadLanguage("Danish");
    EXPECT_EQ(manager->GetCurrentLanguage(), Languages::English);
    EXPECT_EQ(manager->GetString("name"), "Kelto");
    // Neither of the two loads that failed touched the language, the texts or the count.
    EXPECT_EQ(changes, 1);
    manager->LoadLanguage("Russian");
    // Read without arguments, a text keeps its placeholder.
    EXPECT_EQ(manager->GetString("play"), "Играть {0}");
    EXPECT_EQ(manager->GetString("name"), "name");  // one language at a time
    EXPECT_EQ(changes, 2);
}

TEST_F(Localization, FormatsWithTheTextsOfKeysOrPlainValues) {
    manager->LoadLanguage("English");
    EXPECT_EQ(manager->GetString("missing"), "missing");
    // Each argument is first looked up as a key: "name" gives Kelto, while "Rival" is no key and
    // goes in as it is.
    EXPECT_EQ(manager->GetFormattedString("play", {"name", "Rival"}), "Play Kelto vs Rival");
    EXPECT_EQ(manager->GetStringAndReplaceOccurences("name", "l", "L"), "KeLto");
}

TEST_F(Localization, UnitsAreWrittenAsTheLanguageWritesThem) {
    manager->LoadLanguage("English");
    // The call is static and names no language, yet the same key and number give another unit
    // after the next load.
    EXPECT_EQ(LocalizationManager::WithUnit("seconds_short", "10"), "10 s");
    manager->LoadLanguage("Russian");
    EXPECT_EQ(LocalizationManager::WithUnit("seconds_short", "10"), "10 с");
}

TEST_F(Localization, PicksFontsAndTheNextLanguageByTheLanguageLoaded) {
    struct Case {
        const char* language;
        FontFace family, freshman;
    };
    for (const Case& c :
         {Case{"English", FontFace::Heading, FontFace::Body}, Case{"Russian", FontFace::Heading, FontFace::Heading}}) {
        manager->LoadLanguage(c.language);
        EXPECT_EQ(manager->GetCurrentFontFamily(), c.family) << c.language;
        EXPECT_EQ(manager->GetFreshmanFont(), c.freshman) << c.language;
    }
    // Russian is still loaded from the last case above, and Spanish follows it; another order of
    // cases would change this answer.
    EXPECT_EQ(manager->GetNextLanguage(), Languages::Spanish);
    // This goes by its argument and not by the loaded language, so nothing is loaded here.
    for (auto [language, fallback] : {std::pair{Languages::Japanese, true},
                                      {Languages::Korean, true},
                                      {Languages::ChineseTraditional, true},
                                      {Languages::Polish, false},
                                      {Languages::Russian, false},
                                      {Languages::German, false},
                                      {Languages::Vietnamese, false}})
        EXPECT_EQ(LocalizationManager::InFallbackSet(language), fallback);
}

TEST_F(Localization, StartsInTheSavedLanguageOrTheDevicesOne) {
    testing::TestProfile profile;
    // Has to be in the profile before Init and Start run, for the first language is picked there.
    profile.language = static_cast<int>(Languages::Russian);
    manager->Start(manager->Init());
    EXPECT_EQ(manager->GetCurrentLanguage(), Languages::Russian);
    EXPECT_EQ(manager->FontLanguage(), Languages::Russian);
}

/// Stands in for the canvas's text element.
struct ShownText : Component, TextTarget {
    std::string text;
    // The face present when a label is added is the one it returns to after a fallback, so a test
    // that wants another sets it first.
    FontFace font = FontFace::Body;
    void SetText(std::string_view value) override { text = value; }
    const std::string& GetText() const override { return text; }
    void SetFont(FontFace value) override { font = value; }
    FontFace GetFont() const override { return font; }
};

TEST_F(Localization, ALabelFollowsTheLanguageWhileEnabledWithItsFontRulesAndTags) {
    manager->LoadLanguage("English");
    SceneObject& object = SceneObject::Create("Label");
    auto& shown = object.Add<ShownText>();
    auto& label = object.Add<LocalizedLabel>();
    label.SetKey("play", {"name", "CPU"});
    World::Frame(1.f / 60);
    EXPECT_EQ(shown.text, "Play Kelto vs CPU");
    EXPECT_EQ(shown.font, FontFace::Body) << "a body text keeps its face";
    manager->LoadLanguage("Russian");
    // The Russian table has no "name", so the key itself is filled in, and the second argument has
    // no placeholder to go to. No frame is needed between the load and the new text.
    EXPECT_EQ(shown.text, "Играть name");
    EXPECT_EQ(shown.font, FontFace::Body);  // the faces have Cyrillic

    // A heading keeps its face too; a script the faces lack takes the fallback, and a language that has it again
    // brings back the face each was made with.
    SceneObject& heading = SceneObject::Create("Heading");
    auto& shownHeading = heading.Add<ShownText>();
    shownHeading.font = FontFace::Heading;
    heading.Add<LocalizedLabel>().SetKey("play");
    EXPECT_EQ(shownHeading.font, FontFace::Heading);
    manager->LoadLanguage("Japanese");
    EXPECT_EQ(shown.font, LocalizationManager::GetFallBackFont());
    EXPECT_EQ(shownHeading.font, LocalizationManager::GetFallBackFont());
    manager->LoadLanguage("Russian");
    EXPECT_EQ(shown.font, FontFace::Body);
    EXPECT_EQ(shownHeading.font, FontFace::Heading);

    object.SetActive(false);
    manager->LoadLanguage("English");
    // The inactive label missed the switch to English and still shows its Russian text.
    EXPECT_EQ(shown.text, "Играть name");
    object.SetActive(true);
    label.SetKey("gone");
    EXPECT_EQ(shown.text, "gone");
}

TEST_F(Localization, ALanguageButtonSwitchesTheLanguageAndRemembersItInTheProfile) {
    testing::TestProfile profile;
    manager->LoadLanguage("Russian");
    SceneObject& object = SceneObject::Create("Button");
    auto& button = object.Add<LanguageButton>();
    // The handler is found by its name as text, so renaming it would break this at run time, not
    // when compiling.
    ASSERT_TRUE(button.Call("OnLanguageButtonOnClick"));  // a button made in code is for English
    EXPECT_EQ(manager->GetCurrentLanguage(), Languages::English);
    EXPECT_EQ(profile.language, static_cast<int>(Languages::English));
    EXPECT_GE(profile.saves, 1);
}

}  // namespace
}  // namespace kelto
