#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kelto::internal {

/// An open OpenAL device with its one context, current while it lives.
class AudioDevice {
public:
    /// None when there is no device to open.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
    ~AudioDevice();

    /// As many sources as the device gives, up to `count`.
    std::vector<ALuint> CreateSources(int count);
    void DeleteSources(std::span<const ALuint> sources);
    /// 0 when the device refuses it.
    ALuint CreateBuffer(std::span<const int16_t> samples, int channels, int sampleRate);
    void DeleteBuffer(ALuint buffer);

    bool IsLoopback() const { return _loopback; }
    int SampleRate() const { return _sampleRate; }
    /// Loopback only.
    void Render(std::span<float> stereo);

private:
    AudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, int sampleRate);

    ALCdevice* _device;
    ALCcontext* _context;
    bool _loopback;
    int _sampleRate;
};

}  // namespace kelto::internal
