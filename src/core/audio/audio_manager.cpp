/*
 * Plays sounds and music by clip name. IndexClips maps the baked files to names, GetAudioClip
 * resolves a name through that map, and the effect and music methods play the result. Init has to
 * run first, because it fills the map, loads the mixer content and creates the two ambient voices
 * and the effects pool. ChangeMusicCrossFade and the Fade routine work together over several
 * frames through ambient, fading and stopFading. The mute flags make SetEffectFloat ignore new
 * values for the channel they belong to.
 */
#include "core/audio/audio_manager.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/audio/audio_mixer_data.h"
#include "core/game/game_services.h"
#include "core/game/level_theme.h"
#include "core/game/player_settings.h"
#include "core/remote/event_dates.h"
#include "core/utilities/dynamic_game_object_pool.h"
#include "engine/app/application.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/platform/paths.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

AudioSystem* chosenAudio = nullptr;

// Looked up anew on each call. Null is a normal result when no system was chosen and no
// application runs, so callers test for it.
AudioSystem* Audio() {
    if (chosenAudio) return chosenAudio;
    if (auto* application = Application::Current()) return &application->Audio();
    return nullptr;
}

constexpr int PoolSize = 10;
constexpr int PoolGrowth = 10;
constexpr float CrossFadeSeconds = 1;
const Voice noVoice;

}  // namespace

KELTO_COMPONENT(AudioManager);
KELTO_COMPONENT(PooledAudioSource);

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("basicMusicFile", &AudioManager::basicMusicFile)
        .Field("menuMusicFile", &AudioManager::menuMusicFile)
        .Field("sfxVolume", &AudioManager::sfxVolume)
        .Field("carEngineVolume", &AudioManager::carEngineVolume)
        // Read by the journeys; the stored settings decide them at start.
        .Field("musicMuted", &AudioManager::musicMuted)
        .Field("fxMuted", &AudioManager::fxMuted);
}

void PooledAudioSource::Describe(Type<PooledAudioSource>&) {}

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::UseAudioSystem(AudioSystem* audio) {
    chosenAudio = audio;
}

const Voice& AudioManager::Ambient() const {
    return *ambient;
}

const Voice& AudioManager::OtherAmbient() const {
    return ambient == &ambient2 ? ambient3 : ambient2;
}

void AudioManager::IndexClips() {
    // Clips are found once, by the name of their file; each is decoded on its first use and kept.
    namespace fs = std::filesystem;
    const fs::path baked = Paths::BakedFolder();
    for (const auto& [folder, music, extension] :
         {std::tuple{baked / "sounds", false, ".wav"}, std::tuple{baked / "music", true, ".ogg"}}) {
        // The error_code overloads end the walk of a missing or unreadable folder instead of
        // throwing.
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it);
             it.increment(error)) {
            if (it->path().extension() != extension) continue;
            const std::string name = it->path().stem().string();
            // For sounds/ui/click.wav the name is "click" and the path "ui/click", so two keys
            // lead to one source. A file directly in the folder has path equal to name and gets
            // one key.
            std::string path = it->path().lexically_relative(folder).replace_extension().generic_string();
            // Buttons name their sounds with the folder ("ui/click"), the game's code by the file alone.
            if (path != name) audioEntries.emplace(path, ClipSource{music, path});
            // emplace never overwrites, so when two files share a stem the one met first keeps the
            // bare name. Sounds are walked before music; within a folder the order is unspecified.
            if (!audioEntries.emplace(name, ClipSource{music, std::move(path)}).second)
                Log::Error("ERROR!!! Audio entries already has an entry with a key " + name);
        }
    }
}

Routine AudioManager::Init() {
    IndexClips();
    audioMixer = Assets::Load<AudioMixerData>(MixerAsset);
    if (AudioSystem* audio = Audio()) {
        Mixer& mixer = audio->GetMixer();
        // Parents must come before their children in the content, since groups are added in list
        // order. A group that the mixer already has is left as it is.
        if (audioMixer)
            for (const auto& group : audioMixer->groups)
                if (!mixer.Has(group.name)) mixer.AddGroup(group.name, group.parent);
        ambient2 = audio->CreateVoice("Ambient");
        ambient3 = audio->CreateVoice("Ambient");
        ambient2.SetLoop(true);
        ambient3.SetLoop(true);
        // The current music voice is a pointer to one of the two members, so a finished fade swaps
        // their roles by repointing it.
        ambient = &ambient2;
    }

    SceneObject& seed = SceneObject::Create("Pooled Audiosource", &Owner());
    seed.Add<PooledAudioSource>();
    seed.SetActive(false);
    _audioSourcePool = std::make_unique<Utils::DynamicGameObjectPool>(&seed, PoolSize, PoolGrowth, &Owner());

    // Both settings count as on when they were never stored. They are applied before the menu
    // music starts, so a muted player does not hear its beginning.
    StoredSettings& settings = PlayerSettings();
    if (settings.GetInt("MusicEnabled", 1) == 1)
        UnMuteMusic();
    else
        MuteMusic();
    if (settings.GetInt("SoundFXEnabled", 1) == 1)
        UnMuteFX();
    else
        MuteFX();

    // Overwrites the configured tune, so in that window there is menu music even if none was
    // configured.
    if (EventDates::IsHalloween()) menuMusicFile = HalloweenMusic;
    if (!menuMusicFile.empty()) ChangeMusic(menuMusicFile);
    co_await NextFrame();
}

// The music flag of the entry decides which loader gets the path. An unknown name and a missing
// audio system both give none and log the same error.
std::optional<Clip> AudioManager::GetAudioClip(std::string_view audioClipName) {
    auto entry = audioEntries.find(audioClipName);
    AudioSystem* audio = Audio();
    std::optional<Clip> clip;
    if (entry != audioEntries.end() && audio)
        clip = entry->second.music ? audio->Music(entry->second.path) : audio->Sound(entry->second.path);
    if (!clip)
        Log::Error("ERROR!!! Requested audio clip doesn't exist in audio resources! " + std::string(audioClipName));
    return clip;
}

// Without game services nothing is blocked.
bool AudioManager::Blocked(bool playInMenu) const {
    const GameServices* game = GameServices::Current();
    return !playInMenu && game && game->MatchDemoMode();
}

void AudioManager::FXPlayOneShot(std::string_view audioID, bool playInMenu) {
    if (Blocked(playInMenu)) return;
    AudioSystem* audio = Audio();
    auto entry = audioEntries.find(audioID);
    std::optional<Clip> clip;
    // Asked only for indexed names, so an unknown name is logged once, below, and not by
    // GetAudioClip as well.
    if (entry != audioEntries.end() && audio) clip = GetAudioClip(audioID);
    if (!clip) {
        Log::Error("ERROR!!! soundfile with a name: " + std::string(audioID) + " doesn't exist in audioentries!");
        return;
    }
    // A clip can only have come from a non-null audio, so no second test is needed here.
    audio->PlayOneShot(*clip, "FX");
}

void AudioManager::FXPlayOneShot(std::string_view audioID, float volume, float pitch, float, bool playInMenu) {
    if (Blocked(playInMenu)) return;
    std::optional<Clip> clip;
    if (audioEntries.contains(audioID) && Audio()) clip = GetAudioClip(audioID);
    if (!clip) {
        Log::Error("ERROR!!! soundfile with a name: " + std::string(audioID) + " doesn't exist in audioentries!");
        return;
    }
    // With no pool, or no object from it, the effect is dropped without a log entry.
    SceneObject* object = _audioSourcePool ? _audioSourcePool->AcquireObject() : nullptr;
    auto* source = object ? object->Get<PooledAudioSource>() : nullptr;
    if (!source) return;
    // A pooled object gets its voice on first use and keeps it for later effects. Clip, volume and
    // pitch are therefore set every time, or those of the previous effect would remain.
    if (!source->voice) source->voice = Audio()->CreateVoice("FX");
    source->voice.SetClip(*clip);
    source->voice.SetVolume(volume);
    source->voice.SetPitch(pitch);
    source->voice.Play();
    // The object may be gone when the delayed call runs, hence the Ref and the test inside instead
    // of the bare pointer.
    Ref<SceneObject> given(object);
    // Busy for exactly the clip's length, in game seconds.
    Invoke(
        [given] {
            if (given) given->SetActive(false);
        },
        clip->Length());
}

// Rounds a random point between 0 and count - 1. For 4 names the range is 0 to 3: index 0 takes 0
// to 0.5, index 1 takes 0.5 to 1.5, so the chances are 1/6, 1/3, 1/3 and 1/6.
int AudioManager::RandomIndex(int count) {
    return RoundToInt(Random::Range(0.f, static_cast<float>(count - 1)));
}

void AudioManager::PlayRandomFXOneShot(const std::vector<std::string>& fxSoundFileNames) {
    // RandomIndex needs at least one name; a count of 0 would ask for a range from 0 to -1.
    if (fxSoundFileNames.empty()) return;
    FXPlayOneShot(fxSoundFileNames[RandomIndex(static_cast<int>(fxSoundFileNames.size()))], false);
}

void AudioManager::PlayRandomFXOneShot(const std::vector<std::string>& fxSoundFileNames, float volume, float pitch,
                                       float pan) {
    if (fxSoundFileNames.empty()) return;
    FXPlayOneShot(fxSoundFileNames[RandomIndex(static_cast<int>(fxSoundFileNames.size()))], volume, pitch, pan, false);
}

// The fallback of 0 is also an ordinary level in decibels, so the result does not tell a missing
// level from one set to 0.
float AudioManager::GetEffectFloat(std::string_view floatParam) const {
    AudioSystem* audio = Audio();
    if (!audio || !audioMixer) return 0;
    for (const auto& level : audioMixer->levels)
        if (level.name == floatParam) return audio->GetMixer().Volume(level.group);
    return 0;
}

void AudioManager::SetEffectFloat(std::string_view floatParam, float value) {
    // The value is dropped, not kept for later: unmuting sets the level from 0 or sfxVolume,
    // whatever was asked for meanwhile.
    if ((floatParam == "ambientVol" && musicMuted) || (floatParam == "fxVol" && fxMuted)) return;
    AudioSystem* audio = Audio();
    // Without a system or mixer content the call does nothing; only a name absent from loaded
    // content is a fault.
    if (!audio || !audioMixer) return;
    for (const auto& level : audioMixer->levels)
        if (level.name == floatParam) return audio->GetMixer().SetVolume(level.group, value);
    Log::Fault(fmt::format("the mixer has no level '{}'", floatParam));
}

void AudioManager::EnableSoundFX(bool enable) {
    enable ? UnMuteFX() : MuteFX();
}

void AudioManager::UnMuteFX() {
    // Cleared before the levels are set, because SetEffectFloat ignores "fxVol" while the flag is
    // up.
    fxMuted = false;
    SetEffectFloat("fxVol", sfxVolume);
    SetEffectFloat("carEngineVol", carEngineVolume);
}

void AudioManager::MuteFX() {
    // Silenced before the flag goes up, for the same reason: the other way round, "fxVol" would
    // keep its old level.
    SetEffectFloat("fxVol", Silent);
    SetEffectFloat("carEngineVol", Silent);
    fxMuted = true;
}

void AudioManager::EnableMusic(bool enable) {
    enable ? UnMuteMusic() : MuteMusic();
}

void AudioManager::UnMuteMusic() {
    // Must precede the call below, which would otherwise be ignored.
    musicMuted = false;
    SetEffectFloat("ambientVol", 0);
}

// Only the level changes. The voice plays on unheard, so unmuting comes back in the middle of the
// tune.
void AudioManager::MuteMusic() {
    SetEffectFloat("ambientVol", Silent);
    musicMuted = true;
}

void AudioManager::ChangeMusic(std::string_view songName) {
    if (songName == _currentMusicFile) return;
    auto clip = GetAudioClip(songName);
    // Nothing has changed yet, so an unknown name leaves the old tune playing and the recorded
    // name correct.
    if (!clip) return;
    Voice& voice = AmbientVoice();
    voice.Stop();
    voice.SetClip(*clip);
    // A cancelled fade may have left this voice at a lower volume.
    voice.SetVolume(1);
    voice.Play();
    _currentMusicFile = songName;
}

void AudioManager::ChangeMusicCrossFade(std::string_view song) {
    if (song == _currentMusicFile) return;
    const bool wasFading = fading;
    // Fade sees this on its next step and silences the incoming voice. Since ambient still points
    // at the outgoing one, ChangeMusic below can start the new tune there at once.
    if (fading) stopFading = true;
    if (!AmbientVoice()) return;
    if (!AmbientVoice().IsPlaying() || wasFading) {
        ChangeMusic(song);
        return;
    }
    Start(Fade(std::string(song), CrossFadeSeconds));
}

// The song is held by value, because the routine runs on over later frames, when the caller's view
// may no longer be valid.
Routine AudioManager::Fade(std::string song, float duration) {
    Voice& out = AmbientVoice();
    Voice& in = OtherVoice();
    float remaining = duration;
    const float startLevel = out.Volume();
    in.SetVolume(0);
    auto clip = GetAudioClip(song);
    // Leaves before fading is set, so the current tune simply goes on.
    if (!clip) co_return;
    fading = true;
    in.SetClip(*clip);
    in.Play();
    // Recorded at the start of the fade, so asking again for the same song does not cancel it.
    _currentMusicFile = song;
    for (;;) {
        if (remaining <= 0 || stopFading) {
            // Cancelling wins over finishing. Only a finished fade repoints ambient to the
            // incoming voice.
            if (stopFading) {
                in.SetVolume(0);
                in.Stop();
            } else {
                out.Stop();
                out.SetVolume(1);
                in.SetVolume(1);
                ambient = &in;
            }
            stopFading = false;
            fading = false;
            co_return;
        }
        remaining -= Time::Delta();
        // r runs from 1 down to 0 and can dip below 0 on the last step, hence the limits below.
        // With a start level of 1, r = 0.5 gives 0.5 for the old tune and 1 - 0.25 = 0.75 for the
        // new one.
        const float r = remaining / duration;
        // The new tune swells in; the old one fades out linearly once r falls below where it started.
        if (r < startLevel) out.SetVolume(std::max(r, 0.f));
        in.SetVolume(Clamp01(1 - r * r));
        co_await NextFrame();
    }
}

std::string AudioManager::MusicFor(LevelTheme theme) {
    // Comes before the themes, so in that window every theme gives one name and a change of arena
    // does not restart the tune.
    if (EventDates::IsHalloween()) return HalloweenMusic;
    switch (theme) {
        case LevelTheme::Football: return SoccerMusic;
        case LevelTheme::Icehockey: return IcehockeyMusic;
        case LevelTheme::AmericanFootball: return AmericanFootballMusic;
        case LevelTheme::Golf: return GolfMusic;
        case LevelTheme::Basketball:
        case LevelTheme::StreetBasketball: return BasketballMusic;
        case LevelTheme::MotorSports: return MotorsportsMusic;
        case LevelTheme::Volleyball: return VolleyballMusic;
        default: return DefaultMusic;
    }
}

void AudioManager::ChangeMusicTo(LevelTheme theme) {
    ChangeMusicCrossFade(MusicFor(theme));
}

}  // namespace kelto
