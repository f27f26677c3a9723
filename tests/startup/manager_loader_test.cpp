/*
 * Starts the game from its "Boot" scene on the real content and checks that ManagerLoader brings
 * up its managers in a fixed order and ends in the right menu. Boot sets up the static state this
 * needs and takes down the world and the audio link afterwards. A test then loads the scene, steps
 * World::Frame by hand and reads the outcome through the managers' Instance() accessors. Further
 * tests cover a manager that exists twice and the choice of the first scene.
 */
#include "startup/manager_loader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/audio/audio_manager.h"
#include "core/scenes/scene_controller.h"
#include "core/time/ntp_client.h"
#include "core/time/time_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/paths.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/sntp_responder.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"
#include "support/test_profile.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;

constexpr float Frame = 1.f / 60;

/// The game's own boot scene on the real content, with a silent sound system.
struct Boot {
    // Declared before the audio system and so destroyed after it, which keeps the data folder in
    // place until everything else in Boot is gone.
    testing::TemporaryFolder data;
    std::unique_ptr<AudioSystem> audio;

    Boot() {
        Paths::SetDataFolder(data.Path());
        Assets::SetContentFolder("content");
        World::SetSceneBuilder(Assets::BuildScene);
        AudioOptions options;
        options.output = AudioOutput::Silent;
        options.soundsFolder = Paths::BakedFolder() / "sounds";
        options.musicFolder = Paths::BakedFolder() / "music";
        audio = std::make_unique<AudioSystem>(options);
        AudioManager::UseAudioSystem(audio.get());
        // No time server unless a test gives one: tests talk to nothing but loopback.
        RemoteSettings::OverrideString(TimeManager::ServerSetting, "");
    }
    ~Boot() {
        // The order matters: the objects go while the audio system is still set, then AudioManager
        // gives up its raw pointer, and the system itself is freed after this body, with the
        // members.
        World::Clear();
        AudioManager::UseAudioSystem(nullptr);
    }

    /// Frames until the scene is active or the count runs out; how many it took.
    int RunUntilScene(const std::string& name, int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            World::Frame(Frame);
            // The frame has already run when the name is checked, hence i + 1: a scene active
            // after the first frame returns 1. A hit is therefore at least 1 and cannot be
            // confused with the -1 for running out of frames.
            if (World::ActiveScene() && World::ActiveScene()->Name() == name) return i + 1;
        }
        return -1;
    }
};

// The exact keys that LoadingTimes must give, in order and in this spelling. A start-up step that
// is added, removed or moved has to change here too. The size also sets the expected frame count:
// 30 entries make 31 frames.
const std::vector<std::string> StartOrder{"NBKeltoEventManger",
                                          "NBDatabase",
                                          "DialogManager",
                                          "GameManager",
                                          "TimeManager",
                                          "SkinManager",
                                          "LocalizationManager",
                                          "AnalyticsManager",
                                          "NewBobbleheadManager",
                                          "AudioManager",
                                          "ContentObserver",
                                          "IAPManager",
                                          "ContentProvider",
                                          "KeltoLeaderboardManager",
                                          "AdsHelper",
                                          "MessageManager",
                                          "TournamentPrizeManager",
                                          "TournamentRankManager",
                                          "ResourceManager",
                                          "RecordingManager",
                                          "StatisticsManager",
                                          "InputManager",
                                          "TutorialManager",
                                          "NobrechtRemoteSettingsManager",
                                          "TournamentSeasonManager",
                                          "AnalyticsManagerV2",
                                          "ThemeManager",
                                          "BoosterManager",
                                          "SceneController",
                                          "OfferManager"};

// Drops the seconds, which differ from run to run, and keeps the keys in the order in which the
// loader lists them.
std::vector<std::string> Keys(const ManagerLoader& loader) {
    std::vector<std::string> keys;
    for (const auto& [key, seconds] : loader.LoadingTimes()) keys.push_back(key);
    return keys;
}

TEST(ManagerLoader, BootsThroughEveryManagerToTheMenuWithAndWithoutATimeServer) {
    // Indexed by withServer: took[1] is the start with a server, took[0] the one without. It
    // stands outside the loop because the two are compared after both passes.
    std::chrono::steady_clock::duration took[2] = {};
    for (const bool withServer : {true, false}) {
        SCOPED_TRACE(withServer ? "with a time server" : "without one");
        Boot boot;
        testing::TestProfile profile;
        std::unique_ptr<SntpResponder> server;
        if (withServer) {
            server = std::make_unique<SntpResponder>(*ParseDateTime("2026-06-01T12:00:00"));
            // Has to come after Boot, whose constructor overrides the same setting.
            RemoteSettings::OverrideString(TimeManager::ServerSetting, fmt::format("127.0.0.1:{}", server->Port()));
        } else {
            // A port on loopback where nobody answers: the start-up must not wait for it.
            SntpResponder silent(0);
            silent.SetSilent(true);
            RemoteSettings::OverrideString(TimeManager::ServerSetting, fmt::format("127.0.0.1:{}", silent.Port()));
        }
        World::LoadSceneNow("Boot");
        // Taken after the scene load, so the measured time covers the stepped frames alone.
        const auto started = std::chrono::steady_clock::now();
        const int frames = boot.RunUntilScene("Menu");
        took[withServer] = std::chrono::steady_clock::now() - started;
        // One frame a step, one for the load.
        EXPECT_EQ(frames, static_cast<int>(StartOrder.size()) + 1);
        ManagerLoader* loader = ManagerLoader::Instance();
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(Keys(*loader), StartOrder);
        EXPECT_TRUE(loader->MenuInited());
        EXPECT_TRUE(profile.loadingSocial);
        EXPECT_EQ(SceneController::Instance()->CurrentScene(), "Menu");
        EXPECT_TRUE(Log::TakeFaults().empty());

        if (withServer) {
            auto* time = TimeManager::Instance();
            // The answer does not depend on further frames, so this polls without stepping the
            // world: up to 200 waits of 5 ms, about a second. A server time of 0 means that no
            // answer has come yet.
            for (int i = 0; i < 200 && time->GetServerTime() == 0; ++i) std::this_thread::sleep_for(5ms);
            EXPECT_NEAR(static_cast<double>(time->GetServerTime() - *ParseDateTime("2026-06-01T12:00:00")), 0,
                        static_cast<double>(TicksPerSecond) * 3600 * 14);  // the local zone's offset at most
            EXPECT_TRUE(time->IsOnline());
        }
        // Cleared by hand because locals are destroyed in reverse order: the server and the
        // profile would otherwise go before Boot's destructor clears the world, while the managers
        // still exist.
        World::Clear();
        RemoteSettings::ClearOverrides();
    }
    // A server that never answers costs the start-up nothing: no frame waits out the time request. Measured against
    // the start with a server, so that a loaded machine slows both alike.
    EXPECT_LT(took[false] - took[true], NtpClient::Timeout) << "the start-up waited on the silent server";
}

TEST(ManagerLoader, ASecondCopyOfAManagerDestroysItsWholeObjectAndTheFirstStaysInCharge) {
    Boot boot;
    SceneObject& first = SceneObject::Create("First");
    auto& kept = first.Add<SceneController>();
    // Reading the accessor before the manager's own creation must not make it count itself as a duplicate.
    EXPECT_EQ(SceneController::Instance(), &kept);
    SceneObject& second = SceneObject::Create("Second");
    second.Add<SceneController>();
    // The duplicate's object is looked for after a frame has run, which gives its destruction time
    // to take effect; the removal of the first object below is checked the same way.
    World::Frame(Frame);
    EXPECT_EQ(World::Find("Second"), nullptr);
    EXPECT_EQ(SceneController::Instance(), &kept);
    EXPECT_TRUE(kept.Owner().IsKeptAcrossScenes());

    SceneObject::Destroy(first);
    World::Frame(Frame);
    // Once the manager in charge is gone, the accessor must return null and not a pointer to the
    // destroyed object.
    EXPECT_EQ(SceneController::Instance(), nullptr);
}

TEST(ManagerLoader, TheSuperSoccerProfileStartsInTheMainMenuAndAnEmptyMenuLoadsNothing) {
    // With the flag set, "Menu" becomes "MainMenu"; without it the name is loaded as given. An
    // empty name loads nothing, so "Boot" stays the active scene.
    for (auto [initial, superSoccerOnly, loaded] :
         {std::tuple{"Menu", true, "MainMenu"}, {"Menu", false, "Menu"}, {"", false, "Boot"}}) {
        Boot boot;
        testing::TestProfile profile;
        // Set before the scene is loaded, so that the flag is in place whenever the loader reads
        // it.
        profile.flags["SuperSoccerOnly"] = superSoccerOnly;
        World::LoadSceneNow("Boot");
        ManagerLoader::Instance()->SetInitialMenu(initial);
        std::string asked;
        ManagerLoader::Instance()->LoadInitialScene();
        // One frame carries out the load asked for above. The regular start-up needs 31 frames to
        // reach its menu, so the scene found here comes from LoadInitialScene.
        World::Frame(Frame);
        ASSERT_NE(World::ActiveScene(), nullptr);
        EXPECT_EQ(World::ActiveScene()->Name(), loaded) << initial << superSoccerOnly;
        Log::TakeFaults();  // MainMenu is no scene of ours yet
        World::Clear();
    }
}

}  // namespace
}  // namespace kelto
