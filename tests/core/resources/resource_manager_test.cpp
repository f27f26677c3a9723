/*
 * Runs the energy and coin rules against a game booted from its own content, with silent audio
 * output and a temporary data folder. Each test makes a Boot, which loads the first scene and
 * steps frames until the menu is up, then writes the profile's fields directly and calls the
 * resource manager on them. A boot with a time server waits for trusted time as well; one without
 * leaves the game offline.
 */
#include "core/resources/resource_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <thread>

#include "core/audio/audio_manager.h"
#include "core/game/game_manager.h"
#include "core/time/time_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/paths.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/sntp_responder.h"
#include "engine/scene/world.h"
#include "save/player_data_object.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

/// The real boot on a real data folder, with trusted time from a time server on loopback, or none.
struct Boot {
    testing::TemporaryFolder data;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<SntpResponder> server;

    // The data folder, the scene builder, the audio system and the time server's address are in
    // place before the first scene loads, so its objects start with them.
    explicit Boot(bool online) {
        Paths::SetDataFolder(data.Path());
        Assets::SetContentFolder("content");
        World::SetSceneBuilder(Assets::BuildScene);
        AudioOptions options;
        options.output = AudioOutput::Silent;
        audio = std::make_unique<AudioSystem>(options);
        AudioManager::UseAudioSystem(audio.get());
        std::string address;
        if (online) {
            server = std::make_unique<SntpResponder>(*ParseDateTime("2026-06-01T12:00:00"));
            address = fmt::format("127.0.0.1:{}", server->Port());
        }
        RemoteSettings::OverrideString(TimeManager::ServerSetting, address);
        World::LoadSceneNow("Boot");
        // Gives up after 600 frames rather than hanging, so a test checks for itself the state it
        // needs. The sleep lets real time pass for the server's answer, at least 1.2 seconds over
        // the full count.
        for (int i = 0; i < 600 && !(Ready() && (!online || GameManager::Instance()->IsOnline())); ++i) {
            World::Frame(Frame);
            if (online) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~Boot() {
        // The world goes while the audio system still exists; the pointer is withdrawn next,
        // before the members are destroyed.
        World::Clear();
        AudioManager::UseAudioSystem(nullptr);
    }
    static bool Ready() { return World::ActiveScene() && World::ActiveScene()->Name() == "Menu"; }
};

TEST(ResourceManager, EnergyRefillsByFiveForEveryFullIntervalOfTrustedTimeUpToTheMaximum) {
    struct Case {
        int energy;
        int64_t secondsAgo;  // -1: never refilled, counting from year 1
        int expected;
    };
    Boot boot(true);
    GameManager& game = *GameManager::Instance();
    ASSERT_TRUE(game.IsOnline());
    ResourceManager& resources = *ResourceManager::Instance();
    PlayerDataObject& p = game.PlayerData();
    p.maxEnergy = 100;
    // An interval is 300 seconds: 299 give nothing, 300 give 5, and 1000 hold three, so 90 + 15 is
    // cut to 100. An energy of 120 comes down to the maximum, and a last refill an hour in the
    // future fills it up.
    for (const Case c :
         {Case{50, 299, 50}, {50, 300, 55}, {90, 1000, 100}, {120, 300, 100}, {0, -1, 100}, {40, -3600, 100}}) {
        p.energy = c.energy;
        const DateTicks now = game.GetServerTime();
        p.lastEnergyGiven.ticks = c.secondsAgo == -1 ? 0 : now - c.secondsAgo * TicksPerSecond;
        resources.CheckEnergy();
        EXPECT_EQ(p.energy, c.expected) << c.energy << " energy, " << c.secondsAgo << " s ago";
    }
    // Right after a refill the countdown starts over.
    EXPECT_EQ(resources.NextEnergyAddition(), "00:05:00");
}

TEST(ResourceManager, WithoutTrustedTimeNothingRefillsAndTheCountdownSaysOffline) {
    Boot boot(false);
    GameManager& game = *GameManager::Instance();
    ASSERT_FALSE(game.IsOnline());
    PlayerDataObject& p = game.PlayerData();
    p.energy = 10;
    p.lastEnergyGiven.ticks = 0;
    ResourceManager::Instance()->CheckEnergy();
    EXPECT_EQ(p.energy, 10);
    EXPECT_FALSE(ResourceManager::Instance()->NextEnergyAddition().starts_with("00:"));
}

TEST(ResourceManager, SpendingNeedsTheWholeAmountAndRewardsStopAtTheMaximum) {
    Boot boot(false);
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    ResourceManager& resources = *ResourceManager::Instance();
    p.maxEnergy = 100;
    // An entry costs 15: 14 is refused and left untouched, 15 is taken down to 0.
    for (auto [energy, used] : {std::pair{14, false}, {15, true}}) {
        p.energy = energy;
        EXPECT_EQ(resources.TryToUseTournamentEnergy(), used) << energy;
        EXPECT_EQ(p.energy, used ? 0 : energy);
    }
    p.energy = 14;
    EXPECT_TRUE(resources.HasLowEnergy());
    p.energy = 95;
    resources.GiveRawEnergy(10, "Video");
    EXPECT_EQ(p.energy, 100);
    EXPECT_TRUE(resources.HasMaxEnergy());
    p.energy = 37;
    // 100 - 37 leaves 63 points, and 5 points in 5 minutes make one a minute.
    EXPECT_EQ(resources.MinutesUntilEnergyIsFull(), 63);
    p.SetCoins(30);
    EXPECT_FALSE(resources.TryToUseCoins(31));
    EXPECT_TRUE(resources.TryToUseCoins(30));
    EXPECT_EQ(p.coins(), 0);
}

}  // namespace
}  // namespace kelto
