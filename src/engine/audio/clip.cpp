/*
 * Answers questions about a clip from the data that its copies share.
 */
#include "engine/audio/clip.h"

#include "engine/audio/internal/clip_data.h"

namespace kelto {

Clip::Clip(std::shared_ptr<const internal::ClipData> data) : _data(std::move(data)) {}

const std::string& Clip::Name() const {
    return _data->name;
}
float Clip::Length() const {
    // Without a sample rate the length is 0 instead of a division by zero; 22050 frames at 44100
    // Hz give 0.5.
    return _data->sampleRate ? static_cast<float>(_data->frames) / _data->sampleRate : 0.f;
}
int Clip::Frames() const {
    return _data->frames;
}
int Clip::SampleRate() const {
    return _data->sampleRate;
}
int Clip::Channels() const {
    return _data->channels;
}
bool Clip::Streamed() const {
    return !_data->streamedFrom.empty();
}

}  // namespace kelto
