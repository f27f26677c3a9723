#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kelto::internal {

struct DecodedClip {
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved; empty when only the format was asked for
};

/// Mono or stereo wav and ogg. An unreadable file logs an error and gives none.
std::optional<DecodedClip> DecodeClip(const std::filesystem::path& file, bool withSamples);

/// A sound file read a piece at a time, at the same level as `DecodeClip` gives.
class ClipReader {
public:
    /// False, after logging an error, when the file cannot be read.
    bool Open(const std::filesystem::path& file);
    ~ClipReader();
    /// Moves to a frame; false when the file cannot.
    bool Seek(int64_t frame);
    /// Reads up to `frames` frames, interleaved, into `samples`; the frames read, fewer at the end of the file.
    int Read(int frames, std::vector<int16_t>& samples);
    int Channels() const { return _channels; }

private:
    void* _file = nullptr;
    int _channels = 0;
    std::vector<float> _floats;
};

}  // namespace kelto::internal
