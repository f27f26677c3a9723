#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"

namespace kelto::internal {

class AudioDevice;

/// The state behind `AudioSystem` and its voices. Voices name their slot by index and generation, so that a slot
/// can be reused without an old handle reaching the new voice.
class AudioCore {
public:
    explicit AudioCore(const AudioOptions& options);
    ~AudioCore();

    bool IsSilent() const { return !_device; }
    const AudioOptions& Options() const { return _options; }
    Mixer mixer;

    /// A streamed clip is read from its file by each voice as it plays, a fraction of a second ahead.
    std::optional<Clip> Load(const std::filesystem::path& folder, std::string_view name, std::string_view extension,
                             bool streamed = false);
    void Forget(std::string_view name);

    uint32_t CreateSlot(std::string_view group, bool oneShot);
    uint32_t Generation(uint32_t slot) const { return _slots[slot].generation; }
    void ReleaseSlot(uint32_t slot, uint32_t generation);

    enum class State { Stopped, Playing, Paused };
    struct Stream;
    struct Slot {
        Slot();
        ~Slot();
        Slot(Slot&&) noexcept;
        Slot& operator=(Slot&&) noexcept;
        uint32_t generation = 1;
        bool used = false;
        bool oneShot = false;
        std::optional<Clip> clip;
        std::string group{Mixer::Master};
        float volume = 1, pitch = 1;
        bool loop = false;
        State state = State::Stopped;
        int source = -1;       // into _sources; -1 while unheard
        double time = 0;       // seconds into the clip, kept while unheard
        uint64_t started = 0;  // order of the last start, for stealing the oldest
        std::unique_ptr<Stream> stream;  // while a streamed clip is heard: its file and the buffers queued from it
    };
    /// None for a stale handle.
    Slot* Find(uint32_t slot, uint32_t generation);

    void SetClip(uint32_t slot, const Clip& clip);
    void SetGroup(uint32_t slot, std::string_view group);
    void SetOneShot(uint32_t slot, const Clip& clip, float volume, float pitch);
    void ApplyGain(uint32_t slot);
    void ApplyAllGains();
    void ApplyPitch(uint32_t slot);
    void ApplyLoop(uint32_t slot);
    /// False when the voice could get no source and, being a one-shot, was dropped.
    bool Play(uint32_t slot);
    void Stop(uint32_t slot);
    void Pause(uint32_t slot);
    void UnPause(uint32_t slot);
    /// Notices the end of a heard voice.
    State Refresh(uint32_t slot);
    double Time(uint32_t slot);
    void SetTime(uint32_t slot, double seconds);

    void PauseAll();
    void ResumeAll();
    bool IsPausedAll() const { return _pausedAll; }
    void Update(float seconds);
    int SourcesInUse() const;
    void Render(std::span<float> stereo);
    int SampleRate() const;

private:
    float EffectiveGain(const Slot& slot) const;
    int FreeSource() const;
    /// Finds a source for a voice about to play, taking one from a voice that matters less; -1 when there is none.
    int ClaimSource(uint32_t slot);
    void Attach(uint32_t slot, int source);
    /// Takes the source from a voice, which goes on unheard at the same time position.
    void Detach(uint32_t slot);
    void Finish(uint32_t slot);
    void HearUnheardVoices();
    bool Streamed(const Slot& slot) const;
    /// Opens the file at the slot's time and queues its first buffers on the slot's source.
    void StartStream(uint32_t slot);
    /// Takes back the buffers the source has played and queues what comes next; false when nothing is left.
    bool FeedStream(uint32_t slot);
    /// Reads the stream again from the slot's time.
    void RestartStream(uint32_t slot);
    /// Unqueues and frees what the source holds of a stream.
    void EndStream(uint32_t slot);
    /// Queues one buffer of the stream's next piece, from the start again for a looping voice; false at the end.
    bool FillStreamBuffer(Slot& slot);
    /// Gives the slot's source the slot's state: playing (unless all is paused), or paused where it stands.
    void PlayAsTheSlot(uint32_t slot);

    AudioOptions _options;
    std::shared_ptr<AudioDevice> _device;
    std::vector<int> _sourceOwner;  // slot per source of the device, -1 when free
    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::map<std::string, Clip> _clips;  // by file
    uint64_t _starts = 0;
    bool _pausedAll = false;
};

}  // namespace kelto::internal
