#pragma once
#include <string>

#include "engine/audio/internal/audio_device.h"

namespace kelto::internal {

/// What a clip is made of. The samples are held in memory, or read from the file while a voice plays a streamed
/// one; without a device only the length is kept.
struct ClipData {
    std::string name;
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
    SoundBufferRef buffer;
    /// A tune is not decoded whole: each voice that plays it reads it from this file as it goes.
    std::string streamedFrom;
};

}  // namespace kelto::internal
