/*
 * Checks where Paths looks for the program's own folders and how it chooses and creates the data
 * folder. The choice is made once per process, so the data folder tests do their work in child
 * processes and report through the exit code. Options and environment variables set there do not
 * reach the other tests.
 */
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

using testing::TemporaryFolder;

TEST(Paths, ContentAndBakedLieBesideTheProgram) {
    EXPECT_TRUE(std::filesystem::exists(Paths::ProgramFolder() / "kelto-tests"));
    EXPECT_EQ(Paths::ContentFolder(), Paths::ProgramFolder() / "content");
    EXPECT_EQ(Paths::BakedFolder(), Paths::ProgramFolder() / "baked");
}

TEST(Paths, DataFolderComesFromTheOptionThenTheEnvironment) {
    TemporaryFolder temp;
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> option;
        std::string xdg;
        std::filesystem::path expected;
    };
    // The option wins over XDG_DATA_HOME and is used exactly as given, while the other two sources
    // get "kelto" added. An empty or relative XDG_DATA_HOME is passed over in favour of HOME.
    const Case cases[] = {
        {"option", temp / "given/deeper", "/nowhere", temp / "given/deeper"},
        {"xdg", std::nullopt, (temp / "xdg").string(), temp / "xdg/kelto"},
        {"home when xdg is empty", std::nullopt, "", temp / "home/.local/share/kelto"},
        {"home when xdg is relative", std::nullopt, "relative/data", temp / "home/.local/share/kelto"},
    };
    for (const auto& [name, option, xdg, expected] : cases) {
        // Each case in a process of its own, since the folder is chosen once a run.
        const int code = testing::RunInChild([&] {
            setenv("HOME", (temp / "home").c_str(), 1);
            setenv("XDG_DATA_HOME", xdg.c_str(), 1);
            if (option) Paths::SetDataFolder(*option);
            const auto folder = Paths::DataFolder();
            // The folder must also exist by now, parents included: "given/deeper" starts with
            // neither level present.
            return folder == expected && std::filesystem::is_directory(expected) ? 0 : 1;
        });
        EXPECT_EQ(code, 0) << name;
    }
}

TEST(Paths, AFolderThatCannotBeMadeTurnsSavingOffAndSaysSoOnce) {
    TemporaryFolder temp;
    // A plain file in the place of a parent folder stops creation even for root, whom permission
    // bits would not stop.
    std::ofstream(temp / "blocker") << "a file where a folder should go";
    const auto errors = temp / "errors.txt";
    const int code = testing::RunInChild(
        [&] {
            Paths::SetDataFolder(temp / "blocker/kelto");
            // The second call must give the same empty answer without logging again.
            return !Paths::DataFolder() && !Paths::DataFolder() ? 0 : 1;
        },
        errors);
    EXPECT_EQ(code, 0);
    const std::string logged = testing::ReadText(errors);
    EXPECT_NE(logged.find("error: Cannot make the data folder"), std::string::npos) << logged;
    // The first and last match are at the same place only when the error was logged once.
    EXPECT_EQ(logged.find("error:"), logged.rfind("error:")) << logged;
}

}  // namespace
}  // namespace kelto
