/*
 * Gives the game its way into one shared `AudioCore`, to which nearly every call is passed on. A
 * voice gets the shared core, a slot index and that slot's generation, so it keeps the core alive
 * and can be told apart from a later user of the slot.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/internal/audio_core.h"

namespace kelto {

AudioSystem::AudioSystem(const AudioOptions& options) : _core(std::make_shared<internal::AudioCore>(options)) {
    // The callback sits in the core's own mixer, so it takes a plain pointer: a shared one would
    // make the core keep itself alive.
    _core->mixer.OnChange([core = _core.get()] { core->ApplyAllGains(); });
}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::IsSilent() const {
    return _core->IsSilent();
}

Mixer& AudioSystem::GetMixer() {
    return _core->mixer;
}

std::optional<Clip> AudioSystem::Sound(std::string_view name) {
    return _core->Load(_core->Options().soundsFolder, name, ".wav");
}

std::optional<Clip> AudioSystem::Music(std::string_view name) {
    return _core->Load(_core->Options().musicFolder, name, ".ogg", true);
}

void AudioSystem::Forget(std::string_view name) {
    _core->Forget(name);
}

Voice AudioSystem::CreateVoice(std::string_view group) {
    const uint32_t slot = _core->CreateSlot(group, false);
    return Voice(_core, slot, _core->Generation(slot));
}

bool AudioSystem::PlayOneShot(const Clip& clip, std::string_view group, float volume, float pitch) {
    const uint32_t slot = _core->CreateSlot(group, true);
    _core->SetOneShot(slot, clip, volume, pitch);
    if (_core->Play(slot)) return true;
    // Nobody holds a one-shot, so one that was dropped gives its slot back here; one that plays is
    // released when it finishes.
    _core->ReleaseSlot(slot, _core->Generation(slot));
    return false;
}

void AudioSystem::PauseAll() {
    _core->PauseAll();
}

void AudioSystem::ResumeAll() {
    _core->ResumeAll();
}

bool AudioSystem::IsPausedAll() const {
    return _core->IsPausedAll();
}

void AudioSystem::Update(float seconds) {
    _core->Update(seconds);
}

int AudioSystem::SourcesInUse() const {
    return _core->SourcesInUse();
}

void AudioSystem::Render(std::span<float> stereo) {
    _core->Render(stereo);
}

int AudioSystem::SampleRate() const {
    return _core->SampleRate();
}

}  // namespace kelto
