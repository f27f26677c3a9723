#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utilities/singleton_base.h"
#include "engine/audio/clip.h"
#include "engine/audio/voice.h"

namespace kelto {

class AudioSystem;
class Mixer;
class AudioMixerData;
enum class LevelTheme;
namespace Utils {
class DynamicGameObjectPool;
}

/// The one place that plays sound, by clip name: music on two looping voices that take turns, with a one-second
/// cross-fade; short effects on a shared voice, or on pooled ones with their own volume and pitch. Music and
/// effects mute apart, following the stored settings "MusicEnabled" and "SoundFXEnabled".
class AudioManager : public SingletonBase<AudioManager> {
public:
    static void Describe(Type<AudioManager>& type);
    AudioManager();
    ~AudioManager() override;

    static constexpr const char* SoccerMusic = "grent_looped";
    static constexpr const char* IcehockeyMusic = "mixler_looped";
    static constexpr const char* AmericanFootballMusic = "aquashock_looped_2_mast";
    static constexpr const char* GolfMusic = "jam_sale_looped";
    static constexpr const char* BasketballMusic = "morvel_nobrecht";
    static constexpr const char* MotorsportsMusic = "crowdclown_looped";
    static constexpr const char* VolleyballMusic = "sunny_spike_looped";
    static constexpr const char* DefaultMusic = "crowdclown";
    static constexpr const char* HalloweenMusic = "inordered";
    /// The mixer's content, and its levels.
    static constexpr const char* MixerAsset = "Audio/AudioMixer1";
    static constexpr float Silent = -80;

    /// Plays through this system instead of the application's; for tests.
    static void UseAudioSystem(AudioSystem* audio);

    /// Its step of the start-up: finds the clips, builds the mixer and the voices, applies the stored settings and
    /// starts the menu music.
    Routine Init();

    /// None, after an error, for a name that has no clip.
    std::optional<Clip> GetAudioClip(std::string_view audioClipName);
    /// On the shared voice; silent in the background match behind the menus unless `playInMenu`.
    void FXPlayOneShot(std::string_view audioID, bool playInMenu);
    /// On a pooled voice of its own, given back after the clip's length in game seconds. The engine has no stereo
    /// pan, so `pan` is not heard.
    void FXPlayOneShot(std::string_view audioID, float volume, float pitch, float pan, bool playInMenu);
    void PlayRandomFXOneShot(const std::vector<std::string>& fxSoundFileNames);
    void PlayRandomFXOneShot(const std::vector<std::string>& fxSoundFileNames, float volume, float pitch, float pan);
    /// Which name of `count` a random pick plays: the ends have half the chance of each name between.
    static int RandomIndex(int count);

    void EnableSoundFX(bool enable);
    void MuteFX();
    void UnMuteFX();
    void EnableMusic(bool enable);
    void MuteMusic();
    void UnMuteMusic();
    /// Sets a named level in decibels; a muted channel's own level stays silent.
    void SetEffectFloat(std::string_view floatParam, float value);
    /// The level's group's volume, in decibels.
    float GetEffectFloat(std::string_view floatParam) const;

    /// Switches at once.
    void ChangeMusic(std::string_view songName);
    /// Over a second, unless nothing plays or a fade is running, when it switches at once.
    void ChangeMusicCrossFade(std::string_view song);
    /// The music of a theme, or the Halloween tune while that window is open.
    void ChangeMusicTo(LevelTheme theme);
    static std::string MusicFor(LevelTheme theme);

    const std::string& CurrentMusic() const { return _currentMusicFile; }
    bool MusicMuted() const { return musicMuted; }
    bool FXMuted() const { return fxMuted; }
    bool Fading() const { return fading; }
    /// The voice that plays the music now, and the other one.
    const Voice& Ambient() const;
    const Voice& OtherAmbient() const;

private:
    Routine Fade(std::string song, float duration);
    void IndexClips();
    Voice& AmbientVoice() { return *ambient; }
    Voice& OtherVoice() { return ambient == &ambient2 ? ambient3 : ambient2; }
    bool Blocked(bool playInMenu) const;

    struct ClipSource {
        bool music = false;
        std::string path;  // below the sounds or music folder, without extension
    };
    std::map<std::string, ClipSource, std::less<>> audioEntries;
    std::string basicMusicFile;
    std::string menuMusicFile;
    Voice ambient2, ambient3;
    Voice* ambient = &ambient2;
    std::string _currentMusicFile;
    const AudioMixerData* audioMixer = nullptr;
    bool musicMuted = false, fxMuted = false;
    std::unique_ptr<Utils::DynamicGameObjectPool> _audioSourcePool;
    float sfxVolume = 0;         // dB of the effects when not muted
    float carEngineVolume = -2;  // dB of the cars' engines when not muted
    bool stopFading = false, fading = false;
};

/// A voice of the effects pool, on its own object.
class PooledAudioSource : public Component {
public:
    static void Describe(Type<PooledAudioSource>& type);
    Voice voice;
};

}  // namespace kelto
