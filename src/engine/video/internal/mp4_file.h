#pragma once
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace kelto::internal {

/// An MP4 file of one H.264 video track at a constant frame rate, written as its frames come: the samples go into
/// the file at once and the index that finds them is written when it is finished.
class Mp4File {
public:
    /// `sps` and `pps` are the stream's parameter sets without their lengths or start codes. False, and no file,
    /// when it cannot be made.
    bool Open(const std::string& path, int width, int height, int framesPerSecond, std::span<const uint8_t> sps,
              std::span<const uint8_t> pps);
    /// One frame: its NAL units, each after a four-byte big-endian length. False once writing failed.
    bool Add(std::span<const uint8_t> sample, bool keyframe);
    /// Writes the index and closes the file; false when any write failed.
    bool Finish();
    ~Mp4File();

    int Frames() const { return static_cast<int>(_sizes.size()); }

private:
    std::FILE* _file = nullptr;
    bool _failed = false;
    int _width = 0, _height = 0, _framesPerSecond = 0;
    std::vector<uint8_t> _sps, _pps;
    uint64_t _mediaStart = 0;  // where the media box's header starts
    uint64_t _written = 0;     // bytes in the file so far
    std::vector<uint32_t> _sizes;
    std::vector<uint64_t> _offsets;
    std::vector<uint32_t> _keyframes;  // sample numbers from 1
};

}  // namespace kelto::internal
