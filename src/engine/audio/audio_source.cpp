/*
 * Plays one sound on behalf of an object by turning its fields into calls on a voice that is made
 * on first use. `Play` goes through `Ready`, which creates the voice, loads the clip once and
 * hands over volume, pitch and loop. Stopping, pausing and the setters touch the voice only if it
 * exists, so a value set earlier waits in its field until the next `Play`. `PlayOneShot` bypasses
 * the voice and goes straight to the audio system.
 */
#include "engine/audio/audio_source.h"

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_names.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip, Optional, CheckClip)
        .Field("music", &AudioSource::music)
        .Field("group", &AudioSource::group)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("PlayOneShot", &AudioSource::PlayOneShot);
}

/// Once the whole object is read, `music` is known too, so the clip is looked for where its kind is baked.
void AudioSource::CheckClip(AudioSource& source, const ContentNode& node, ReadContext& context) {
    // The node is copied because the check runs after this call has returned; the source is held
    // by reference and must stay where it is until then.
    context.Defer([&source, node] {
        if (source.clip.empty() || SoundExists(source.clip, source.music)) return;
        node.Fail(fmt::format("there is no {} '{}'", source.music ? "tune" : "sound", source.clip));
    });
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

bool AudioSource::Ready() {
    Application* application = Application::Current();
    if (!application) return false;
    AudioSystem& audio = application->Audio();
    // The group is read only here, when the voice is made. A group the mixer lacks becomes Master.
    if (!_voice) _voice = std::make_unique<Voice>(audio.CreateVoice(audio.GetMixer().Has(group) ? group : "Master"));
    if (!_clipLoaded && !clip.empty()) {
        auto loaded = music ? audio.Music(clip) : audio.Sound(clip);
        if (!loaded) {
            // `_clipLoaded` stays false after a failed load, so the next `Play` looks for the clip
            // again.
            Log::Fault(fmt::format("{}: there is no {} '{}'", DebugName(), music ? "tune" : "sound", clip));
            return false;
        }
        _voice->SetClip(*loaded);
        _clipLoaded = true;
    }
    _voice->SetVolume(volume);
    _voice->SetPitch(pitch);
    _voice->SetLoop(loop);
    return _clipLoaded;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    if (_voice) _voice->Stop();
}

void AudioSource::Play() {
    if (Ready()) _voice->Play();
}

void AudioSource::Stop() {
    if (_voice) _voice->Stop();
}

void AudioSource::Pause() {
    if (_voice) _voice->Pause();
}

void AudioSource::UnPause() {
    if (_voice) _voice->UnPause();
}

void AudioSource::PlayOneShot(std::string sound) {
    Application* application = Application::Current();
    if (!application) return;
    auto loaded = application->Audio().Sound(sound);
    if (!loaded) {
        Log::Fault(fmt::format("{}: there is no sound '{}'", DebugName(), sound));
        return;
    }
    AudioSystem& audio = application->Audio();
    // Volume and pitch are handed over as they are now; later changes to this source do not reach
    // the one-shot.
    audio.PlayOneShot(*loaded, audio.GetMixer().Has(group) ? group : "Master", volume, pitch);
}

bool AudioSource::IsPlaying() const {
    return _voice && _voice->IsPlaying();
}

void AudioSource::SetClip(std::string name, bool isMusic) {
    // Asking for the clip already set leaves it playing. A real change stops the voice, and
    // `Ready` loads the new clip at the next `Play`.
    if (name == clip && isMusic == music) return;
    clip = std::move(name);
    music = isMusic;
    _clipLoaded = false;
    if (_voice) _voice->Stop();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (_voice) _voice->SetVolume(value);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    if (_voice) _voice->SetPitch(value);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (_voice) _voice->SetLoop(value);
}

}  // namespace kelto
