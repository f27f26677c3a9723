#include "engine/audio/internal/clip_decoder.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace kelto::internal {
namespace {

constexpr int MaxChannels = 2;
constexpr float Int16Scale = 32767;

struct FileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

std::optional<DecodedClip> DecodeClip(const std::filesystem::path& file, bool withSamples) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, FileCloser> sound(sf_open(file.c_str(), SFM_READ, &info));
    if (!sound) {
        Log::Error(fmt::format("Cannot read the sound {}: {}", file.string(), sf_strerror(nullptr)));
        return std::nullopt;
    }
    if (info.channels < 1 || info.channels > MaxChannels || info.samplerate <= 0) {
        Log::Error(fmt::format("The sound {} has {} channels at {} Hz; it must be mono or stereo", file.string(),
                               info.channels, info.samplerate));
        return std::nullopt;
    }
    DecodedClip clip{static_cast<int>(info.frames), info.samplerate, info.channels, {}};
    if (!withSamples) return clip;

    // Read as floats and round ourselves, so that wav and ogg come out at the same level.
    std::vector<float> floats(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t read = sf_readf_float(sound.get(), floats.data(), info.frames);
    if (read < info.frames) {
        Log::Error(fmt::format("The sound {} ends after {} of its {} frames", file.string(), read, info.frames));
        floats.resize(static_cast<size_t>(read) * info.channels);
        clip.frames = static_cast<int>(read);
    }
    clip.samples.reserve(floats.size());
    for (float sample : floats) {
        clip.samples.push_back(static_cast<int16_t>(std::lround(Clamp(sample, -1.f, 1.f) * Int16Scale)));
    }
    return clip;
}

}  // namespace kelto::internal
