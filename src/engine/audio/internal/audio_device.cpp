/*
 * Mixes a fixed set of sources, each with its own queue of sound buffers, into interleaved stereo
 * floats. Calls from the game change the sources under `_lock`, and the platform's audio thread
 * takes the same lock in `Callback`, so a block is mixed wholly before or wholly after a change. A
 * loopback device opens no output and mixes when `Render` is called; both ways lead through `Mix`
 * to `MixSource`, which moves the sources on and stops those that run out. Played buffers stay at
 * the head of the queue until `Unqueue` takes them off.
 */
#include "engine/audio/internal/audio_device.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace kelto::internal {
namespace {

/// A mono voice is heard at the centre, this much of it on each side: the level the game's sounds were mixed at,
/// a stereo voice's channels being heard whole on their own sides.
constexpr float MonoShare = 0.5957f;
/// A new gain is reached over this many frames (some 6 ms), so that a change of volume does not click.
constexpr int GlideFrames = 256;
/// Frames the machine's device asks for at a time: about 12 ms at 44.1 kHz.
constexpr int DeviceFrames = 512;
constexpr int DeviceRate = 44100;
// Brings 16-bit samples into the float range: -32768 becomes -1, and 32767 comes out just under 1.
constexpr float SampleScale = 1.f / 32768.f;

using SoundErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void IgnoreSoundError(const char*, int, const char*, int, const char*, ...) {}

/// The system's sound layer prints its own complaints on standard error, line by line, when a machine has no sound
/// card; the game says it once itself. It speaks only with debug lines on.
void QuietSoundLibraries() {
    // Set only once the handler has been tried, so a call made while debug lines are on leaves a
    // later one free to quiet the library.
    static bool done = false;
    if (done || Log::DebugLines()) return;
    done = true;
    // Loaded here, and kept, so that the device's layer finds it loaded with the quiet handler set.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL)) {
        using SetHandler = int (*)(SoundErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreSoundError);
    }
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault(int sources) {
    QuietSoundLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = DeviceRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = DeviceFrames;
    wanted.callback = &AudioDevice::Callback;
    // Made before the device is opened, because the callback is handed its address. The open call
    // allows no change to the wanted format, so `Callback` can count on stereo floats at
    // `DeviceRate`.
    std::unique_ptr<AudioDevice> device(new AudioDevice(false, DeviceRate, sources));
    wanted.userdata = device.get();
    SDL_AudioSpec given{};
    // The device's own format, if it differs, is converted to by the platform layer.
    device->_output = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, 0);
    // With `_output` at zero the destructor quits nothing, so the quit here is the one that
    // balances the init above.
    if (device->_output == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused; the callback starts running from here.
    SDL_PauseAudioDevice(device->_output, 0);
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate, int sources) {
    if (sampleRate <= 0) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(true, sampleRate, sources));
}

// A negative count gives no sources. The vector keeps this size for good, and the methods index it
// unchecked, so a source number must lie from 0 to `Sources()` - 1.
AudioDevice::AudioDevice(bool loopback, int sampleRate, int sources)
    : _sources(static_cast<std::size_t>(std::max(0, sources))), _loopback(loopback), _sampleRate(sampleRate) {}

AudioDevice::~AudioDevice() {
    if (_output) {
        // Waits for the device's thread to leave the mixer.
        SDL_CloseAudioDevice(_output);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Sources

AudioDevice::State AudioDevice::SourceState(int source) const {
    std::lock_guard lock(_lock);
    return _sources[source].state;
}

void AudioDevice::SetGain(int source, float gain) {
    std::lock_guard lock(_lock);
    _sources[source].gain = std::max(0.f, gain);
}

void AudioDevice::SetPitch(int source, float pitch) {
    std::lock_guard lock(_lock);
    // A negative pitch would walk the position back past the first sample, so it is held at 0.
    _sources[source].pitch = std::max(0.f, pitch);
}

void AudioDevice::SetLooping(int source, bool loop) {
    std::lock_guard lock(_lock);
    _sources[source].loop = loop;
}

// Drops the whole old queue and any start offset, so an offset meant for the new buffer must be
// set after this call. Gain, pitch and looping stay as they were.
void AudioDevice::SetBuffer(int source, SoundBufferRef buffer) {
    std::lock_guard lock(_lock);
    Source& s = _sources[source];
    s.state = State::Stopped;
    s.queue.clear();
    if (buffer) s.queue.push_back(std::move(buffer));
    s.current = 0;
    s.position = 0;
    s.startAt.reset();
}

void AudioDevice::Queue(int source, SoundBufferRef buffer) {
    if (!buffer) return;
    std::lock_guard lock(_lock);
    _sources[source].queue.push_back(std::move(buffer));
}

int AudioDevice::Processed(int source) const {
    std::lock_guard lock(_lock);
    const Source& s = _sources[source];
    return static_cast<int>(std::min(s.current, s.queue.size()));
}

bool AudioDevice::Unqueue(int source) {
    std::lock_guard lock(_lock);
    Source& s = _sources[source];
    if (s.current == 0 || s.queue.empty()) return false;
    // Taking off the head shifts every index down, so `current` goes down with it and still names
    // the same buffer: with three queued and `current` at 2, two remain and it becomes 1. The
    // position inside that buffer is untouched.
    s.queue.erase(s.queue.begin());
    --s.current;
    return true;
}

void AudioDevice::Play(int source) {
    std::lock_guard lock(_lock);
    Source& s = _sources[source];
    if (s.state == State::Paused) {
        s.state = State::Playing;
        return;
    }
    // Starts at the head of the queue even if buffers there were already played; those not to be
    // heard again must be unqueued first.
    s.current = 0;
    s.position = 0;
    if (s.startAt && !s.queue.empty()) {
        const SoundBuffer& first = *s.queue.front();
        // An offset of 1.5 seconds at 44100 Hz becomes frame 66150. One past the end is held at
        // the length, and the next mix then wraps or moves on to the following buffer.
        s.position = std::clamp(*s.startAt * first.sampleRate, 0.0, static_cast<double>(first.Frames()));
    }
    s.startAt.reset();
    // A fresh start is heard at its full gain at once; only changes made while it plays glide.
    s.heardGain = s.gain;
    s.state = s.queue.empty() ? State::Stopped : State::Playing;
}

void AudioDevice::Pause(int source) {
    std::lock_guard lock(_lock);
    Source& s = _sources[source];
    if (s.state == State::Playing) s.state = State::Paused;
}

void AudioDevice::Stop(int source) {
    std::lock_guard lock(_lock);
    Source& s = _sources[source];
    s.state = State::Stopped;
    // Puts `current` past the last buffer, so `Processed` reports them all and `Unqueue` can empty
    // the queue.
    s.current = s.queue.size();
    s.position = 0;
    s.startAt.reset();
}

// Counts from the present head of the queue, so unqueuing lowers the result: 500 frames into the
// second buffer, after a first of 1000, gives 1500, and 500 once the first is taken off.
int64_t AudioDevice::FrameOffset(int source) const {
    std::lock_guard lock(_lock);
    const Source& s = _sources[source];
    if (s.state == State::Stopped) return 0;
    int64_t frames = 0;
    for (std::size_t i = 0; i < s.current && i < s.queue.size(); ++i) frames += s.queue[i]->Frames();
    return frames + static_cast<int64_t>(s.position);
}

double AudioDevice::SecondOffset(int source) const {
    std::lock_guard lock(_lock);
    const Source& s = _sources[source];
    if (s.state == State::Stopped || s.current >= s.queue.size()) return 0;
    return s.position / s.queue[s.current]->sampleRate;
}

void AudioDevice::SetSecondOffset(int source, double seconds) {
    std::lock_guard lock(_lock);
    Source& s = _sources[source];
    if (s.state == State::Stopped || s.queue.empty()) {
        // Kept in seconds, as the rate of the buffer may not be known yet; `Play` turns it into
        // frames. `SetBuffer` and `Stop` forget it.
        s.startAt = seconds;
        return;
    }
    const SoundBuffer& first = *s.queue.front();
    s.current = 0;
    s.position = std::clamp(seconds * first.sampleRate, 0.0, static_cast<double>(first.Frames()));
}

// Mixing

void AudioDevice::Render(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.f);
    // An opened device is mixed by its own thread alone; mixing here too would move its sources on
    // twice. The caller gets silence.
    if (!_loopback) return;
    std::lock_guard lock(_lock);
    Mix(stereo);
}

void AudioDevice::Callback(void* userdata, uint8_t* bytes, int length) {
    auto* device = static_cast<AudioDevice*>(userdata);
    // `length` is in bytes: 512 stereo frames arrive as 4096 bytes, or 1024 floats.
    std::span<float> stereo(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float));
    std::fill(stereo.begin(), stereo.end(), 0.f);
    {
        std::lock_guard lock(device->_lock);
        device->Mix(stereo);
    }
    // Sources are summed without a limit, so loud ones together can pass 1. Loopback output is not
    // clamped this way.
    for (float& sample : stereo) sample = std::clamp(sample, -1.f, 1.f);
}

void AudioDevice::Mix(std::span<float> stereo) {
    for (Source& source : _sources) {
        if (source.state == State::Playing) MixSource(source, stereo);
    }
}

// Fills the block from one buffer after another: the inner loop runs until the block is full or
// the buffer ends, and the outer one then wraps or takes the next buffer. The position carries a
// fraction between calls, so a block may end anywhere in a buffer.
void AudioDevice::MixSource(Source& s, std::span<float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    std::size_t out = 0;
    const float glide = 1.f / GlideFrames;
    while (out < frames && s.state == State::Playing) {
        if (s.current >= s.queue.size()) {
            s.state = State::Stopped;
            s.position = 0;
            break;
        }
        const SoundBuffer& buffer = *s.queue[s.current];
        const int64_t length = buffer.Frames();
        const int channels = buffer.channels;
        const int16_t* samples = buffer.samples.data();
        // The frame after the last: the start again when looping, else the next buffer's first, else silence.
        const SoundBuffer* following = s.loop && s.queue.size() == 1 ? &buffer
                                       : s.current + 1 < s.queue.size() ? s.queue[s.current + 1].get()
                                                                        : nullptr;
        const auto sample = [&](int64_t frame, int channel) -> float {
            if (frame < length) return samples[frame * channels + channel] * SampleScale;
            if (!following || following->samples.empty()) return 0.f;
            // A mono buffer after a stereo one gives its single channel to both sides.
            return following->samples[static_cast<std::size_t>(std::min(channel, following->channels - 1))] *
                   SampleScale;
        };
        // Buffer frames passed for each output frame: a 22050 Hz buffer at pitch 1 on a 44100 Hz
        // device moves by 0.5, so every second value is interpolated halfway.
        const double step = static_cast<double>(s.pitch) * buffer.sampleRate / _sampleRate;
        for (; out < frames && s.position < static_cast<double>(length); ++out) {
            const auto frame = static_cast<int64_t>(s.position);
            const auto t = static_cast<float>(s.position - static_cast<double>(frame));
            if (s.heardGain != s.gain) {
                // The gain moves by at most 1/256 a frame, so going from 1 to 0.5 takes 128
                // frames.
                const float change = std::clamp(s.gain - s.heardGain, -glide, glide);
                s.heardGain += change;
                if (std::abs(s.gain - s.heardGain) < 1e-6f) s.heardGain = s.gain;
            }
            if (channels == 2) {
                const float left = sample(frame, 0) + (sample(frame + 1, 0) - sample(frame, 0)) * t;
                const float right = sample(frame, 1) + (sample(frame + 1, 1) - sample(frame, 1)) * t;
                stereo[out * 2] += left * s.heardGain;
                stereo[out * 2 + 1] += right * s.heardGain;
            } else {
                const float value = (sample(frame, 0) + (sample(frame + 1, 0) - sample(frame, 0)) * t) *
                                    s.heardGain * MonoShare;
                stereo[out * 2] += value;
                stereo[out * 2 + 1] += value;
            }
            s.position += step;
            if (step <= 0) break;
        }
        if (step <= 0) break;  // a source at no pitch holds its place
        if (s.position < static_cast<double>(length)) continue;
        // An empty buffer must not loop, as it would never fill the block; it falls through and is
        // counted as played.
        if (s.loop && s.queue.size() == 1 && length > 0) {
            // Keeps the part of a step that went over the end: 1000.5 in a buffer of 1000 frames
            // goes on at 0.5. The remainder also holds for a step longer than the whole buffer.
            s.position = std::fmod(s.position, static_cast<double>(length));
        } else {
            s.position = std::max(0.0, s.position - static_cast<double>(length));
            if (++s.current >= s.queue.size()) {
                s.state = State::Stopped;  // at its last frame, not at the next mix
                s.position = 0;
            }
        }
    }
}

}  // namespace kelto::internal
