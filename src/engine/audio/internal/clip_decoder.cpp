/*
 * Decodes sound files through libsndfile into interleaved 16-bit samples, either whole with
 * `DecodeClip` or piece by piece with `ClipReader`. Both read floats and pass them through
 * `ToInt16`, so a clip sounds at the same level whichever way it is played. A reader holds its
 * file open from `Open` until it is destroyed, and each `Read` goes on from where the last one or
 * a `Seek` left off.
 */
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

int16_t ToInt16(float sample) {
    // Clamped first, since a decoded float may pass 1 and would overflow 16 bits. Both ends are
    // symmetric, -1 giving -32767, and 0.5 gives 16384 after rounding.
    return static_cast<int16_t>(std::lround(Clamp(sample, -1.f, 1.f) * Int16Scale));
}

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
    // The header alone gives length, rate and channels, so nothing is decoded here.
    if (!withSamples) return clip;

    // Read as floats and round ourselves, so that wav and ogg come out at the same level.
    std::vector<float> floats(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t read = sf_readf_float(sound.get(), floats.data(), info.frames);
    if (read < info.frames) {
        Log::Error(fmt::format("The sound {} ends after {} of its {} frames", file.string(), read, info.frames));
        // Cuts off the zeros never read into, so that `frames` and the samples agree: 900 stereo
        // frames read of 1000 leave 1800 values.
        floats.resize(static_cast<size_t>(read) * info.channels);
        clip.frames = static_cast<int>(read);
    }
    clip.samples.reserve(floats.size());
    for (float sample : floats) clip.samples.push_back(ToInt16(sample));
    return clip;
}

bool ClipReader::Open(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) {
        Log::Error(fmt::format("Cannot read the sound {}: {}", file.string(), sf_strerror(nullptr)));
        return false;
    }
    _file = sound;
    _channels = info.channels;
    return true;
}

ClipReader::~ClipReader() {
    if (_file) sf_close(static_cast<SNDFILE*>(_file));
}

// `frame` counts from the start of the file, whatever was read before.
bool ClipReader::Seek(int64_t frame) {
    return _file && sf_seek(static_cast<SNDFILE*>(_file), frame, SEEK_SET) >= 0;
}

// Returns frames, not samples; fewer than asked for means the file gave no more. `samples` is
// replaced, and left empty when 0 is returned.
int ClipReader::Read(int frames, std::vector<int16_t>& samples) {
    samples.clear();
    if (!_file || frames <= 0) return 0;
    _floats.resize(static_cast<size_t>(frames) * _channels);
    const auto read = static_cast<int>(sf_readf_float(static_cast<SNDFILE*>(_file), _floats.data(), frames));
    for (int i = 0; i < read * _channels; ++i) samples.push_back(ToInt16(_floats[static_cast<size_t>(i)]));
    return read;
}

}  // namespace kelto::internal
