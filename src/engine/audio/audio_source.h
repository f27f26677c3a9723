#pragma once
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace kelto {

class Voice;
struct ContentNode;
class ReadContext;

/// A sound that belongs to an object: an engine loop, a crowd, a tune. Plays through the application's audio, routed
/// to a group of the mixer; without an application (tests, the content check) it keeps its state and plays nothing.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    static void Describe(Type<AudioSource>& type);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays another sound once through this source's group, leaving its own clip alone.
    void PlayOneShot(std::string sound);
    bool IsPlaying() const;
    void SetClip(std::string name, bool music = false);
    const std::string& Clip() const { return clip; }
    void SetVolume(float value);
    float Volume() const { return volume; }
    void SetPitch(float value);
    float Pitch() const { return pitch; }
    void SetLoop(bool value);

private:
    static void CheckClip(AudioSource& source, const ContentNode& node, ReadContext& context);
    void OnEnable() override;
    void OnDisable() override;
    bool Ready();

    std::string clip;          // a sound below baked/sounds, or a tune below baked/music when `music` is set
    bool music = false;
    std::string group = "SFX";  // the mixer group it plays through
    float volume = 1;           // 0 to 1
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    std::unique_ptr<Voice> _voice;
    bool _clipLoaded = false;
};

}  // namespace kelto
