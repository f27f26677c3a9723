#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace kelto::internal {

/// Samples held for playing: interleaved 16-bit frames, mono or stereo, at their own rate.
struct SoundBuffer {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<int16_t> samples;
    int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};
using SoundBufferRef = std::shared_ptr<const SoundBuffer>;

/// The game's mixer and where it plays: the machine's default sound device, or a buffer the caller renders
/// (loopback). It has a fixed number of sources, numbered from 0; each plays one buffer (looping or not) or a queue
/// of them one after the other, at its gain and pitch. Mono sounds at the centre, stereo side by side. The device
/// mixes on its own thread; every call here may come from the game's thread at any time.
class AudioDevice {
public:
    /// None when there is no device to open.
    static std::unique_ptr<AudioDevice> OpenDefault(int sources);
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate, int sources);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int Sources() const { return static_cast<int>(_sources.size()); }
    bool IsLoopback() const { return _loopback; }
    int SampleRate() const { return _sampleRate; }

    enum class State { Stopped, Playing, Paused };
    State SourceState(int source) const;
    void SetGain(int source, float gain);
    void SetPitch(int source, float pitch);
    /// A source that loops plays its one buffer over and over; a queue is played once.
    void SetLooping(int source, bool loop);
    /// Stops the source and gives it this one buffer, or none.
    void SetBuffer(int source, SoundBufferRef buffer);
    /// Adds a buffer to the end of the source's queue; a source that ran dry stays stopped until played again.
    void Queue(int source, SoundBufferRef buffer);
    /// Buffers at the head of the queue played to their end, still in the queue until taken off.
    int Processed(int source) const;
    /// Takes the first buffer off the queue, if it was played to its end.
    bool Unqueue(int source);
    /// Plays from where the source was paused, or from the start of its queue (or the offset set while it was
    /// stopped); a playing source starts again.
    void Play(int source);
    void Pause(int source);
    /// Stops the source and counts its whole queue as played.
    void Stop(int source);
    /// Frames from the start of the queue to where the source plays; 0 once stopped.
    int64_t FrameOffset(int source) const;
    /// Seconds into the buffer a source plays, for a source of one buffer; 0 once stopped.
    double SecondOffset(int source) const;
    /// Moves a playing or paused source to this time of its first buffer; a stopped one starts there when played.
    void SetSecondOffset(int source, double seconds);

    /// Loopback only: mixes the next frames into `stereo`, two floats a frame.
    void Render(std::span<float> stereo);

private:
    struct Source {
        std::vector<SoundBufferRef> queue;
        std::size_t current = 0;  // the buffer playing; those before it are played
        double position = 0;      // frames into the current buffer
        std::optional<double> startAt;
        float gain = 1, pitch = 1;
        float heardGain = 0;  // the gain of the last frame mixed, which glides to `gain`
        bool loop = false;
        State state = State::Stopped;
    };

    AudioDevice(bool loopback, int sampleRate, int sources);
    /// Adds every playing source into `stereo`, which starts silent; the lock is held.
    void Mix(std::span<float> stereo);
    void MixSource(Source& source, std::span<float> stereo);
    static void Callback(void* device, uint8_t* bytes, int length);

    mutable std::mutex _lock;
    std::vector<Source> _sources;
    bool _loopback;
    int _sampleRate;
    uint32_t _output = 0;  // the machine's device, when not loopback
};

}  // namespace kelto::internal
