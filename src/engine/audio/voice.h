#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/clip.h"

namespace kelto {

namespace internal {
class AudioCore;
}

/// One playing sound that its owner controls: an engine's hum, a tune, a horn. A voice belongs to whoever made it
/// and goes silent when destroyed. It takes one of the device's few sources only while it plays; when none is left
/// it goes on unheard, keeping its time, and is heard again once a source frees up.
/// A voice outliving its audio system, or a default one, does nothing and reports stopped.
class Voice {
public:
    Voice() = default;
    Voice(Voice&& other) noexcept;
    Voice& operator=(Voice&& other) noexcept;
    ~Voice();

    explicit operator bool() const { return !_core.expired(); }

    /// Stops the voice.
    void SetClip(const Clip& clip);
    std::optional<Clip> GetClip() const;
    /// A fault, and "Master" instead, for a group the mixer lacks.
    void SetGroup(std::string_view group);
    /// 0 to 1, on top of the group's volume.
    void SetVolume(float volume);
    float Volume() const;
    /// 1 is the clip as recorded; 2 plays it an octave up in half the time. Clamped to [MinPitch, MaxPitch].
    void SetPitch(float pitch);
    float Pitch() const;
    void SetLoop(bool loop);
    bool Loop() const;

    /// From the time position (0 unless set), or from the start once the voice has played to its end.
    void Play();
    /// Back to the start.
    void Stop();
    void Pause();
    void UnPause();

    /// Started and neither paused, stopped nor past its end; an application pause does not change it.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Whether it holds a source of the device, so that it can be heard.
    bool IsAudible() const;
    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    static constexpr float MinPitch = 1 / 64.f;
    static constexpr float MaxPitch = 8;

private:
    friend class AudioSystem;
    Voice(std::weak_ptr<internal::AudioCore> core, uint32_t slot, uint32_t generation);

    std::weak_ptr<internal::AudioCore> _core;
    uint32_t _slot = 0, _generation = 0;
};

}  // namespace kelto
