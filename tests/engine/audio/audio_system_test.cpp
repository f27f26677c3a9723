/*
 * Tests the audio system by ear, so to speak: sine tones are written to a temporary folder, played
 * through a loopback output, and the rendered samples are measured. Rendering is what moves
 * loopback playback on, so asking for a level also lets that much time pass. Update carries the
 * game's side of time: it refills streamed voices and moves voices along when there is no device.
 * The folder is declared before the system in each test, so it is removed only after the system is
 * gone.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/log.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
// Used both for the files written and for the output rendered, so seconds turn into the same
// number of frames on either side: 0.25 s is 11025.
constexpr int Rate = 44100;
constexpr float ToneHz = 440;
constexpr float ToneAmplitude = 0.5f;

/// A folder of sounds made for one test, removed after it.
class SoundFolder {
public:
    // The process id keeps test processes running at the same time apart. Within one process the
    // path is the same each time, so two of these folders must not be alive at once.
    SoundFolder() : _path(fs::temp_directory_path() / ("kelto-audio-" + std::to_string(getpid()))) {
        fs::create_directories(_path);
    }
    ~SoundFolder() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

    /// A sine tone; `format` is SF_FORMAT_WAV | SF_FORMAT_PCM_16 or SF_FORMAT_OGG | SF_FORMAT_VORBIS.
    void WriteTone(const std::string& file, float seconds, int channels = 1,
                   int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16, bool rightSilent = false) const {
        // Zeroed first, since libsndfile reads the struct when it opens a file for writing and
        // wants rate, channels and format set.
        SF_INFO info{};
        info.samplerate = Rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* sound = sf_open((_path / file).c_str(), SFM_WRITE, &info);
        // An ASSERT here leaves only WriteTone; the test that called it goes on and fails later
        // when it looks for the clip.
        ASSERT_NE(sound, nullptr) << sf_strerror(nullptr);
        const int frames = static_cast<int>(seconds * Rate);
        std::vector<float> samples;
        for (int i = 0; i < frames; ++i) {
            const float value = ToneAmplitude * std::sin(2 * 3.14159265f * ToneHz * i / Rate);
            // Samples are interleaved, left then right, so channel 1 is the right side.
            // `rightSilent` has no effect on a mono file.
            for (int c = 0; c < channels; ++c) samples.push_back(c == 1 && rightSilent ? 0.f : value);
        }
        // This call counts frames, not samples: for a stereo tone the vector holds twice `frames`
        // values.
        sf_writef_float(sound, samples.data(), frames);
        // Closing completes the file, so it has to happen before an audio system looks for it.
        sf_close(sound);
    }

private:
    fs::path _path;
};

// One folder is given for both paths, so sounds and tunes lie side by side and only the kind of
// file tells them apart: the tests find .wav files through Sound and .ogg files through Music.
AudioOptions Options(const SoundFolder& folder, AudioOutput output, int sources = 64) {
    return {output, Rate, sources, folder.Path(), folder.Path()};
}

/// Root mean square of both channels over the next `seconds`.
float Level(AudioSystem& audio, float seconds) {
    // Two floats a frame, since the output is interleaved stereo: 0.05 s is 2205 frames and 4410
    // values. Rendering moves playback on, so calling this twice measures two stretches of sound,
    // one after the other.
    std::vector<float> out(static_cast<size_t>(seconds * Rate) * 2);
    audio.Render(out);
    double sum = 0;
    // Summed in double, so that thousands of small squares do not lose precision.
    for (float sample : out) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / out.size()));
}

/// Seconds of output until the voice stops, in steps of 10 ms.
float PlayedSeconds(AudioSystem& audio, const Voice& voice, float limit) {
    // The result is a whole number of steps, so it may overshoot the true end by up to one. The
    // callers' tolerance of 0.021 is two steps and a little for rounding.
    constexpr float Step = 0.01f;
    float seconds = 0;
    // The limit ends the loop when a voice never stops. Update is not called here, so streamed
    // voices, which are refilled there, need PlayedSecondsUpdated below.
    while (voice.IsPlaying() && seconds < limit) {
        Level(audio, Step);
        seconds += Step;
    }
    return seconds;
}

TEST(AudioSystem, GroupVolumeAndMuteSetTheLevelOfTheirVoices) {
    SoundFolder folder;
    folder.WriteTone("hum.wav", 0.5f);
    AudioSystem audio(Options(folder, AudioOutput::Loopback));
    ASSERT_FALSE(audio.IsSilent());
    Mixer& mixer = audio.GetMixer();
    ASSERT_TRUE(mixer.AddGroup("SFX"));
    // The groups form a chain, CarEngine within SFX within Master, so a setting on any of the
    // three reaches the voice.
    ASSERT_TRUE(mixer.AddGroup("CarEngine", "SFX"));
    Voice voice = audio.CreateVoice("CarEngine");
    voice.SetClip(*audio.Sound("hum"));
    // The clip lasts 0.5 s, but the cases below render more than a second in all, so without the
    // loop the later ones would measure silence.
    voice.SetLoop(true);
    voice.Play();
    // This level is thrown away, so that `full` is measured on settled sound and not on the start.
    Level(audio, 0.05f);
    const float full = Level(audio, 0.1f);
    // Levels are compared as parts of `full`, which therefore has to be well above zero before it
    // is divided by.
    ASSERT_GT(full, 0.1f);

    struct Case {
        float master, sfx;
        bool muteEngine, muteMaster;
        float expected;  // of the full level
    };
    // Volumes are in decibels, a factor of 10^(dB/20), and multiply down the chain: -6 gives
    // 0.501, -6 twice gives 0.251, -20 gives 0.1 and +6 gives 1.995. The last case shows that the
    // full level comes back after the mutes.
    for (const Case& c : {Case{0, -6, false, false, 0.501f}, Case{-6, -6, false, false, 0.251f},
                          Case{-20, 0, false, false, 0.1f}, Case{6, 0, false, false, 1.995f},
                          Case{0, 0, true, false, 0}, Case{0, 0, false, true, 0}, Case{0, 0, false, false, 1}}) {
        // Each case sets both volumes and both mutes, so nothing carries over from the case
        // before.
        mixer.SetVolume("Master", c.master);
        mixer.SetVolume("SFX", c.sfx);
        mixer.SetMute("CarEngine", c.muteEngine);
        mixer.SetMute(Mixer::Master, c.muteMaster);
        Level(audio, 0.05f);  // the device glides to a new gain
        EXPECT_NEAR(Level(audio, 0.1f) / full, c.expected, 0.01f)
            << "master " << c.master << " sfx " << c.sfx << " mutes " << c.muteEngine << c.muteMaster;
        // Muting or turning down only changes what is heard; the voice itself plays on.
        EXPECT_TRUE(voice.IsPlaying());
    }
}

TEST(AudioSystem, StereoKeepsItsSidesAndMonoSoundsInTheMiddle) {
    SoundFolder folder;
    folder.WriteTone("mono.wav", 0.5f);
    folder.WriteTone("left.wav", 0.5f, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, true);
    AudioSystem audio(Options(folder, AudioOutput::Loopback));
    // Plays one clip alone and gives the level of each side. The voice is stopped before
    // returning, so the next call does not hear it too.
    const auto sides = [&](const char* name) {
        Voice voice = audio.CreateVoice();
        voice.SetClip(*audio.Sound(name));
        voice.Play();
        std::vector<float> out(static_cast<size_t>(0.2f * Rate) * 2);
        audio.Render(out);
        double left = 0, right = 0;
        // Even places hold the left side and odd ones the right.
        for (size_t i = 0; i < out.size(); i += 2) {
            left += static_cast<double>(out[i]) * out[i];
            right += static_cast<double>(out[i + 1]) * out[i + 1];
        }
        voice.Stop();
        // Each sum covers half of the values in `out`, hence the factor of 2 in the mean.
        return std::pair{std::sqrt(left * 2 / out.size()), std::sqrt(right * 2 / out.size())};
    };
    const auto [monoLeft, monoRight] = sides("mono");
    EXPECT_GT(monoLeft, 0.1);
    EXPECT_NEAR(monoLeft, monoRight, 1e-6);
    const auto [left, right] = sides("left");
    // The root mean square of a sine is its amplitude over the square root of two, here 0.5 /
    // 1.414 = 0.354.
    EXPECT_NEAR(left, ToneAmplitude / std::sqrt(2.0), 0.01) << "a stereo side is heard whole";
    EXPECT_LT(right, 1e-4);
    EXPECT_LT(monoLeft, left) << "mono is shared between the sides";
}

TEST(AudioSystem, PitchSetsHowLongAClipLasts) {
    SoundFolder folder;
    folder.WriteTone("beep.wav", 0.5f);
    AudioSystem audio(Options(folder, AudioOutput::Loopback));
    // Pitch is a speed: at 2 the half second is over in 0.25 s, at 0.5 it takes 1 s.
    for (auto [pitch, seconds] : {std::pair{1.f, 0.5f}, {2.f, 0.25f}, {0.5f, 1.f}}) {
        Voice voice = audio.CreateVoice();
        voice.SetClip(*audio.Sound("beep"));
        voice.SetPitch(pitch);
        voice.Play();
        EXPECT_NEAR(PlayedSeconds(audio, voice, 3), seconds, 0.021f) << "pitch " << pitch;
        EXPECT_LT(Level(audio, 0.05f), 1e-4f) << "silent after its end, pitch " << pitch;
    }
}

TEST(AudioSystem, ALoopingVoiceKeepsPlayingAndAOneShotEnds) {
    SoundFolder folder;
    folder.WriteTone("tick.wav", 0.2f);
    AudioSystem audio(Options(folder, AudioOutput::Loopback));
    const Clip tick = *audio.Sound("tick");
    Voice loop = audio.CreateVoice();
    loop.SetClip(tick);
    loop.SetLoop(true);
    loop.Play();
    ASSERT_TRUE(audio.PlayOneShot(tick, Mixer::Master));
    // A one-shot takes a source just as a voice does, though the caller gets no Voice to hold.
    EXPECT_EQ(audio.SourcesInUse(), 2);

    // More than four passes of the 0.2 s clip, so the one-shot is long over while the loop has
    // wrapped several times. The update that follows covers the same 0.9 s.
    Level(audio, 0.9f);
    audio.Update(0.9f);
    EXPECT_TRUE(loop.IsPlaying());
    // A looping voice tells its time within the clip, not the total time played.
    EXPECT_LT(loop.Time(), tick.Length());
    EXPECT_GT(Level(audio, 0.1f), 0.1f);
    EXPECT_EQ(audio.SourcesInUse(), 1) << "the one-shot has given back its source";

    // Turning the loop off lets the pass under way finish, so at most one clip length remains.
    loop.SetLoop(false);
    EXPECT_LT(PlayedSeconds(audio, loop, 1), 0.21f);
}

/// Seconds of output until the voice stops, in steps of a frame, with the system updated each frame as the game
/// does: streamed voices are refilled there.
float PlayedSecondsUpdated(AudioSystem& audio, const Voice& voice, float limit, float* quietest = nullptr) {
    // Each step renders first and then updates, so a streamed voice has to hold enough sound to
    // last a whole frame between refills.
    constexpr float Step = 1.f / 60;
    float seconds = 0;
    while (voice.IsPlaying() && seconds < limit) {
        const float level = Level(audio, Step);
        // Keeps the lowest level of any single frame, so one short gap shows even if the rest is
        // loud.
        if (quietest) *quietest = std::min(*quietest, level);
        audio.Update(Step);
        seconds += Step;
    }
    return seconds;
}

// A tune is read from its file while it plays: the clip holds no samples of its own, a loop goes on with no gap
// and keeps its time within the tune, a seek plays the rest, and a tune that does not loop ends after its length.
TEST(AudioSystem, TunesAreStreamedFromTheirFiles) {
    SoundFolder folder;
    folder.WriteTone("theme.ogg", 1.3f, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    AudioSystem audio(Options(folder, AudioOutput::Loopback));
    const Clip theme = *audio.Music("theme");
    EXPECT_TRUE(theme.Streamed()) << "not decoded whole";
    folder.WriteTone("jingle.wav", 0.2f);
    EXPECT_FALSE(audio.Sound("jingle")->Streamed()) << "sounds are";

    Voice loop = audio.CreateVoice();
    loop.SetClip(theme);
    loop.SetLoop(true);
    loop.Play();
    // Starts above the level of the tone, so the first frame measured replaces it.
    float quietest = 1;
    // Three seconds take the 1.3 s tune past its end twice. The limit is what stops the count, so
    // a result near 3 shows that the voice never stopped by itself.
    EXPECT_GT(PlayedSecondsUpdated(audio, loop, 3, &quietest), 2.95f);
    // A gap of a frame would show as silence.
    EXPECT_GT(quietest, 0.1f) << "no gap, and none at the loop";
    // With a length of 1.3 s, 3 s of playing is two passes and 0.4 s.
    EXPECT_NEAR(loop.Time(), std::fmod(3.f, theme.Length()), 0.05f);

    // Seeks while the voice is playing. Once the loop is turned off, about 0.3 s of the 1.3 s is
    // left to hear.
    loop.SetTime(1.0f);
    EXPECT_NEAR(loop.Time(), 1.0f, 0.02f);
    loop.SetLoop(false);
    EXPECT_NEAR(PlayedSecondsUpdated(audio, loop, 3), theme.Length() - 1.0f, 0.05f);
    EXPECT_LT(Level(audio, 0.05f), 1e-4f);

    Voice once = audio.CreateVoice();
    once.SetClip(theme);
    once.Play();
    EXPECT_NEAR(PlayedSecondsUpdated(audio, once, 3), theme.Length(), 0.05f);
    // Both voices still exist here, so a source is given back when a voice ends and not only when
    // it is destroyed.
    EXPECT_EQ(audio.SourcesInUse(), 0);
}

TEST(AudioSystem, PauseAndApplicationPauseKeepTheirPlace) {
    SoundFolder folder;
    folder.WriteTone("tune.wav", 1);
    AudioSystem audio(Options(folder, AudioOutput::Loopback));
    const Clip tune = *audio.Sound("tune");
    // `held` will be paused by itself and `music` only by PauseAll, to show that the two kinds of
    // pause are kept apart.
    Voice music = audio.CreateVoice(), held = audio.CreateVoice();
    for (Voice* voice : {&music, &held}) {
        voice->SetClip(tune);
        voice->Play();
    }
    Level(audio, 0.3f);
    held.Pause();
    audio.PauseAll();
    EXPECT_LT(Level(audio, 0.3f), 1e-4f);
    EXPECT_TRUE(music.IsPlaying()) << "an application pause is no stop";
    EXPECT_TRUE(held.IsPaused());
    // Time that passes during the application's pause must not move either voice; the 0.3 s
    // expected below would otherwise be 0.6.
    audio.Update(0.3f);

    audio.ResumeAll();
    EXPECT_TRUE(held.IsPaused()) << "a voice paused by the game stays paused";
    EXPECT_NEAR(music.Time(), 0.3f, 0.02f);
    // 0.3 s of the one second were heard before the pause, so 0.7 s remain. `held` stays where it
    // was all this while and plays its own 0.7 s after UnPause.
    EXPECT_NEAR(PlayedSeconds(audio, music, 2), 0.7f, 0.021f);
    held.UnPause();
    EXPECT_NEAR(held.Time(), 0.3f, 0.02f);
    EXPECT_NEAR(PlayedSeconds(audio, held, 2), 0.7f, 0.021f);
}

TEST(AudioSystem, WithoutADeviceVoicesRunOnTheClock) {
    SoundFolder folder;
    folder.WriteTone("horn.wav", 0.5f);
    // No sound driver of that name exists, so the machine's device cannot open.
    setenv("SDL_AUDIODRIVER", "kelto-no-such-driver", 1);
    // Silence that was asked for and silence because no device opens must behave the same, so one
    // set of checks serves both.
    for (AudioOutput output : {AudioOutput::Silent, AudioOutput::Device}) {
        SCOPED_TRACE(output == AudioOutput::Silent ? "silent" : "no device");
        AudioSystem audio(Options(folder, output));
        EXPECT_TRUE(audio.IsSilent());
        const auto horn = audio.Sound("horn");
        ASSERT_TRUE(horn);
        EXPECT_NEAR(horn->Length(), 0.5f, 1e-4f);

        Voice voice = audio.CreateVoice();
        voice.SetClip(*horn);
        voice.SetPitch(2);
        voice.Play();
        // At pitch 2 the clip moves twice as fast as the clock, so 0.1 s brings it to 0.2.
        audio.Update(0.1f);
        EXPECT_TRUE(voice.IsPlaying());
        EXPECT_FALSE(voice.IsAudible());
        EXPECT_NEAR(voice.Time(), 0.2f, 1e-4f);
        voice.Pause();
        // A long update under each kind of pause: either pause has to stop the clock for the
        // voice, or the half-second clip would be over.
        audio.Update(1);
        EXPECT_NEAR(voice.Time(), 0.2f, 1e-4f);
        voice.UnPause();
        audio.PauseAll();
        audio.Update(1);
        EXPECT_TRUE(voice.IsPlaying());
        audio.ResumeAll();
        // From 0.2, a step of 0.14 s at pitch 2 reaches 0.48, just short of the 0.5 s length; the
        // 0.02 s after it reaches 0.52 and ends the voice.
        audio.Update(0.14f);
        EXPECT_TRUE(voice.IsPlaying());
        audio.Update(0.02f);
        EXPECT_FALSE(voice.IsPlaying()) << "past its length";
        EXPECT_EQ(voice.Time(), 0);

        voice.SetLoop(true);
        voice.Play();
        // 0.3 s at pitch 2 is 0.6, which wraps round the 0.5 s clip to 0.1.
        audio.Update(0.3f);
        EXPECT_TRUE(voice.IsPlaying());
        EXPECT_NEAR(voice.Time(), 0.1f, 1e-4f);
        EXPECT_TRUE(audio.PlayOneShot(*horn, Mixer::Master));
        // Filled with ones beforehand, so the zeros below show that Render writes the buffer and
        // does not merely leave it alone.
        std::vector<float> out(64, 1.f);
        audio.Render(out);
        EXPECT_EQ(out, std::vector<float>(64, 0.f)) << "rendering gives silence";
    }
    // Falling back to silence is not recorded as a fault, even when a device was asked for.
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST(AudioSystem, OneShotsGiveWayToLouderSoundsAndNeverTakeAHeldVoice) {
    SoundFolder folder;
    folder.WriteTone("crowd.wav", 2);
    // Only three sources, which the engine and two one-shots fill at once; whatever comes after
    // has to take one or go without.
    AudioSystem audio(Options(folder, AudioOutput::Loopback, 3));
    const Clip crowd = *audio.Sound("crowd");
    Voice engine = audio.CreateVoice();
    engine.SetClip(crowd);
    // Quieter than any of the one-shots, so if volume alone decided, the engine would be the first
    // to lose its source.
    engine.SetVolume(0.1f);
    engine.Play();
    ASSERT_TRUE(audio.PlayOneShot(crowd, Mixer::Master, 0.5f));
    ASSERT_TRUE(audio.PlayOneShot(crowd, Mixer::Master, 0.3f));

    EXPECT_FALSE(audio.PlayOneShot(crowd, Mixer::Master, 0.2f)) << "quieter than every one-shot heard";
    // The quietest one-shot gives way each time: 0.5 and 0.3 become 0.5 and 0.4, then 0.5 and 0.9.
    EXPECT_TRUE(audio.PlayOneShot(crowd, Mixer::Master, 0.4f)) << "takes the 0.3 one";
    EXPECT_TRUE(audio.PlayOneShot(crowd, Mixer::Master, 0.9f)) << "takes the 0.4 one";
    EXPECT_TRUE(engine.IsAudible()) << "a one-shot never silences a held voice";
    EXPECT_EQ(audio.SourcesInUse(), 3);

    // A louder held voice takes a one-shot's source first, then a quieter held voice's.
    Voice music = audio.CreateVoice(), horn = audio.CreateVoice(), siren = audio.CreateVoice();
    // These two take the sources of both remaining one-shots, which leaves held voices only. The
    // siren then has to take one from the quietest of those, the engine.
    for (Voice* voice : {&music, &horn}) {
        voice->SetClip(crowd);
        voice->Play();
    }
    EXPECT_TRUE(engine.IsAudible());
    siren.SetClip(crowd);
    siren.Play();
    for (Voice* voice : {&music, &horn, &siren}) EXPECT_TRUE(voice->IsAudible());
    EXPECT_FALSE(engine.IsAudible());
    EXPECT_TRUE(engine.IsPlaying()) << "it goes on unheard";

    // Rendering and the update below stand for the same half second, one for the device and one
    // for the game's clock.
    Level(audio, 0.5f);
    horn.Stop();
    audio.Update(0.5f);
    EXPECT_TRUE(engine.IsAudible()) << "heard again once a source is free";
    // The engine kept its place while unheard: it comes back at 0.5 s and does not start again
    // from the beginning.
    EXPECT_NEAR(engine.Time(), 0.5f, 0.02f);

    // With every source held, a one-shot and a quieter held voice go unheard.
    EXPECT_FALSE(audio.PlayOneShot(crowd, Mixer::Master, 1));
    Voice whisper = audio.CreateVoice();
    whisper.SetClip(crowd);
    whisper.SetVolume(0.05f);
    whisper.Play();
    EXPECT_TRUE(whisper.IsPlaying());
    EXPECT_FALSE(whisper.IsAudible());
    for (Voice* voice : {&engine, &music, &siren}) EXPECT_TRUE(voice->IsAudible());
}

TEST(AudioSystem, ClipsAreFoundByNameAndCached) {
    SoundFolder folder;
    folder.WriteTone("goal.wav", 0.25f);
    folder.WriteTone("theme.ogg", 1.5f, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    {
        // The inner block closes the stream, so the text is on disk before any clip is looked up.
        std::ofstream damaged(folder.Path() / "broken.wav");
        damaged << "RIFF and nothing more";
    }
    for (AudioOutput output : {AudioOutput::Loopback, AudioOutput::Silent}) {
        AudioSystem audio(Options(folder, output));
        const auto goal = audio.Sound("goal");
        const auto theme = audio.Music("theme");
        ASSERT_TRUE(goal && theme);
        EXPECT_EQ(goal->Frames(), Rate / 4);
        EXPECT_EQ(theme->Channels(), 2);
        EXPECT_NEAR(theme->Length(), 1.5f, 1e-3f);
        EXPECT_EQ(audio.Sound("goal"), goal) << "cached";
        // Each fails in its own way: no such file, a tune and not a sound, an empty name, paths
        // that lead out of the folder, and a file that cannot be decoded.
        for (const char* missing : {"nothing", "theme", "", "../kelto-audio", "/etc/passwd", "broken"}) {
            EXPECT_FALSE(audio.Sound(missing)) << missing;
        }
        EXPECT_FALSE(audio.Music("goal"));
    }
    EXPECT_TRUE(Log::TakeFaults().empty()) << "a missing name is for the caller to judge";
}

TEST(AudioSystem, VoicesAndClipsMayOutliveTheSystem) {
    SoundFolder folder;
    folder.WriteTone("hum.wav", 0.5f);
    // Declared outside the block below so that both the voice and the clip are still there when
    // the system is destroyed.
    Voice voice;
    std::optional<Clip> hum;
    {
        AudioSystem audio(Options(folder, AudioOutput::Loopback));
        hum = audio.Sound("hum");
        voice = audio.CreateVoice();
        voice.SetClip(*hum);
        voice.Play();
    }
    // Playing on after the system is gone does nothing, and the voice then tests false. The clip
    // still knows its length.
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_FALSE(voice);
    EXPECT_NEAR(hum->Length(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace kelto
