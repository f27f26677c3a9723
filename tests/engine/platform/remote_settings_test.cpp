/*
 * Checks how RemoteSettings reads a JSON file from the data folder, and what it answers when a
 * value, its type or the whole file is unusable. WriteRemote puts the file in place before an
 * object is built on that folder. Overrides are static, shared by the process, and win over the
 * file until they are cleared. The wrong type test runs in a child process so that its error
 * output can be captured and counted.
 */
#include "engine/platform/remote_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

using testing::TemporaryFolder;

void WriteRemote(const TemporaryFolder& data, std::string_view json) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read at once.
    std::ofstream(data / "remote-settings.json") << json;
}

TEST(RemoteSettings, ReadsTypedValuesAndFallsBackOnTheRest) {
    TemporaryFolder data;
    // The numbers probe the edges of GetInt: 4.0 counts as whole and 3.5 does not, "huge" is 2^64
    // - 1, and "below" is one less than the smallest 32-bit int.
    WriteRemote(data, R"({"rounds": 3, "whole": 4.0, "half": 3.5, "huge": 18446744073709551615, "below": -2147483649,
                          "gravity": -9.5, "ads": true, "store": "https://kelto.example", "list": [1, 2]})");
    const RemoteSettings remote(data.Path());
    EXPECT_EQ(remote.GetInt("rounds"), 3);
    EXPECT_EQ(remote.GetInt("whole"), 4);
    EXPECT_EQ(remote.GetFloat("rounds"), 3.f);
    EXPECT_EQ(remote.GetFloat("gravity"), -9.5f);
    EXPECT_TRUE(remote.GetBool("ads"));
    EXPECT_EQ(remote.GetString("store"), "https://kelto.example");
    EXPECT_TRUE(remote.HasKey("list"));
    EXPECT_FALSE(remote.HasKey("missing"));

    struct Fallback {
        const char* key;
        int fallback;
    };
    // Each key has a fallback of its own, so a value from the wrong key could not pass.
    for (const auto& [key, fallback] :
         {Fallback{"half", 7}, {"huge", 8}, {"below", 9}, {"store", 10}, {"ads", 11}, {"list", 12}, {"missing", 13}})
        EXPECT_EQ(remote.GetInt(key, fallback), fallback) << key;
    // Types are not converted into one another: a number does not read as text, text as a bool, or
    // a bool as a float.
    EXPECT_EQ(remote.GetString("rounds", "none"), "none");
    EXPECT_FALSE(remote.GetBool("store", false));
    EXPECT_EQ(remote.GetFloat("ads", 1.5f), 1.5f);
}

TEST(RemoteSettings, AMissingOrDamagedFileHasNoValues) {
    // No file, JSON cut short, an array, an empty file and a bare string. The array and the string
    // are valid JSON, but hold no keys. The cast gives the list a single element type.
    for (const char* json : {static_cast<const char*>(nullptr), "{\"rounds\": 3", "[1, 2, 3]", "", "\"text\""}) {
        TemporaryFolder data;
        if (json) WriteRemote(data, json);
        const RemoteSettings remote(data.Path());
        EXPECT_FALSE(remote.HasKey("rounds")) << (json ? json : "no file");
        EXPECT_EQ(remote.GetInt("rounds", 5), 5);
    }
    EXPECT_FALSE(RemoteSettings(std::nullopt).HasKey("rounds"));
}

TEST(RemoteSettings, OverridesWinForTheRun) {
    TemporaryFolder data;
    WriteRemote(data, R"({"rounds": 3, "store": "file"})");
    // Set before the object exists, yet seen by it.
    RemoteSettings::OverrideInt("rounds", 9);
    RemoteSettings::OverrideString("store", "override");
    RemoteSettings::OverrideBool("new", true);
    RemoteSettings::OverrideFloat("speed", 0.25f);
    const RemoteSettings remote(data.Path());
    EXPECT_EQ(remote.GetInt("rounds"), 9);
    EXPECT_EQ(remote.GetString("store"), "override");
    EXPECT_TRUE(remote.GetBool("new"));
    EXPECT_EQ(remote.GetFloat("speed"), 0.25f);
    RemoteSettings::ClearOverrides();
    // The same object now answers 3 where it answered 9, so overrides are looked up at each read
    // and the file's value was kept underneath.
    EXPECT_EQ(remote.GetInt("rounds"), 3);
    EXPECT_FALSE(remote.HasKey("new"));
}

TEST(RemoteSettings, ReportsAWrongTypeOncePerKey) {
    TemporaryFolder data;
    WriteRemote(data, R"({"rounds": "three"})");
    const auto errors = data / "errors.txt";
    const int code = testing::RunInChild(
        [&] {
            const RemoteSettings remote(data.Path());
            // Five reads of the same wrong value, as a game asking each frame would make, may log
            // one error.
            for (int frame = 0; frame < 5; ++frame) remote.GetInt("rounds", 1);
            return 0;
        },
        errors);
    EXPECT_EQ(code, 0);
    const std::string logged = testing::ReadText(errors);
    EXPECT_NE(logged.find("\"rounds\" is not a whole number"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("error:"), logged.rfind("error:")) << logged;
}

}  // namespace
}  // namespace kelto
