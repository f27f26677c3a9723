/*
 * Checks what Device reports about the machine it runs on, how it turns locale names and
 * environment variables into a language, and how it keeps an id on disk. LanguageOfLocale is fed
 * from a table, while Language is driven through the four variables that the test sets before each
 * call. The id test works in throwaway folders, so no real data folder is read or written. The
 * advertising id arrives through a request that has to be waited for.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;

TEST(Device, DescribesTheMachine) {
    EXPECT_GE(Device::ProcessorCount(), 1);
    EXPECT_GT(Device::SystemMemoryMegabytes(), 256);
    EXPECT_NE(Device::OperatingSystem().find("Linux"), std::string::npos) << Device::OperatingSystem();
    EXPECT_FALSE(Device::Model().empty());
}

TEST(Device, NamesTheLanguageOfALocale) {
    // An encoding such as ".UTF-8" or a modifier such as "@latin" does not change the answer, and
    // neither does letter case. The territory matters for Chinese: TW and HK give the traditional
    // form, CN or no territory the simplified one.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},
        {"en_GB", "English"},
        {"fr", "French"},
        {"pt_BR.utf8", "Portuguese"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"ja_JP.eucJP", "Japanese"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_HK", "ChineseTraditional"},
        {"zh", "ChineseSimplified"},
        {"sr_RS@latin", "Serbian"},
        {"C", "English"},
        {"POSIX", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
        {"tlh_KL", "Unknown"},
        {"DE_de", "German"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST(Device, TakesTheLanguageFromTheEnvironmentInOrder) {
    struct Case {
        const char *language, *all, *messages, *lang, *expected;
    };
    // Each row empties one more variable from the left, so the answer moves on to the next one: an
    // empty value counts as unset. LANGUAGE may hold a list, and "it:de" yields its first entry.
    const Case cases[] = {
        {"it:de", "fr_FR.UTF-8", "es_ES", "ru_RU", "Italian"},
        {"", "fr_FR.UTF-8", "es_ES", "ru_RU", "French"},
        {"", "", "es_ES", "ru_RU", "Spanish"},
        {"", "", "", "ru_RU.UTF-8", "Russian"},
        {"", "", "", "", "English"},
    };
    for (const auto& c : cases) {
        setenv("LANGUAGE", c.language, 1);
        setenv("LC_ALL", c.all, 1);
        setenv("LC_MESSAGES", c.messages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(Device::Language(), c.expected);
    }
}

TEST(Device, KeepsOneRandomIdInTheDataFolder) {
    testing::TemporaryFolder one, other;
    const std::string id = Device::IdIn(one.Path());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(Device::IdIn(one.Path()), id);
    EXPECT_NE(Device::IdIn(other.Path()), id);
    // With no folder there is nowhere to keep an id, so two calls give two different ones.
    EXPECT_NE(Device::IdIn(std::nullopt), Device::IdIn(std::nullopt));

    // A damaged file is replaced by a new id, which then stays.
    std::ofstream(one / "device-id") << "not an id";
    const std::string fresh = Device::IdIn(one.Path());
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(Device::IdIn(one.Path()), fresh);
}

TEST(Device, AnswersTheAdvertisingIdLaterAndEmpty) {
    auto request = RequestAdvertisingId();
    ASSERT_TRUE(request->WaitFor(5s));
    // Stops the test here if there is no result, since the lines below dereference it.
    ASSERT_TRUE(request->Result());
    EXPECT_EQ(request->Result()->id, "");
    EXPECT_TRUE(request->Result()->trackingLimited);
}

}  // namespace
}  // namespace kelto
