// kelto-bake: turns the sources under content/ into what the game loads. The build runs it once per output.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bake_commands.h"

namespace {

constexpr const char* usage =
    "usage: kelto-bake art GROUP_FOLDER OUT_FOLDER [--palettes FILE]\n"
    "       kelto-bake sound RECIPE.sox OUT.wav\n"
    "       kelto-bake music TUNE.abc OUT.ogg --soundfont FILE.sf2\n"
    "       kelto-bake icon ICON.svg OUT.png SIZE\n";

// Matches a command by its exact argument count and the position of its option, so options cannot
// be moved. Returns 0 when done and 2 for a wrong command line; a failed bake leaves by exception.
int Bake(const std::vector<std::string>& args) {
    using namespace kelto::bake;
    if (args.size() == 3 && args[0] == "art") {
        BakeArt(args[1], args[2], std::nullopt);
    } else if (args.size() == 5 && args[0] == "art" && args[3] == "--palettes") {
        BakeArt(args[1], args[2], args[4]);
    } else if (args.size() == 3 && args[0] == "sound") {
        BakeSound(args[1], args[2]);
    } else if (args.size() == 4 && args[0] == "icon") {
        // std::stoi throws when the size does not start with a number, so that ends as an error in
        // main and not with the usage text.
        BakeIcon(args[1], args[2], std::stoi(args[3]));
    } else if (args.size() == 5 && args[0] == "music" && args[3] == "--soundfont") {
        BakeMusic(args[1], args[2], args[4]);
    } else {
        std::fputs(usage, stderr);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Every standard exception becomes one line on stderr and exit code 1, which tells the build
    // that this output failed.
    try {
        return Bake(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelto-bake: error: %s\n", error.what());
        return 1;
    }
}
