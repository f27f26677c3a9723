#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"

namespace kelto {

namespace internal {
class AudioCore;
}

enum class AudioOutput {
    Device,    // the machine's default device; silence when it has none
    Loopback,  // into a buffer that the caller renders, for measuring what comes out
    Silent,    // no device at all, for runs faster than real time
};

struct AudioOptions {
    AudioOutput output = AudioOutput::Device;
    int sampleRate = 44100;              // of the loopback output
    int sources = 64;                    // voices heard at once
    std::filesystem::path soundsFolder;  // <name>.wav
    std::filesystem::path musicFolder;   // <name>.ogg
};

/// The sound of the game: a device, the clips, the voices that play them and the mixer that sets their volumes.
/// Without a device everything still works and keeps its state: voices play, unheard, on the clock of `Update`.
/// One at a time: it makes its device current for the whole program.
class AudioSystem {
public:
    explicit AudioSystem(const AudioOptions& options);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// True when nothing can be heard: no device, or silent on purpose.
    bool IsSilent() const;
    Mixer& GetMixer();

    /// Loaded once and cached; none for a name that has no file, or whose file cannot be read.
    std::optional<Clip> Sound(std::string_view name);
    /// Streamed: each voice that plays a tune reads it from its file as it goes, under a second ahead, refilled by
    /// `Update` every frame, where a decoded tune would hold some 6 MB of samples for each of the game's tracks
    /// heard. Loops are seamless, and time, pitch and pause work as for any voice.
    std::optional<Clip> Music(std::string_view name);
    /// Drops the sound and the music of that name from the cache; voices that hold it keep it until they let go.
    void Forget(std::string_view name);

    /// A voice routed to a group of the mixer.
    Voice CreateVoice(std::string_view group = Mixer::Master);
    /// Plays a clip to its end with nobody holding it. Such sounds give way first when the sources run out.
    /// False when it was dropped for want of a source.
    bool PlayOneShot(const Clip& clip, std::string_view group, float volume = 1, float pitch = 1);

    /// The application's pause: every voice falls silent and keeps its place until `ResumeAll`.
    void PauseAll();
    void ResumeAll();
    bool IsPausedAll() const;

    /// Once a frame, with the real seconds since the last: frees finished sources and moves unheard voices on.
    void Update(float seconds);

    /// Sources in use now, at most `AudioOptions::sources`.
    int SourcesInUse() const;
    /// Loopback output only: mixes the next frames into `stereo`, two floats a frame.
    void Render(std::span<float> stereo);
    int SampleRate() const;

private:
    std::shared_ptr<internal::AudioCore> _core;
};

}  // namespace kelto
