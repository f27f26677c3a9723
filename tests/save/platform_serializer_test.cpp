// Profiles written by the platform's serializer load with every value, and what the game writes loads there. The
// files under test-content/saves and their listings were written by tools/savefixtures; where Mono is installed the
// second direction is checked too.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "save/korvo_binary_formatter.h"
#include "support/child_process.h"
#include "support/late_game_profile.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

const std::filesystem::path Saves = "test-content/saves";
const char* const Fixtures[] = {"full", "empty", "large"};

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

SaveReadResult<PlayerDataObject> Read(const std::string& stream) {
    return KorvoBinaryFormatter().Deserialize({reinterpret_cast<const uint8_t*>(stream.data()), stream.size()});
}

// The first line where two listings part, for a message that says which value differs.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "none";
        if (lineA != lineB || moreA != moreB)
            return "line " + std::to_string(line) + ": expected \"" + (moreA ? lineA : "(end)") + "\", got \"" +
                   (moreB ? lineB : "(end)") + "\"";
    }
}

TEST(PlatformSerializer, ItsProfilesLoadWithEveryValue) {
    // Dates are kept as the clock showed them, so the zone the game runs in changes nothing.
    for (const char* zone : {"UTC", "America/New_York", "Europe/Berlin"}) {
        setenv("TZ", zone, 1);
        tzset();
        for (const char* fixture : Fixtures) {
            auto read = Read(Bytes(Saves / (std::string(fixture) + ".sav")));
            ASSERT_TRUE(read.value) << fixture << ": " << read.error;
            EXPECT_FALSE(read.collectionsCut) << fixture;
            const std::string expected = Bytes(Saves / (std::string(fixture) + ".txt"));
            const std::string listed = KorvoBinaryFormatter::ListValues(*read.value);
            EXPECT_TRUE(listed == expected) << fixture << " in " << zone << ": " << FirstDifference(expected, listed);
        }
    }
}

TEST(PlatformSerializer, OurOlderFilesKeepTheirLocalDates) {
    // Before our files were laid out as the serializer lays them, the header named the root 1 while the root had id
    // 2, and a local date held universal ticks. Such a file still reads its local dates in local time.
    setenv("TZ", "Europe/Helsinki", 1);
    tzset();
    PlayerDataObject profile = testing::LateGameProfile();
    DateTime noon = DateTime::FromDate(2026, 7, 1);
    noon.ticks += 12 * 3600 * DateTime::TicksPerSecond;
    noon.kind = DateTime::Kind::Local;
    profile.lastEnergyGiven = noon;
    std::string stream = KorvoBinaryFormatter::Serialize(profile);
    auto now = Read(stream);
    ASSERT_TRUE(now.value) << now.error;
    EXPECT_EQ(now.value->lastEnergyGiven, noon);

    // The same date as the older writer kept it: three hours earlier in universal ticks, under a header root of 1
    // and a root of 2 (the library took id 1).
    std::string older = stream;
    const int64_t universal = static_cast<int64_t>(
        (uint64_t{2} << 62) | static_cast<uint64_t>(noon.ticks - 3 * 3600 * DateTime::TicksPerSecond));
    const int64_t stored = noon.ToStored();
    std::string from(reinterpret_cast<const char*>(&stored), 8), to(reinterpret_cast<const char*>(&universal), 8);
    ASSERT_NE(older.find(from), std::string::npos);
    older.replace(older.find(from), 8, to);
    older[1] = 2;  // the header's root id: no longer the root's, which is 1
    auto before = Read(older);
    ASSERT_TRUE(before.value) << before.error;
    EXPECT_EQ(before.value->lastEnergyGiven, noon);
}

// Runs a program found on the path with its standard output into a file; its exit code.
int RunProgram(const std::vector<std::string>& command, const std::filesystem::path& output) {
    return testing::RunInChild([&] {
        int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0) return 126;
        dup2(file, STDOUT_FILENO);
        std::vector<char*> arguments;
        for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
        return 127;
    });
}

TEST(PlatformSerializer, ReadsOurFilesWithEveryValue) {
    testing::TemporaryFolder folder;
    if (RunProgram({"mcs", "--version"}, folder / "version") != 0 ||
        RunProgram({"mono", "--version"}, folder / "version") != 0)
        GTEST_SKIP() << "Mono is not installed (tools/savefixtures/packages.txt)";
    const std::filesystem::path sources =
        std::filesystem::canonical("test-content").parent_path().parent_path() / "tools" / "savefixtures";
    std::vector<std::string> build = {"mcs", "-nologo", "-out:" + (folder / "Kelto.exe").string()};
    for (const auto& entry : std::filesystem::directory_iterator(sources))
        if (entry.path().extension() == ".cs") build.push_back(entry.path().string());
    ASSERT_EQ(RunProgram(build, folder / "build.log"), 0) << testing::ReadText(folder / "build.log");

    // What the fixtures hold, every field set, and a profile of a long career, each as the game writes it.
    std::vector<std::pair<std::string, PlayerDataObject>> profiles = {{"late game", testing::LateGameProfile()}};
    for (const char* fixture : Fixtures) {
        auto read = Read(Bytes(Saves / (std::string(fixture) + ".sav")));
        ASSERT_TRUE(read.value) << read.error;
        profiles.emplace_back(fixture, std::move(*read.value));
    }
    for (const auto& [name, profile] : profiles) {
        const auto file = folder / "gamedatau";
        std::ofstream(file, std::ios::binary) << KorvoBinaryFormatter::Serialize(profile);
        ASSERT_EQ(RunProgram({"mono", (folder / "Kelto.exe").string(), "read", file.string()}, folder / "listed"), 0)
            << name;
        const std::string listed = testing::ReadText(folder / "listed");
        const std::string expected = KorvoBinaryFormatter::ListValues(profile);
        EXPECT_TRUE(listed == expected) << name << ": " << FirstDifference(expected, listed);
    }
}

}  // namespace
}  // namespace kelto
