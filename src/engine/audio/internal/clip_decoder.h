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

}  // namespace kelto::internal
