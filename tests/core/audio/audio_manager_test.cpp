/*
 * Checks the audio manager on real clips without making a sound, with a silent audio system and
 * simulated frames. The fixture builds the system, hands it to the manager and starts the manager
 * on a scene object; the tests then step frames and read volumes, clips and pooled sources. Music
 * uses two sources so that one tune can fade into another, while effects use pooled child objects
 * that are active as long as they are busy.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/audio_script.h"
#include "engine/assets/content_node.h"

#include <gtest/gtest.h>

#include "core/game/level_theme.h"
#include "core/utilities/dynamic_game_object_pool.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/paths.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"
#include "support/test_profile.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

/// The manager on the real content and the baked sounds, with a silent sound system; out of the Halloween window.
struct Sound : ::testing::Test {
    testing::TemporaryFolder data;
    std::unique_ptr<AudioSystem> audio;
    AudioManager* manager = nullptr;

    // The clock, the folders and the audio system are set before the manager is created, so that
    // they are in place when Init() runs.
    Sound() {
        Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime("2026-06-01T12:00:00")));
        Paths::SetDataFolder(data.Path());
        Assets::SetContentFolder("content");
        AudioOptions options;
        options.output = AudioOutput::Silent;
        options.soundsFolder = Paths::BakedFolder() / "sounds";
        options.musicFolder = Paths::BakedFolder() / "music";
        audio = std::make_unique<AudioSystem>(options);
        AudioManager::UseAudioSystem(audio.get());
        manager = &SceneObject::Create("Audio").Add<AudioManager>();
        manager->Start(manager->Init());
    }
    // The world goes first, and the manager with it. Then the pointer to the audio system is
    // withdrawn, and only after this body does the audio member destroy the system.
    ~Sound() override {
        World::Clear();
        AudioManager::UseAudioSystem(nullptr);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) World::Frame(Frame);
    }
};

TEST(AudioMusic, EachThemeHasItsTune) {
    Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime("2026-06-01T12:00:00")));
    for (auto [theme, tune] : {std::pair{LevelTheme::Football, "grent_looped"},
                               {LevelTheme::Volleyball, "sunny_spike_looped"},
                               {LevelTheme::StreetBasketball, "morvel_nobrecht"},
                               {LevelTheme::Default, "crowdclown"},
                               {LevelTheme::MotorSports, "crowdclown_looped"}})
        EXPECT_EQ(AudioManager::MusicFor(theme), tune);
    // In the Halloween window the date overrides the theme: football had its own tune in June and
    // now gets the seasonal one.
    Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime("2026-10-29T12:00:00")));
    EXPECT_EQ(AudioManager::MusicFor(LevelTheme::Football), "inordered");
}

TEST_F(Sound, MusicChangesAtOnceWhenNothingPlaysAndCrossFadesOverASecondOtherwise) {
    manager->ChangeMusicCrossFade("grent_looped");
    EXPECT_EQ(manager->CurrentMusic(), "grent_looped");
    EXPECT_TRUE(manager->Ambient().IsPlaying());
    EXPECT_FALSE(manager->Fading());
    manager->ChangeMusicCrossFade("grent_looped");  // already playing: nothing
    EXPECT_FALSE(manager->Fading());

    // There is one tune, so the sound of a kick stands in for a second one.
    manager->ChangeMusicCrossFade("kick");
    EXPECT_TRUE(manager->Fading());
    EXPECT_EQ(manager->CurrentMusic(), "kick");
    // After 30 frames, half a second, the second source is already the louder. The next 40 make
    // 70, about 1.17 seconds, which is past the one-second fade, and the new clip is then on the
    // main source.
    Run(30);
    EXPECT_GT(manager->OtherAmbient().Volume(), manager->Ambient().Volume());
    Run(40);
    EXPECT_FALSE(manager->Fading());
    EXPECT_EQ(manager->Ambient().GetClip()->Name(), audio->Sound("match/kick")->Name());
    EXPECT_FALSE(manager->OtherAmbient().IsPlaying());
}

TEST_F(Sound, ASecondChangeDuringAFadeStopsItAndSwitchesAtOnce) {
    manager->ChangeMusic("grent_looped");
    manager->ChangeMusicCrossFade("kick");
    Run(10);
    manager->ChangeMusicCrossFade("click");
    EXPECT_EQ(manager->CurrentMusic(), "click");
    // The name changes with the call, while the fade and the sources are checked one frame later.
    // That is 11 frames in, about 0.18 seconds, long before the first fade would have ended by
    // itself.
    Run(1);
    EXPECT_FALSE(manager->Fading());
    EXPECT_EQ(manager->OtherAmbient().Volume(), 0);
    EXPECT_FALSE(manager->OtherAmbient().IsPlaying());
}

TEST_F(Sound, AMutedChannelStaysSilentWhateverItsLevelIsSetTo) {
    manager->MuteFX();
    // A level set while muted is kept for later: Silent is reported now, and 0 is read after
    // UnMuteFX(). The engine channel is muted along with it and returns to its own -2.
    manager->SetEffectFloat("fxVol", 0);
    EXPECT_EQ(manager->GetEffectFloat("fxVol"), AudioManager::Silent);
    EXPECT_EQ(manager->GetEffectFloat("carEngineVol"), AudioManager::Silent);
    manager->UnMuteFX();
    EXPECT_EQ(manager->GetEffectFloat("fxVol"), 0);
    EXPECT_EQ(manager->GetEffectFloat("carEngineVol"), -2);
    manager->EnableMusic(false);
    manager->SetEffectFloat("ambientVol", 0);
    EXPECT_EQ(manager->GetEffectFloat("ambientVol"), AudioManager::Silent);
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST_F(Sound, PooledEffectsAreBusyForTheirLengthAndSilentInTheMenusBackgroundMatch) {
    manager->FXPlayOneShot("kick", 0.6f, 1, 0, false);
    SceneObject* pooled = nullptr;
    for (SceneObject* child : manager->Owner().Children())
        if (child->Name().starts_with("Pooled Audiosource(Clone)") && child->ActiveSelf()) pooled = child;
    ASSERT_NE(pooled, nullptr);
    EXPECT_TRUE(pooled->Get<PooledAudioSource>()->voice.IsPlaying());
    // Cuts the length to whole frames and adds two to pass the end. A clip of 0.51 seconds would
    // give 30.6, cut to 30, so 32 frames.
    Run(static_cast<int>(audio->Sound("match/kick")->Length() / Frame) + 2);
    EXPECT_FALSE(pooled->ActiveSelf());

    testing::TestProfile profile;
    profile.demoMode = true;
    manager->FXPlayOneShot("kick", 1, 1, 0, false);
    int busy = 0;
    for (SceneObject* child : manager->Owner().Children()) busy += child->ActiveSelf();
    EXPECT_EQ(busy, 0);
}

TEST_F(Sound, ButtonsFindTheirSoundsByFolderAndTheGameByFileName) {
    // The buttons' content names "ui/click" and its kin; the game's code says "char_swap" and "kick".
    for (const char* name : {"ui/click", "ui/toggle", "ui/back", "ui/open_dialog", "click", "char_swap", "kick"}) {
        auto clip = manager->GetAudioClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Length(), 0) << name;
    }
    EXPECT_FALSE(manager->GetAudioClip("ui/no_such_sound"));
}

// Counts the active children of the manager's object, so it is right only while that object has no
// active children besides the pooled voices.
int BusyPooledVoices(const AudioManager& manager) {
    int busy = 0;
    for (SceneObject* child : manager.Owner().Children()) busy += child->ActiveSelf();
    return busy;
}

TEST_F(Sound, AnAudioScriptPlaysOneOfItsEffectsAtItsInterval) {
    SceneObject& crowd = Assets::Build(
        ContentNode::Parse("AudioScript: {useRandomTiming: false, exactTime: 0.5, effectsToPlay: [kick]}\n",
                           "crowd.yaml"),
        "Crowd");
    // The first frame sets the wait to 0.5 seconds. After 26 frames, 0.43 seconds, no voice is
    // busy; after 36, 0.6 seconds, one is.
    Run(1);
    EXPECT_EQ(crowd.Get<AudioScript>()->CurrentTime(), 0.5f);
    Run(25);
    EXPECT_EQ(BusyPooledVoices(*manager), 0);
    Run(10);
    EXPECT_EQ(BusyPooledVoices(*manager), 1);
}

TEST(AudioRandom, TheMiddleOfThreeNamesIsPickedAboutHalfTheTime) {
    Random::Seed(7);
    int middle = 0;
    // An even choice would pick the middle about 1333 times in 4000 and fail, as the test wants
    // roughly 1880 to 2120. The fixed seed makes the draws repeatable.
    for (int i = 0; i < 4000; ++i) middle += AudioManager::RandomIndex(3) == 1;
    EXPECT_NEAR(middle / 4000.0, 0.5, 0.03);
    EXPECT_EQ(AudioManager::RandomIndex(1), 0);
}

}  // namespace
}  // namespace kelto
