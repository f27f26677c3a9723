#pragma once
#include <AL/al.h>

#include <memory>
#include <string>

namespace kelto::internal {

class AudioDevice;

/// What a clip is made of. The samples live in the device's buffer; without a device only the length is kept.
struct ClipData {
    ClipData() = default;
    ClipData(const ClipData&) = delete;
    ClipData& operator=(const ClipData&) = delete;
    ~ClipData();

    std::string name;
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
    ALuint buffer = 0;
    /// Kept alive by its buffers, so that a clip may outlive the audio system.
    std::shared_ptr<AudioDevice> device;
};

}  // namespace kelto::internal
