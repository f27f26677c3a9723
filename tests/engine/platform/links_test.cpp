/*
 * Checks which addresses Links agrees to open and how it passes them to the desktop's opener.
 * FakeOpener puts its own xdg-open on the path, and Arguments waits for the file that this script
 * leaves behind. The last test replaces the opener with an object that records addresses, so no
 * process is started.
 */
#include "engine/platform/links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;

/// Puts a stand-in xdg-open first on the path, which writes down each argument it was given on a line of its own.
class FakeOpener {
public:
    FakeOpener() {
        const auto script = folder / "xdg-open";
        // The script writes to got.tmp and then renames it, so once "got" exists it is complete.
        // Streaming a path puts it in double quotes, which keeps a folder with spaces as one word
        // in the shell.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << (folder / "got.tmp")
                              << "\nmv " << (folder / "got.tmp") << " " << (folder / "got") << "\n";
        chmod(script.c_str(), 0755);
        // The temporary folder comes first so that this xdg-open is the one found; the system
        // folders stay because the script needs mv.
        setenv("PATH", (folder.Path().string() + ":/usr/bin:/bin").c_str(), 1);
    }

    /// What the last start was given, once it has written it.
    std::string Arguments() const {
        // Waits at most 500 times 10 ms, about 5 s, because the opener runs as a process of its
        // own.
        for (int i = 0; i < 500 && !std::filesystem::exists(folder / "got"); ++i) std::this_thread::sleep_for(10ms);
        return testing::ReadText(folder / "got");
    }

    testing::TemporaryFolder folder;
};

TEST(Links, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    FakeOpener opener;
    // Full of characters that a shell would act on. ${IFS} takes the place of spaces, since an
    // address with a real space is refused before it reaches the opener.
    const std::string url = "https://kelto.example/shop?a=1&b=$(touch${IFS}pwned);rm${IFS}-rf${IFS}x|y`id`>out'\"";
    EXPECT_TRUE(Links::Open(url));
    // One line means one argument, as the script ends each argument with a newline.
    EXPECT_EQ(opener.Arguments(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(Links, OpensOnlyWebAndMailAddresses) {
    FakeOpener opener;
    const std::pair<const char*, bool> cases[] = {
        {"http://kelto.example", true},
        {"HTTPS://kelto.example", true},
        {"mailto:team@kelto.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-h", false},
        {"httpx://kelto.example", false},
        {"", false},
        {"https://kelto.example/\nsecond line", false},
        {"https://kelto.example/a b", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(Links::IsOpenable(url), openable) << url;
    EXPECT_FALSE(Links::Open("file:///etc/passwd"));
    EXPECT_FALSE(std::filesystem::exists(opener.folder / "got"));
}

TEST(Links, SaysSoWhenNoOpenerStarts) {
    // An empty folder as the whole path leaves no xdg-open to find.
    testing::TemporaryFolder empty;
    setenv("PATH", empty.Path().c_str(), 1);
    EXPECT_FALSE(Links::Open("https://kelto.example"));
}

TEST(Links, CanBeRecordedInsteadOfOpened) {
    struct Recorder : LinkOpener {
        std::vector<std::string>* seen;
        bool Open(const std::string& url) override {
            seen->push_back(url);
            return true;
        }
    };
    std::vector<std::string> seen;
    auto recorder = std::make_unique<Recorder>();
    // The list lives outside the recorder because Links takes ownership of the recorder in the
    // next line.
    recorder->seen = &seen;
    Links::Use(std::move(recorder));
    EXPECT_TRUE(Links::Open("https://kelto.example/store"));
    // The address check comes before a replaced opener too, so this one is missing from the list
    // below.
    EXPECT_FALSE(Links::Open("ftp://kelto.example/store"));
    EXPECT_EQ(seen, std::vector<std::string>{"https://kelto.example/store"});
}

}  // namespace
}  // namespace kelto
