#include "engine/platform/library_pages.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kelto {
namespace {

struct Resident {
    std::size_t libraries = 0;  // KiB of the libraries' read-only mappings that the system counts as this process's
    std::size_t program = 0;    // the same of the program's own file
};

Resident ReadOnlyFilePages() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::ifstream smaps("/proc/self/smaps");
    Resident resident;
    std::size_t* into = nullptr;
    std::string line;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, path;
        unsigned long inode = 0;
        fields >> range >> permissions;
        if (range.back() == ':') {
            if (into && range == "Rss:") {
                std::size_t kib = 0;
                fields.seekg(0);
                fields >> range >> kib;
                *into += kib;
            }
            continue;
        }
        fields >> offset >> device >> inode >> path;
        const bool readOnlyFile = inode != 0 && permissions[1] == '-' && permissions[3] == 'p';
        into = !readOnlyFile ? nullptr : path == self ? &resident.program : &resident.libraries;
    }
    return resident;
}

TEST(LibraryPages, GoBackWhileTheProgramKeepsItsOwnAndEveryLibraryStillWorks) {
    const Resident before = ReadOnlyFilePages();
    ASSERT_GT(before.libraries, 1024u);
    ASSERT_GT(before.program, 0u);
    EXPECT_GT(GiveBackLibraryPages(), before.libraries * 1024);
    const Resident after = ReadOnlyFilePages();
    EXPECT_LT(after.libraries, before.libraries / 2) << before.libraries << " KiB before";
    EXPECT_GE(after.program, before.program * 9 / 10);

    // What the loader relocated behind a read-only protection (the libraries' virtual tables, type information and
    // function pointers) is as it was: a page of it given back would be read again unrelocated.
    std::ostringstream text;
    text << std::hex << 255 << ' ' << std::dec << 1.5;
    EXPECT_EQ(text.str(), "ff 1.5");
    try {
        throw std::runtime_error("caught");
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "caught");
    }
    EXPECT_EQ(fmt::format("{:>4}|{}", 7, std::string("x")), "   7|x");
}

}  // namespace
}  // namespace kelto
