/*
 * Plays any number of voices on the limited sources of a device. Each voice is a slot with its
 * clip, settings, state and place; `Play` claims a source for it, and `Stop` or `Detach` gives
 * that back. A held voice without a source plays on unheard, its time moved by `Update`, until
 * `HearUnheardVoices` finds it a free one. `_sourceOwner` and `Slot::source` point at each other
 * and must change together. `Update` has to run every frame, as it refills streams and ends
 * finished voices.
 */
#include "engine/audio/internal/audio_core.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/audio/internal/audio_device.h"
#include "engine/audio/internal/clip_data.h"
#include "engine/audio/internal/clip_decoder.h"
#include "engine/audio/voice.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace kelto::internal {
namespace {

/// A name is a path below its folder, never above it or beside it.
bool IsClipName(std::string_view name) {
    if (name.empty()) return false;
    const std::filesystem::path path(name);
    // On Windows a name like C:horn has a root name without being absolute, and joining it could
    // replace the folder.
    if (path.is_absolute() || path.has_root_name()) return false;
    // Whole parts are compared, so cars/horn and horn..old pass while cars/../horn does not.
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".." || part == "."; });
}

std::shared_ptr<AudioDevice> OpenDevice(const AudioOptions& options) {
    switch (options.output) {
        case AudioOutput::Device:
            if (auto device = AudioDevice::OpenDefault(options.sources)) return device;
            Log::Warning("No sound device: the game plays in silence");
            return nullptr;
        case AudioOutput::Loopback:
            if (auto device = AudioDevice::OpenLoopback(options.sampleRate, options.sources)) return device;
            Log::Error(fmt::format("No sound can be rendered at {} Hz: the game plays in silence", options.sampleRate));
            return nullptr;
        case AudioOutput::Silent: return nullptr;
    }
    return nullptr;
}

// A streamed voice keeps this much queued on its source: the game refills it every frame, and a stall of most of a
// second is heard as no more than a gap.
constexpr int StreamBuffers = 4;
// Four buffers make 32768 frames, about 0.74 s at 44100 Hz. One is replaced only after it has
// played out, about every 0.19 s.
constexpr int StreamBufferFrames = 8192;

}  // namespace

// The reading state of one voice on a streamed clip; each voice has its own reader, so two can
// play the same tune at different places. `next` runs ahead of `queuedFrom` by the frames queued:
// four full buffers from frame 0 of a long tune leave them at 32768 and 0.
struct AudioCore::Stream {
    ClipReader reader;
    std::deque<int> queued;  // the frames of each buffer on the source, oldest first
    int64_t queuedFrom = 0;                     // the clip's frame at the start of the oldest queued buffer
    int64_t next = 0;                           // the clip's frame read next
    bool ended = false;                         // a voice that does not loop has read its last frame
    std::vector<int16_t> samples;
};

// Defined here because a slot owns its `Stream` through a unique pointer, which needs the complete
// type to destroy or replace it.
AudioCore::Slot::Slot() = default;
AudioCore::Slot::~Slot() = default;
AudioCore::Slot::Slot(Slot&&) noexcept = default;
AudioCore::Slot& AudioCore::Slot::operator=(Slot&&) noexcept = default;

AudioCore::AudioCore(const AudioOptions& options) : _options(options), _device(OpenDevice(options)) {
    // -1 marks a free source. Without a device the table stays empty and no slot gets a source,
    // which is why code behind `source >= 0` uses `_device` unchecked.
    if (_device) _sourceOwner.assign(static_cast<std::size_t>(_device->Sources()), -1);
}

AudioCore::~AudioCore() = default;

// Clips

std::optional<Clip> AudioCore::Load(const std::filesystem::path& folder, std::string_view name,
                                    std::string_view extension, bool streamed) {
    if (!IsClipName(name)) return std::nullopt;
    std::filesystem::path file = folder / name;
    file += extension;
    // The key is the whole path, so a sound and a tune of one name stay apart. Failures are not
    // cached: a file that turns up later is found.
    if (auto cached = _clips.find(file.string()); cached != _clips.end()) return cached->second;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;

    // Samples are asked for only when they are kept below. Frames and sample rate are needed even
    // in silence, since `Update` ends unheard voices by the clip's length.
    auto decoded = DecodeClip(file, _device != nullptr && !streamed);
    if (!decoded) return std::nullopt;
    auto data = std::make_shared<ClipData>();
    data->name = name;
    data->frames = decoded->frames;
    data->sampleRate = decoded->sampleRate;
    data->channels = decoded->channels;
    if (_device && streamed) {
        data->streamedFrom = file.string();
    } else if (_device) {
        data->buffer = std::make_shared<const SoundBuffer>(
            SoundBuffer{decoded->channels, decoded->sampleRate, std::move(decoded->samples)});
    }
    Clip clip(std::move(data));
    _clips.emplace(file.string(), clip);
    return clip;
}

void AudioCore::Forget(std::string_view name) {
    std::erase_if(_clips, [name](const auto& entry) { return entry.second.Name() == name; });
}

// Slots

uint32_t AudioCore::CreateSlot(std::string_view group, bool oneShot) {
    uint32_t index;
    if (_freeSlots.empty()) {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    }
    Slot& slot = _slots[index];
    slot.used = true;
    slot.oneShot = oneShot;
    SetGroup(index, group);
    return index;
}

void AudioCore::ReleaseSlot(uint32_t index, uint32_t generation) {
    // A stale handle does nothing, so releasing twice cannot put the index on the free list twice.
    if (!Find(index, generation)) return;
    Stop(index);
    Slot& slot = _slots[index];
    const uint32_t next = slot.generation + 1;
    slot = Slot{};
    // The generation outlives the reset: a handle made at generation 3 no longer matches once the
    // slot is at 4, even when another voice uses the same index.
    slot.generation = next;
    _freeSlots.push_back(index);
}

AudioCore::Slot* AudioCore::Find(uint32_t index, uint32_t generation) {
    if (index >= _slots.size()) return nullptr;
    Slot& slot = _slots[index];
    return slot.used && slot.generation == generation ? &slot : nullptr;
}

float AudioCore::EffectiveGain(const Slot& slot) const {
    // This product is both what the device plays and what voices are ranked by: volume 0.5 in a
    // group at 0.4 counts as 0.2.
    return slot.volume * mixer.Gain(slot.group);
}

// One voice

void AudioCore::SetClip(uint32_t index, const Clip& clip) {
    // The source is given back before the clip changes, as it still plays from the old one. This
    // also puts the place back to 0.
    Stop(index);
    _slots[index].clip = clip;
}

void AudioCore::SetOneShot(uint32_t index, const Clip& clip, float volume, float pitch) {
    Slot& slot = _slots[index];
    slot.clip = clip;
    // Nothing is sent to the device: the slot is new and has no source, and `Attach` applies these
    // values when it gets one.
    slot.volume = Clamp01(volume);
    slot.pitch = Clamp(pitch, Voice::MinPitch, Voice::MaxPitch);
}

void AudioCore::SetGroup(uint32_t index, std::string_view group) {
    Slot& slot = _slots[index];
    if (mixer.Has(group)) {
        slot.group = group;
    } else {
        Log::Fault(fmt::format("A voice is routed to the sound group {}, which does not exist", group));
        slot.group = Mixer::Master;
    }
    ApplyGain(index);
}

void AudioCore::ApplyGain(uint32_t index) {
    const Slot& slot = _slots[index];
    // A voice without a source needs nothing now, because `Attach` sets the gain afresh.
    if (slot.source >= 0) _device->SetGain(slot.source, EffectiveGain(slot));
}

void AudioCore::ApplyAllGains() {
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].used) ApplyGain(i);
    }
}

void AudioCore::ApplyPitch(uint32_t index) {
    const Slot& slot = _slots[index];
    if (slot.source >= 0) _device->SetPitch(slot.source, slot.pitch);
}

void AudioCore::ApplyLoop(uint32_t index) {
    Slot& slot = _slots[index];
    if (slot.source < 0) return;
    if (!slot.stream) {
        _device->SetLooping(slot.source, slot.loop);
        return;
    }
    // A stream loops as it reads: one that read its end carries on from the start, and one that no longer loops
    // drops what it queued from the start again, going on from where it is.
    if (slot.loop && slot.stream->ended) {
        // The last frames may still be queued; with `ended` cleared, the next refill reads from
        // frame 0 and queues it behind them.
        slot.stream->ended = false;
        slot.stream->next = 0;
        slot.stream->reader.Seek(0);
    } else if (!slot.loop) {
        slot.time = Time(index);
        RestartStream(index);
    }
}

bool AudioCore::Play(uint32_t index) {
    Slot& slot = _slots[index];
    if (!slot.clip) return false;
    // A playing or paused voice starts over from 0. A stopped one is left alone, so a place given
    // to `SetTime` beforehand is where it starts.
    if (slot.state != State::Stopped) Stop(index);
    slot.state = State::Playing;
    // Numbers the starts, so that `ClaimSource` can tell the older of two equally loud voices.
    slot.started = ++_starts;
    if (slot.source < 0 && _device) {
        const int source = ClaimSource(index);
        if (source >= 0) {
            Attach(index, source);
        } else if (slot.oneShot) {
            // Only a one-shot is dropped for want of a source. A held voice stays Playing without
            // one and still returns true, as does any voice when there is no device.
            slot.state = State::Stopped;
            return false;
        }
    }
    return true;
}

void AudioCore::Stop(uint32_t index) {
    Slot& slot = _slots[index];
    if (slot.source >= 0) {
        _device->SetBuffer(slot.source, nullptr);
        EndStream(index);
        _sourceOwner[slot.source] = -1;
        slot.source = -1;
    }
    slot.state = State::Stopped;
    // Forgetting the place is right for an end, but not for a voice that only loses its source;
    // `Detach` is for that.
    slot.time = 0;
}

void AudioCore::Pause(uint32_t index) {
    Slot& slot = _slots[index];
    // Refreshed first, so that a voice that ended since the last frame is finished instead of
    // being marked Paused, a state `Refresh` does not check against the device.
    if (Refresh(index) != State::Playing) return;
    slot.state = State::Paused;
    if (slot.source >= 0) _device->Pause(slot.source);
}

void AudioCore::UnPause(uint32_t index) {
    Slot& slot = _slots[index];
    if (slot.state != State::Paused) return;
    slot.state = State::Playing;
    // During the application's pause only the state changes, and `ResumeAll` starts the source
    // later.
    if (slot.source >= 0 && !_pausedAll) _device->Play(slot.source);
}

// Brings the state in line with the device, where a source stops by itself at the end of its clip.
// It can finish the voice and so release a one-shot's slot, after which the index is free for
// another voice.
AudioCore::State AudioCore::Refresh(uint32_t index) {
    Slot& slot = _slots[index];
    // While the application is paused, a voice that was told to play may not have started yet.
    if (slot.state == State::Playing && slot.source >= 0 && !_pausedAll) {
        if (_device->SourceState(slot.source) == AudioDevice::State::Stopped) {
            // A stream that ran dry before its end (a long stall) plays on from what is queued now.
            if (slot.stream && FeedStream(index)) {
                _device->Play(slot.source);
            } else {
                Finish(index);
            }
        }
    }
    return slot.state;
}

double AudioCore::Time(uint32_t index) {
    Slot& slot = _slots[index];
    if (Refresh(index) == State::Stopped || slot.source < 0) return slot.time;
    if (slot.stream) {
        // The source counts from the start of its queue.
        const int64_t offset = _device->FrameOffset(slot.source);
        const Clip& clip = *slot.clip;
        const int64_t frames = std::max(1, clip.Frames());
        // The sum can pass the end when a loop is queued: from frame 90000 of 100000, an offset of
        // 15000 is frame 5000, about 0.11 s at 44100 Hz.
        return static_cast<double>((slot.stream->queuedFrom + offset) % frames) / clip.SampleRate();
    }
    return _device->SecondOffset(slot.source);
}

void AudioCore::SetTime(uint32_t index, double seconds) {
    Slot& slot = _slots[index];
    const double length = slot.clip ? slot.clip->Length() : 0;
    // Kept even without a source, since `Attach` starts from it. Without a clip it is 0.
    slot.time = Clamp(seconds, 0.0, length);
    if (slot.source < 0) return;
    if (!slot.stream) {
        _device->SetSecondOffset(slot.source, slot.time);
        return;
    }
    // The queued buffers belong to the old place, so a stream cannot just move its offset and is
    // read anew.
    RestartStream(index);
}

void AudioCore::RestartStream(uint32_t index) {
    Slot& slot = _slots[index];
    const int source = slot.source;
    _device->SetBuffer(source, nullptr);
    EndStream(index);
    // Reading begins at `slot.time`, so callers store the new place there first.
    StartStream(index);
    PlayAsTheSlot(index);
}

void AudioCore::Finish(uint32_t index) {
    Stop(index);
    Slot& slot = _slots[index];
    // A held voice keeps its slot, clip and settings for another `Play`; a one-shot has no holder
    // to release it.
    if (slot.oneShot) ReleaseSlot(index, slot.generation);
}

// Sources

int AudioCore::FreeSource() const {
    for (size_t i = 0; i < _sourceOwner.size(); ++i) {
        if (_sourceOwner[i] < 0) return static_cast<int>(i);
    }
    return -1;
}

// A held voice (an engine, a tune) takes the source of a one-shot first, then that of a quieter held voice, which
// goes on unheard until a source frees up. A one-shot only takes the source of a one-shot no louder than itself.
// Of those that may give way, the quietest goes, then the oldest.
int AudioCore::ClaimSource(uint32_t index) {
    for (size_t i = 0; i < _sourceOwner.size(); ++i) {
        if (_sourceOwner[i] >= 0) Refresh(static_cast<uint32_t>(_sourceOwner[i]));  // ended since the last frame
    }
    if (const int free = FreeSource(); free >= 0) return free;

    const Slot& claimant = _slots[index];
    const float gain = EffectiveGain(claimant);
    // A one-shot at 0.5 may take a one-shot at 0.5 or 0.3, but not one at 0.6 or any held voice. A
    // held voice at 0.5 may take any one-shot, but a held voice only below 0.5, so equals do not
    // push each other out.
    const auto yields = [&](const Slot& holder) {
        return holder.oneShot ? EffectiveGain(holder) <= gain || !claimant.oneShot
                              : !claimant.oneShot && EffectiveGain(holder) < gain;
    };
    // False sorts before true, so one-shots have the lowest rank, then the quietest, then the
    // smallest start number. The lowest rank gives way.
    const auto rank = [this](const Slot& s) { return std::tuple(!s.oneShot, EffectiveGain(s), s.started); };
    int victim = -1;
    for (size_t i = 0; i < _sourceOwner.size(); ++i) {
        // Every source has an owner here, as none was free above, so the index is not -1.
        const Slot& holder = _slots[_sourceOwner[i]];
        if (yields(holder) && (victim < 0 || rank(holder) < rank(_slots[_sourceOwner[victim]]))) {
            victim = static_cast<int>(i);
        }
    }
    if (victim < 0) return -1;
    const auto owner = static_cast<uint32_t>(_sourceOwner[victim]);
    if (_slots[owner].oneShot) {
        Finish(owner);
    } else {
        // A held voice keeps its state and place and may be heard again; a one-shot ends for good.
        // Either way the source is left without an owner for `Attach` to fill in.
        Detach(owner);
    }
    return victim;
}

void AudioCore::Attach(uint32_t index, int source) {
    Slot& slot = _slots[index];
    _sourceOwner[source] = static_cast<int>(index);
    slot.source = source;
    // Gain and pitch may have changed while the voice had no source, so both are set before it
    // plays.
    _device->SetGain(source, EffectiveGain(slot));
    _device->SetPitch(source, slot.pitch);
    if (Streamed(slot)) {
        _device->SetBuffer(source, nullptr);
        // `FillStreamBuffer` wraps to the start itself, so the source must not loop as well.
        _device->SetLooping(source, false);
        StartStream(index);
    } else {
        _device->SetBuffer(source, slot.clip->Data().buffer);
        _device->SetLooping(source, slot.loop);
        // Picks up where the voice had got to unheard, or where `SetTime` put it.
        _device->SetSecondOffset(source, slot.time);
    }
    PlayAsTheSlot(index);
}

void AudioCore::PlayAsTheSlot(uint32_t index) {
    const Slot& slot = _slots[index];
    if (slot.source < 0) return;
    // A paused voice starts where it is when it plays on.
    if ((slot.state == State::Playing && !_pausedAll) || slot.state == State::Paused) _device->Play(slot.source);
    // Playing and then pausing leaves the source paused at its place, ready for `UnPause` to carry
    // on.
    if (slot.state == State::Paused) _device->Pause(slot.source);
}

void AudioCore::Detach(uint32_t index) {
    Slot& slot = _slots[index];
    // Read first, while the source can still tell it. Asking may find that the voice has ended and
    // given its source back, hence the check that follows.
    const double time = Time(index);
    if (slot.source < 0) return;
    _device->SetBuffer(slot.source, nullptr);
    EndStream(index);
    _sourceOwner[slot.source] = -1;
    slot.source = -1;
    slot.time = time;
}

// Streams

bool AudioCore::Streamed(const Slot& slot) const {
    return slot.clip && !slot.clip->Data().streamedFrom.empty();
}

void AudioCore::StartStream(uint32_t index) {
    Slot& slot = _slots[index];
    auto stream = std::make_unique<Stream>();
    const Clip& clip = *slot.clip;
    if (!stream->reader.Open(clip.Data().streamedFrom)) return;
    const int64_t frames = clip.Frames();
    // 1.5 s at 44100 Hz is frame 66150. Rounding could pass the end, so it is clamped, and a
    // looping voice at the end begins at 0.
    stream->next = std::clamp<int64_t>(std::llround(slot.time * clip.SampleRate()), 0, frames);
    if (stream->next >= frames && slot.loop) stream->next = 0;
    stream->reader.Seek(stream->next);
    stream->queuedFrom = stream->next;
    // The slot takes the stream before filling starts, because `FillStreamBuffer` works on
    // `slot.stream`.
    slot.stream = std::move(stream);
    for (int i = 0; i < StreamBuffers; ++i) {
        if (!FillStreamBuffer(slot)) break;
    }
}

bool AudioCore::FillStreamBuffer(Slot& slot) {
    Stream& stream = *slot.stream;
    if (stream.ended) return false;
    const Clip& clip = *slot.clip;
    const int64_t frames = clip.Frames();
    auto buffer = std::make_shared<SoundBuffer>();
    buffer->channels = clip.Channels();
    buffer->sampleRate = clip.SampleRate();
    std::vector<int16_t>& piece = buffer->samples;
    piece.reserve(static_cast<std::size_t>(StreamBufferFrames) * clip.Channels());
    int filled = 0;
    while (filled < StreamBufferFrames) {
        // One buffer can span the loop point: a looping clip of 5000 frames gives 5000, then 3192
        // from its start, and `next` ends at 3192.
        const int wanted = static_cast<int>(std::min<int64_t>(StreamBufferFrames - filled, frames - stream.next));
        const int read = wanted > 0 ? stream.reader.Read(wanted, stream.samples) : 0;
        piece.insert(piece.end(), stream.samples.begin(), stream.samples.end());
        filled += read;
        stream.next += read;
        if (read == wanted && stream.next < frames) continue;
        // The end of the file, or of what it said it holds.
        if (!slot.loop || frames == 0 || (read == 0 && wanted > 0 && stream.next == 0)) {
            // Ends a stream that does not loop, and also one that yields nothing even from frame
            // 0, which would otherwise go round for ever.
            stream.ended = true;
            break;
        }
        stream.next = 0;
        if (!stream.reader.Seek(0)) {
            stream.ended = true;
            break;
        }
    }
    // The last buffer may be short: 10000 frames without a loop are queued as 8192 and 1808, and
    // the call after that returns false.
    if (filled == 0) return false;
    _device->Queue(slot.source, std::move(buffer));
    // One entry for each buffer queued, in the same order, as `FeedStream` takes both off
    // together.
    stream.queued.push_back(filled);
    return true;
}

bool AudioCore::FeedStream(uint32_t index) {
    Slot& slot = _slots[index];
    if (!slot.stream || slot.source < 0) return false;
    Stream& stream = *slot.stream;
    int processed = _device->Processed(slot.source);
    const int64_t frames = std::max(1, slot.clip->Frames());
    for (; processed > 0 && !stream.queued.empty(); --processed) {
        _device->Unqueue(slot.source);
        // The start of the queue moves past the played buffer, round the loop if need be: 16384 +
        // 8192 in a clip of 20000 frames is 4576.
        stream.queuedFrom = (stream.queuedFrom + stream.queued.front()) % frames;
        stream.queued.pop_front();
        // At most one new buffer for each one taken off, so the queue does not grow beyond
        // `StreamBuffers`.
        FillStreamBuffer(slot);
    }
    return !stream.queued.empty();
}

void AudioCore::EndStream(uint32_t index) {
    Slot& slot = _slots[index];
    // Each caller clears the source first, so the queue and its bookkeeping go together.
    slot.stream.reset();
}

void AudioCore::HearUnheardVoices() {
    std::vector<uint32_t> unheard;
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        const Slot& slot = _slots[i];
        // Paused voices count too, so that they have a source ready when they play on.
        if (slot.used && !slot.oneShot && slot.state != State::Stopped && slot.source < 0) unheard.push_back(i);
    }
    // The loudest come first, since the free sources may not be enough for all; none is taken from
    // another voice here.
    std::sort(unheard.begin(), unheard.end(),
              [this](uint32_t a, uint32_t b) { return EffectiveGain(_slots[a]) > EffectiveGain(_slots[b]); });
    for (uint32_t index : unheard) {
        const int source = FreeSource();
        if (source < 0) return;
        Attach(index, source);
    }
}

// All voices

void AudioCore::PauseAll() {
    if (_pausedAll) return;
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].used && Refresh(i) == State::Playing && _slots[i].source >= 0) {
            _device->Pause(_slots[i].source);
        }
    }
    // Set last, because `Refresh` leaves the device alone once this is true and would miss voices
    // that have just ended.
    _pausedAll = true;
}

void AudioCore::ResumeAll() {
    if (!_pausedAll) return;
    _pausedAll = false;
    for (const Slot& slot : _slots) {
        // A voice that was paused by itself has the state Paused and stays silent.
        if (slot.used && slot.state == State::Playing && slot.source >= 0) _device->Play(slot.source);
    }
}

void AudioCore::Update(float seconds) {
    if (_pausedAll) return;
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        // Streams are refilled before the loop below refreshes them, so one that only ran dry has
        // buffers to play on with.
        if (_slots[i].stream && _slots[i].state != State::Stopped) FeedStream(i);
    }
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (!slot.used || Refresh(i) != State::Playing || slot.source >= 0) continue;
        // A Playing slot has a clip, as `Play` refuses to start without one.
        const double length = slot.clip->Length();
        // Only voices without a source get here; pitch scales the clock, so 0.02 s at pitch 2
        // moves on by 0.04 s.
        slot.time += static_cast<double>(seconds) * slot.pitch;
        if (slot.time < length) continue;
        if (slot.loop && length > 0) {
            // Keeps what ran over the end: 3.5 s into a loop of 3 s becomes 0.5 s. A clip of
            // length 0 finishes even when it loops.
            slot.time = std::fmod(slot.time, length);
        } else {
            Finish(i);
        }
    }
    // Done last, so that sources freed in this frame are used at once.
    if (_device) HearUnheardVoices();
}

int AudioCore::SourcesInUse() const {
    return static_cast<int>(std::count_if(_sourceOwner.begin(), _sourceOwner.end(), [](int o) { return o >= 0; }));
}

void AudioCore::Render(std::span<float> stereo) {
    if (_device && _device->IsLoopback()) {
        _device->Render(stereo);
    } else {
        // The caller's buffer is filled with silence, so no old samples stay in it.
        std::fill(stereo.begin(), stereo.end(), 0.f);
    }
}

int AudioCore::SampleRate() const {
    // Without a device this is the rate that was asked for.
    return _device ? _device->SampleRate() : _options.sampleRate;
}

}  // namespace kelto::internal
