#pragma once
#include <AL/al.h>

#include <memory>
#include <string>

namespace kelto::internal {

class AudioDevice;

/// What a clip is made of. The samples live in the device's buffer, or are read from the file while a voice plays a
/// streamed one; without a device only the length is kept.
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
    /// A tune is not decoded whole: each voice that plays it reads it from this file as it goes.
    std::string streamedFrom;
    /// Kept alive by its buffers, so that a clip may outlive the audio system.
    std::shared_ptr<AudioDevice> device;
};

}  // namespace kelto::internal
