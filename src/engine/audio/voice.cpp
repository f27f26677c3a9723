/*
 * A voice is a handle: a weak pointer to the core plus a slot index and a generation. Every call
 * locks the core, looks the slot up with both numbers and then acts on it, through `Edit` for
 * changes and `Query` for reads. When either step fails, a change is dropped and a read gives its
 * fallback. The slot itself is given back by the destructor or by a move assignment.
 */
#include "engine/audio/voice.h"

#include <utility>

#include "engine/audio/internal/audio_core.h"
#include "engine/base/math.h"

namespace kelto {

using internal::AudioCore;

Voice::Voice(std::weak_ptr<AudioCore> core, uint32_t slot, uint32_t generation)
    : _core(std::move(core)), _slot(slot), _generation(generation) {}

// Emptying the other's core leaves it a default voice, so its destructor does not release the slot
// that now belongs here.
Voice::Voice(Voice&& other) noexcept
    : _core(std::exchange(other._core, {})), _slot(other._slot), _generation(other._generation) {}

Voice& Voice::operator=(Voice&& other) noexcept {
    // Moving a voice onto itself would otherwise release its own slot.
    if (this != &other) {
        // The slot held so far must go back before its numbers are overwritten, as nothing else in
        // this handle remembers them.
        if (auto core = _core.lock()) core->ReleaseSlot(_slot, _generation);
        _core = std::exchange(other._core, {});
        _slot = other._slot;
        _generation = other._generation;
    }
    return *this;
}

Voice::~Voice() {
    if (auto core = _core.lock()) core->ReleaseSlot(_slot, _generation);
}

namespace {

/// Runs `change` on the voice's slot, if the voice still has one.
template <class Change>
void Edit(const std::weak_ptr<AudioCore>& weak, uint32_t index, uint32_t generation, Change change) {
    // The locked pointer keeps the core alive until `change` returns.
    if (auto core = weak.lock()) {
        if (auto* slot = core->Find(index, generation)) change(*core, *slot);
    }
}

// Reads through `read` where `Edit` changes; `none` is the answer of a voice without a core or
// slot.
template <class Value, class Read>
Value Query(const std::weak_ptr<AudioCore>& weak, uint32_t index, uint32_t generation, Value none, Read read) {
    if (auto core = weak.lock()) {
        if (auto* slot = core->Find(index, generation)) return read(*core, *slot);
    }
    return none;
}

}  // namespace

void Voice::SetClip(const Clip& clip) {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto&) { core.SetClip(_slot, clip); });
}

std::optional<Clip> Voice::GetClip() const {
    return Query(_core, _slot, _generation, std::optional<Clip>(), [](AudioCore&, auto& slot) { return slot.clip; });
}

void Voice::SetGroup(std::string_view group) {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto&) { core.SetGroup(_slot, group); });
}

void Voice::SetVolume(float volume) {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto& slot) {
        // Stored first, because `ApplyGain` is handed just the slot index and not the new value.
        // Pitch and loop follow the same order.
        slot.volume = Clamp01(volume);
        core.ApplyGain(_slot);
    });
}

float Voice::Volume() const {
    return Query(_core, _slot, _generation, 0.f, [](AudioCore&, auto& slot) { return slot.volume; });
}

void Voice::SetPitch(float pitch) {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto& slot) {
        // Zero and negative pitches become 1/64, so the stored pitch is always above zero.
        slot.pitch = Clamp(pitch, MinPitch, MaxPitch);
        core.ApplyPitch(_slot);
    });
}

float Voice::Pitch() const {
    // Falls back to 1, the unchanged pitch, whereas `Volume` falls back to 0.
    return Query(_core, _slot, _generation, 1.f, [](AudioCore&, auto& slot) { return slot.pitch; });
}

void Voice::SetLoop(bool loop) {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto& slot) {
        slot.loop = loop;
        core.ApplyLoop(_slot);
    });
}

bool Voice::Loop() const {
    return Query(_core, _slot, _generation, false, [](AudioCore&, auto& slot) { return slot.loop; });
}

void Voice::Play() {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto&) { core.Play(_slot); });
}

void Voice::Stop() {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto&) { core.Stop(_slot); });
}

void Voice::Pause() {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto&) { core.Pause(_slot); });
}

void Voice::UnPause() {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto&) { core.UnPause(_slot); });
}

bool Voice::IsPlaying() const {
    // Asks `Refresh` for the state at the time of the call instead of reading one from the slot.
    return Query(_core, _slot, _generation, false,
                 [&](AudioCore& core, auto&) { return core.Refresh(_slot) == AudioCore::State::Playing; });
}

bool Voice::IsPaused() const {
    return Query(_core, _slot, _generation, false,
                 [&](AudioCore& core, auto&) { return core.Refresh(_slot) == AudioCore::State::Paused; });
}

bool Voice::IsAudible() const {
    return Query(_core, _slot, _generation, false, [&](AudioCore& core, auto& slot) {
        // `Refresh` runs before `source` is read, so the answer reflects anything it changes
        // there. A paused voice that still has a source counts as audible.
        return core.Refresh(_slot) != AudioCore::State::Stopped && slot.source >= 0;
    });
}

float Voice::Time() const {
    return Query(_core, _slot, _generation, 0.f,
                 [&](AudioCore& core, auto&) { return static_cast<float>(core.Time(_slot)); });
}

void Voice::SetTime(float seconds) {
    Edit(_core, _slot, _generation, [&](AudioCore& core, auto&) { core.SetTime(_slot, seconds); });
}

}  // namespace kelto
