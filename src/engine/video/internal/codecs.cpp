#include "engine/video/internal/codecs.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <memory>

#include "engine/base/log.h"

namespace kelto::internal {
namespace {

#define KELTO_SONAME(library, major) "lib" #library ".so." AV_STRINGIFY(major)

std::unique_ptr<Codecs> Open() {
    // The versions the game was built against; each one needs those before it.
    constexpr std::array names{KELTO_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR),
                               KELTO_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR),
                               KELTO_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR),
                               KELTO_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR)};
    std::array<void*, names.size()> libraries{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        libraries[i] = dlopen(names[i], RTLD_NOW | RTLD_LOCAL);
        if (!libraries[i]) {
            Log::Warning(fmt::format("No video can be played: {}", dlerror()));
            return nullptr;
        }
    }
    auto find = [&](const char* name) -> void* {
        for (void* library : libraries)
            if (void* found = dlsym(library, name)) return found;
        Log::Warning(fmt::format("No video can be played: the codec libraries lack {}", name));
        return nullptr;
    };
    auto codecs = std::make_unique<Codecs>();
    bool complete = true;
#define KELTO_CODEC_FIND(name)                                                      \
    codecs->name = reinterpret_cast<decltype(&::name)>(find(#name)); /* NOLINT */ \
    complete = complete && codecs->name;
    KELTO_CODEC_FUNCTIONS(KELTO_CODEC_FIND)
#undef KELTO_CODEC_FIND
    if (!complete) return nullptr;
    // The codecs' own notes would fill the game's log; only their errors are real problems.
    codecs->av_log_set_level(AV_LOG_ERROR);
    // The libraries stay open for the rest of the run: codecs may hold threads and tables of their own.
    return codecs;
}

}  // namespace

const Codecs* OpenCodecs() {
    static const std::unique_ptr<Codecs> codecs = Open();
    return codecs.get();
}

}  // namespace kelto::internal
