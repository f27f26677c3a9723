// Kelto: options, then the engine's loop.
#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/current_bundle_version.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "startup/content_check.h"

namespace {

constexpr const char* Usage = R"(Usage: kelto [options]
  --fullscreen       play in full screen
  --size WxH         the window's size in pixels (1280x720)
  --data DIR         keep the save and the settings in DIR
  --debug            show the debug lines of the log too, not only its problems
  --check-content    check every scene, template, data asset and text, then exit
  --version          show the game's version
  --help             show this
)";

/// The scene the game starts in.
constexpr const char* FirstScene = "Boot";

// The view is copied into a string because sscanf reads up to a terminating zero. Both numbers
// must be found and be at least 160 across and 120 down, and at most 16384, so 1280x720 passes and
// 100x720 does not. On false, width and height may already have been overwritten.
bool ParseSize(std::string_view text, int& width, int& height) {
    return std::sscanf(std::string(text).c_str(), "%dx%d", &width, &height) == 2 && width >= 160 && height >= 120 &&
           width <= 16384 && height <= 16384;
}

}  // namespace

// Options take effect in the order given, and --help, --version and --check-content return on the
// spot, so whatever follows them is never read. The exit code is 2 for a bad option and 1 when the
// first scene fails to boot.
int main(int argc, char** argv) {
    kelto::ApplicationOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("Kelto %.*s\n", static_cast<int>(kelto::CurrentBundleVersion::version.size()),
                        kelto::CurrentBundleVersion::version.data());
            return 0;
        } else if (arg == "--debug") {
            kelto::Log::SetDebugLines(true);
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--size") {
            // hasValue is tested first so that argv is not read past its last argument. Stepping i
            // also keeps the loop from taking the value for an option.
            if (!hasValue || !ParseSize(argv[++i], options.width, options.height)) {
                std::fprintf(stderr, "kelto: --size takes WIDTHxHEIGHT in pixels, such as 1280x720\n");
                return 2;
            }
        } else if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--check-content") {
            return kelto::CheckAllContent();
        } else {
            std::fprintf(stderr, "kelto: %s is not an option I know (try --help)\n", std::string(arg).c_str());
            return 2;
        }
    }
    kelto::Application application(options);
    if (!application.Boot(FirstScene)) return 1;
    return application.Run();
}
