#define AL_ALEXT_PROTOTYPES
#include "engine/audio/internal/audio_device.h"

#include <AL/alext.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/log.h"

namespace kelto::internal {
namespace {

/// A 2D game: every voice sounds at the listener, as loud near as far.
void SetUpListener() {
    alDistanceModel(AL_NONE);
    alListener3f(AL_POSITION, 0, 0, 0);
}

using SoundErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void IgnoreSoundError(const char*, int, const char*, int, const char*, ...) {}

/// The sound library and the system's sound layer below it print their own complaints on standard error, line by
/// line, when a machine has no sound card; the game says it once itself. They speak only with debug lines on.
void QuietSoundLibraries() {
    static bool done = false;
    if (done || Log::DebugLines()) return;
    done = true;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Loaded here, and kept, so that the sound library finds it loaded with the quiet handler set.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL)) {
        using SetHandler = int (*)(SoundErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreSoundError);
    }
}

/// What a context is asked for: no effect sends, which the game does not use. The sound library keeps the state of
/// every voice it may mix, 256 of them, made and cleared up front, and each send adds to every voice.
std::vector<ALCint> ContextAttributes() {
    return {ALC_MAX_AUXILIARY_SENDS, 0};
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    std::vector<ALCint> attributes = ContextAttributes();
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    SetUpListener();
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, false, rate));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return nullptr;
    std::vector<ALCint> attributes = ContextAttributes();
    for (ALCint value : {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                         sampleRate, 0})
        attributes.push_back(value);
    ALCcontext* context = alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)
                              ? alcCreateContext(device, attributes.data())
                              : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    SetUpListener();
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, true, sampleRate));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, int sampleRate)
    : _device(device), _context(context), _loopback(loopback), _sampleRate(sampleRate) {}

AudioDevice::~AudioDevice() {
    if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::vector<ALuint> AudioDevice::CreateSources(int count) {
    std::vector<ALuint> sources;
    for (int i = 0; i < count; ++i) {
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        // Groups may be louder than 0 dB.
        alSourcef(source, AL_MAX_GAIN, 16);
        sources.push_back(source);
    }
    if (static_cast<int>(sources.size()) < count) {
        Log::Warning(fmt::format("The sound device gives {} voices of the {} asked for", sources.size(), count));
    }
    return sources;
}

void AudioDevice::DeleteSources(std::span<const ALuint> sources) {
    for (ALuint source : sources) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
}

ALuint AudioDevice::CreateBuffer(std::span<const int16_t> samples, int channels, int sampleRate) {
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AudioDevice::DeleteBuffer(ALuint buffer) {
    alDeleteBuffers(1, &buffer);
}

void AudioDevice::Render(std::span<float> stereo) {
    if (_loopback) alcRenderSamplesSOFT(_device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace kelto::internal
