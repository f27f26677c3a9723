/*
 * Boots the game through GameBoot and drives the GameManager as the platform and the screens
 * would: start, pause, quit, purchases, profile variables, slow motion and the coin meter. Profile
 * changes go to PlayerData in memory; SaveGame only marks a save as pending, and SaveGameNow, a
 * pause or a quit clears that mark. The slow motion and coin meter tests advance the world by
 * fixed frames, so their results depend on counting frames exactly. Time's scale, the clock and
 * CounterProfile are shared state outside the manager.
 */
#include "core/game/game_manager.h"

#include <gtest/gtest.h>

#include "core/game/player_settings.h"
#include "core/game_phase.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/platform/clock.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "ui/counters/counter_profile.h"

namespace kelto {
namespace {

using Boot = testing::GameBoot;

TEST(GameManager, ANewPlayerBootsToTheMenuWithAProfileAndTheSettingsDefaultsWithoutLosingAStoredChoice) {
    Boot boot;
    {
        // Saved under the boot's data path before the boot starts, so that the boot meets a stored
        // MusicEnabled of -1 and may fill in only the keys that are absent.
        StoredSettings earlier(boot.data.Path());
        earlier.SetInt("MusicEnabled", -1);
        earlier.Save();
    }
    GameManager& game = boot.ToMenu();
    EXPECT_TRUE(Boot::InMenu());
    ASSERT_TRUE(game.HasProfile());
    EXPECT_TRUE(game.FirstRun());
    EXPECT_TRUE(game.firstTimeInMainMenu);
    EXPECT_EQ(GameServices::Current(), &game);
    EXPECT_EQ(game.PlayerData().sessionNumber, 1);
    // A new player starts the first-time flow.
    EXPECT_EQ(game.PlayerData().gamePhase, GamePhase::NewProfile);
    EXPECT_FALSE(game.FirstTimeFlowDone());

    StoredSettings& settings = PlayerSettings();
    for (auto [key, value] : {std::pair{"MusicEnabled", -1},
                              {"SoundFXEnabled", 1},
                              {"RandomObjectsEnabled", 1},
                              {"ContinousMatchesEnabled", -1},
                              {"SpecialBallsEnabled", 1},
                              {"UseNotifications", 1},
                              {"EveryplayEnabled", -1}})
        EXPECT_EQ(settings.GetInt(key, 99), value) << key;
}

TEST(GameManager, QuittingWritesTheProfileAtOnceAndTheNextStartReadsIt) {
    Boot boot;
    {
        GameManager& game = boot.ToMenu();
        game.PlayerData().SetCoins(777);
        // This leaves a save pending; the quit that follows has to carry it out at once, as no
        // frame runs in between.
        game.SaveGame();
        game.OnApplicationQuit();
        EXPECT_FALSE(game.SaveRequested());
        // Takes down the first run's world, so that the 777 coins seen after the second boot must
        // have come from storage. The reference to the first manager ends with this block.
        World::Clear();
    }
    GameManager& again = boot.ToMenu();
    EXPECT_FALSE(again.FirstRun());
    EXPECT_EQ(again.PlayerData().coins(), 777);
    EXPECT_EQ(again.PlayerData().sessionNumber, 2);
}

TEST(GameManager, ProfileVariablesReadAbsentKeysAsNothingAndEverySetAsksForASave) {
    Boot boot;
    GameManager& game = boot.ToMenu();
    // Clears any save request left by the boot; otherwise the check after the reads could not tell
    // whether a read had asked for one.
    game.SaveGameNow();
    // Counted before the reads, to show that looking up an absent key does not insert it.
    const size_t flags = game.PlayerData().FlagVariables->Count();
    EXPECT_FALSE(game.GetFlag("never_set"));
    EXPECT_EQ(game.GetString("never_set"), std::nullopt);
    EXPECT_EQ(game.GetInt("never_set"), 0);
    EXPECT_EQ(game.PlayerData().FlagVariables->Count(), flags);
    EXPECT_FALSE(game.SaveRequested());

    game.SetFlag("show_new_ftue", true);
    EXPECT_TRUE(game.SaveRequested());
    game.SetString(DatabaseVariables::VariableString::OpponentName, "Rival");
    game.SetInt("oldPrizeAmount", 40);
    // A variable set through its enum value is read below by its name, so both ways must reach the
    // same key.
    game.SetFlag(DatabaseVariables::VariableFlag::SuperSoccerOnly, true);
    EXPECT_TRUE(game.GetFlag("show_new_ftue"));
    EXPECT_EQ(game.GetString("OpponentName"), "Rival");
    EXPECT_EQ(game.GetInt("oldPrizeAmount"), 40);
    EXPECT_TRUE(game.GetFlag("SuperSoccerOnly"));
}

TEST(GameManager, APurchaseNeedsTheWholePriceAndLeavesTheProfileAloneWithoutIt) {
    Boot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    // One coin short is refused, the exact price is accepted and leaves 0.
    for (auto [coins, bought] :
         {std::pair{GameManager::CharacterPrice - 1, false}, {GameManager::CharacterPrice, true}}) {
        p.SetCoins(coins);
        const int unlocked = p.statistics->charactersUnlocked;
        EXPECT_EQ(game.BuyCharacter(9), bought) << coins;
        EXPECT_EQ(p.coins(), bought ? 0 : coins);
        EXPECT_EQ(p.openCarIds->Contains(9), bought);
        EXPECT_EQ(p.statistics->charactersUnlocked, unlocked + (bought ? 1 : 0));
    }
    // The level takes its price and leaves 5 coins, which do not cover the next one.
    p.SetCoins(GameManager::LevelPrice + 5);
    EXPECT_TRUE(game.BuyLevel(52));
    EXPECT_EQ(p.coins(), 5);
    EXPECT_TRUE(p.openLevelIds->Contains(52));
    EXPECT_FALSE(game.BuyLevel(53));
    EXPECT_TRUE(game.GetLockedItems(ItemType::Helmet, UnlockedBy::None).empty());
}

TEST(GameManager, ScreensWiderThanATabletsGetTheWideCanvas) {
    // The ratios are about 1.78, 1.33 and 1.4, so the limit lies between 1.4 and 1.78. The tablet
    // canvas of 408 x 306 is 4:3, the wide one of 454 x 255 is close to 16:9.
    for (auto [width, height, tablet] : {std::tuple{1920, 1080, false}, {1024, 768, true}, {1400, 1000, true}}) {
        EXPECT_EQ(GameManager::IsTabletResolution(width, height), tablet) << width << "x" << height;
        const Vec2 size = GameManager::CanvasSizeFor(width, height);
        EXPECT_EQ(size.x, tablet ? 408 : 454);
        EXPECT_EQ(size.y, tablet ? 306 : 255);
    }
}

TEST(GameManager, SkippingTheOldOnboardingOpensEverySportAndTheDefaultOrderKeepsAnExistingOne) {
    Boot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    // With the map gone, the call has to create it and fill in the default times.
    p.FirstTimeFlowTimes.reset();
    game.SetDefaultFTFCardOrder();
    EXPECT_EQ(p.FirstTimeFlowTimes->At("MotorSports"), 92);
    p.FirstTimeFlowTimes->Set("MotorSports", 7);
    // The second call keeps the stored time of 7, yet puts the carousel back to Football.
    p.CarouselTarget = "Golf";
    game.SetDefaultFTFCardOrder();
    EXPECT_EQ(p.FirstTimeFlowTimes->At("MotorSports"), 7);
    EXPECT_EQ(p.CarouselTarget, "Football");
    game.SkipFirstTimeFlow();
    EXPECT_EQ(p.FirstTimeFlowTimes->At("MotorSports"), 6);
    EXPECT_EQ(p.FirstTimeFlowStarted, DateTime::LongPast());
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

TEST(GameManager, AResumeAfterMoreThanTwoMinutesIsANewSessionAndAPauseWritesAPendingSave) {
    // The limit is exclusive: exactly 120 seconds still continue the session, 121 start a new one.
    for (auto [pausedSeconds, newSession] : {std::pair{120, false}, {121, true}}) {
        auto clock = std::make_unique<SimulatedClock>(*ParseDateTime("2026-06-01T12:00:00"));
        // The clock is handed over in the next step, so the reference for advancing it is taken
        // before the move.
        SimulatedClock& time = *clock;
        Clock::Use(std::move(clock));
        testing::GameBoot boot;
        GameManager& game = boot.ToMenu();
        const int session = game.PlayerData().sessionNumber;
        game.SaveGame();
        game.OnApplicationPause(true);
        EXPECT_FALSE(game.SaveRequested());
        time.Advance(std::chrono::seconds(pausedSeconds));
        game.OnApplicationPause(false);
        EXPECT_EQ(game.PlayerData().sessionNumber, session + (newSession ? 1 : 0)) << pausedSeconds;
    }
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

TEST(GameManager, SlowMotionEasesBackToFullSpeedAndAPauseEndsItWhereItStands) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    // A duration of 0 selects the default one.
    game.StartSloMo(0);  // the usual 0.3 s
    EXPECT_TRUE(game.IsSloMoing());
    World::Frame(testing::GameBoot::Frame);
    EXPECT_LT(Time::Scale(), 1);
    // The fixed step shrinks with the time scale: at a scale of 0.5 it would be 0.01 s.
    EXPECT_NEAR(Time::FixedDelta(), 0.02f * Time::Scale(), 1e-6);
    game.StartSloMo(5);  // ignored while one runs
    // The first step ran inside the start; 0.3 s are 18 frames.
    for (int i = 0; i < 15; ++i) World::Frame(testing::GameBoot::Frame);
    // The step inside the start, the first frame and these 15 make 17 of the 18, so it still runs;
    // three more frames carry it past the end. Had the second start with 5 s been accepted, it
    // would run on far beyond that.
    EXPECT_TRUE(game.IsSloMoing());
    for (int i = 0; i < 3; ++i) World::Frame(testing::GameBoot::Frame);
    EXPECT_FALSE(game.IsSloMoing());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.02f);

    for (int i = 0; i < 10; ++i) World::Frame(testing::GameBoot::Frame);
    game.StartSloMo(1);
    World::Frame(testing::GameBoot::Frame);
    // Something else stops time, as a pause does. The slow motion must then give up without
    // restoring the scale to 1, which would undo the pause.
    Time::SetScale(0);
    World::Frame(testing::GameBoot::Frame);
    EXPECT_FALSE(game.IsSloMoing());
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

TEST(GameManager, TheCoinMeterCountsAGainAtOnceOrAfterTheDelayWhichOneGainUsesUp) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    // Stands in for the player's coin total, which already includes the gain. A gain of 100
    // therefore counts from 400 up to 500.
    CounterProfile::coins = [] { return 500; };
    game.PlayCoinMeter(100);  // no meter: nothing to do, nothing fails

    SceneObject& meter = Assets::Build(ContentNode::Parse(R"(
Canvas: {}
children:
  CoinsContainer:
    children:
      CoinCount:
        Text: {text: ""}
        NumberAdditionCounterAnimation: {text: CoinsContainer/CoinCount}
)",
                                                          "meter.yaml"),
                                       "CoinMeter");
    Text& shown = *meter.Find("CoinsContainer/CoinCount")->Get<Text>();
    // The manager plays on whichever meter is registered here; the call above ran without one.
    game.activeCoinMeter = meter;

    game.delayCoins = 0.5f;
    game.PlayCoinMeter(100);
    // The delay is taken over and zeroed as soon as the gain arrives, not when the waiting ends,
    // so a later gain cannot inherit it.
    EXPECT_EQ(game.delayCoins, 0);
    EXPECT_EQ(shown.text, "");
    // Three waits of 0.2 s cover the 0.5 s; just before the third ends nothing shows yet.
    for (int i = 0; i < 35; ++i) World::Frame(testing::GameBoot::Frame);
    // 35 frames are about 0.58 s, just short of the 0.6 s of the three waits; two more frames pass
    // it.
    EXPECT_EQ(shown.text, "");
    for (int i = 0; i < 2; ++i) World::Frame(testing::GameBoot::Frame);
    EXPECT_EQ(shown.text, "400");

    for (int i = 0; i < 200; ++i) World::Frame(testing::GameBoot::Frame);
    EXPECT_EQ(shown.text, "500");
    game.PlayCoinMeter(50);  // the delay was used up
    // Without a delay the start value, 500 - 50, shows in the same call, before any frame runs.
    EXPECT_EQ(shown.text, "450");

    meter.SetActive(false);
    game.PlayCoinMeter(20);
    // A hidden meter is left as it was; a played gain of 20 would have shown 480.
    EXPECT_EQ(shown.text, "450");
    // The function is static and would otherwise stay set for the tests that run after this one.
    CounterProfile::coins = nullptr;
}

}  // namespace
}  // namespace kelto
