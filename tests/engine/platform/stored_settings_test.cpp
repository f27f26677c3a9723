/*
 * Checks that StoredSettings keeps typed values in a text file, saves them on request and on
 * destruction, and copes with damaged files, missing or read-only folders and a process killed
 * while saving. Most tests write through one object and read through a second one on the same
 * folder, so the values must have gone through the file. Inner scopes matter here, since leaving
 * them is what triggers the save at the end. The failing and killed saves run in child processes.
 */
#include "engine/platform/stored_settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

using testing::TemporaryFolder;

TEST(StoredSettings, KeepsTypedValuesAcrossRuns) {
    TemporaryFolder data;
    // Tab, newline and backslash have a meaning in the file format, so they must be escaped there.
    // The last bytes are not valid UTF-8 and must come back unchanged as well.
    const std::string awkward = "tab\there\nnew line \\ back\rslash \xff\xfe bytes";
    {
        StoredSettings settings(data.Path());
        // The smallest int is written as a subtraction because 2147483648 itself does not fit an
        // int.
        settings.SetInt("coins", -2147483647 - 1);
        settings.SetFloat("volume", 0.1f);
        settings.SetFloat("never", std::numeric_limits<float>::infinity());
        settings.SetString("name", awkward);
        settings.SetString(awkward, "a key like any other");
        settings.SetInt("gone", 1);
        settings.DeleteKey("gone");
        settings.SetString("retyped", "text");
        // Setting a key with another type replaces the old entry, so the text is gone afterwards.
        settings.SetInt("retyped", 7);
        EXPECT_TRUE(settings.Save());
    }
    StoredSettings settings(data.Path());
    EXPECT_EQ(settings.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(settings.GetFloat("volume"), 0.1f);
    EXPECT_EQ(settings.GetFloat("never"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(settings.GetString("name"), awkward);
    EXPECT_EQ(settings.GetString(awkward), "a key like any other");
    EXPECT_FALSE(settings.HasKey("gone"));
    EXPECT_EQ(settings.GetInt("retyped"), 7);
    // A key of another type, or none, reads as the default.
    EXPECT_EQ(settings.GetString("retyped", "fallback"), "fallback");
    EXPECT_EQ(settings.GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(settings.GetInt("missing", 9), 9);
}

TEST(StoredSettings, SavesAtExitAndDeleteAllEmptiesTheFile) {
    TemporaryFolder data;
    { StoredSettings(data.Path()).SetInt("unsaved until the end", 3); }
    {
        StoredSettings settings(data.Path());
        // The value was never saved explicitly; the destructor of the temporary object above wrote
        // it.
        EXPECT_EQ(settings.GetInt("unsaved until the end"), 3);
        settings.DeleteAll();
    }
    // Emptying has to reach the file as well, again through the destructor.
    EXPECT_FALSE(StoredSettings(data.Path()).HasKey("unsaved until the end"));
}

TEST(StoredSettings, SetsADamagedFileAsideAndStartsEmpty) {
    const char* header = "# Kelto settings: type, key and value, split by tabs\n";
    // Each entry breaks one rule of the format. An empty file counts as damaged too, since it
    // lacks the header and the end line. In the third entry the coins line is readable, but
    // without the end line nothing is taken from the file.
    const std::string damaged[] = {
        "",
        "not settings at all",
        std::string(header) + "int\tcoins\t12\n",                  // cut short before the end line
        std::string(header) + "int\tcoins\t12x\n# end\n",          // a number with a tail
        std::string(header) + "int\tcoins\t99999999999\n# end\n",  // too big for an int
        std::string(header) + "bool\tcoins\t1\n# end\n",           // no such type
        std::string(header) + "string\tname\tbad \\q escape\n# end\n",
        std::string(header) + "string\tname\n# end\n",
    };
    for (const std::string& bytes : damaged) {
        TemporaryFolder data;
        std::ofstream(data / "settings.txt", std::ios::binary) << bytes;
        StoredSettings settings(data.Path());
        EXPECT_FALSE(settings.HasKey("coins")) << bytes;
        // The damaged bytes are kept unchanged under another name, so the next save does not
        // destroy them.
        EXPECT_EQ(testing::ReadText(data / "settings.txt.damaged"), bytes);
        settings.SetInt("coins", 1);
        EXPECT_TRUE(settings.Save());
        // After the damage was set aside, the folder works as usual for the next object.
        EXPECT_EQ(StoredSettings(data.Path()).GetInt("coins"), 1) << bytes;
    }
}

TEST(StoredSettings, WithoutAFolderKeepsValuesForTheRun) {
    StoredSettings settings(std::nullopt);
    settings.SetString("name", "Ada");
    EXPECT_EQ(settings.GetString("name"), "Ada");
    // Save reports false because there is nowhere to write, but the values remain readable.
    EXPECT_FALSE(settings.Save());
}

TEST(StoredSettings, AReadOnlyFolderKeepsValuesInMemoryAndLogsOnce) {
    TemporaryFolder temp;
    const auto data = temp / "data";
    std::filesystem::create_directory(data);
    { StoredSettings(data).SetInt("coins", 5); }
    // Mode 0555 forbids creating or renaming files in the folder. The file with 5 coins was
    // written before this.
    chmod(data.c_str(), 0555);
    const auto errors = temp / "errors.txt";
    const int code = testing::RunInChild(
        [&] {
            // Root ignores permission bits, so the child gives up its rights first. Each exit code
            // names a different step that went wrong.
            if (!testing::BecomeUnprivileged()) return 2;
            StoredSettings settings(data);
            if (settings.GetInt("coins") != 5) return 3;
            settings.SetInt("coins", 6);
            if (settings.Save()) return 4;
            settings.SetInt("coins", 7);
            // A second failed save must return false again, but add no second error to the log.
            if (settings.Save()) return 5;
            return settings.GetInt("coins") == 7 ? 0 : 6;
        },
        errors);
    EXPECT_EQ(code, 0);
    const std::string logged = testing::ReadText(errors);
    EXPECT_NE(logged.find("error: Cannot save the settings"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("error:"), logged.rfind("error:")) << logged;
    // Memory went on to 7 in the child, while the file still holds the last value that was saved.
    EXPECT_EQ(StoredSettings(data).GetInt("coins"), 5);
}

TEST(StoredSettings, AFileKilledMidSaveIsStillWhole) {
    TemporaryFolder data;
    // Large enough that a save takes a while, so kills land inside writes and renames.
    const std::string padding(20'000, 'x');
    // The kill comes after 5 ms in the first round and 82 ms in the last, so it lands at different
    // points of a save.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            // The child never leaves the loop below; SIGKILL ends it without running destructors,
            // so no closing save can repair the file.
            StoredSettings settings(data.Path());
            // Counting goes on from what earlier rounds saved.
            for (int i = settings.GetInt("count");; ++i) {
                settings.SetInt("count", i + 1);
                // The two values belong together: a count of 42 goes with padding that ends in 41.
                // A file mixed from two saves would break this pair.
                settings.SetString("padding", padding + std::to_string(i));
                settings.Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        kill(child, SIGKILL);
        // The child must be gone before the file is opened here, or it could still be changing it.
        waitpid(child, nullptr, 0);

        StoredSettings settings(data.Path());
        ASSERT_FALSE(std::filesystem::exists(data / "settings.txt.damaged")) << "round " << round;
        const int count = settings.GetInt("count");
        // A count of 0 means that the kills so far came before any save was complete, so there is
        // no padding to compare.
        if (count > 0) {
            EXPECT_EQ(settings.GetString("padding"), padding + std::to_string(count - 1));
        }
    }
    // Guards against a run in which no save ever finished and the comparison above was skipped
    // each time.
    EXPECT_GT(StoredSettings(data.Path()).GetInt("count"), 0);
}

}  // namespace
}  // namespace kelto
