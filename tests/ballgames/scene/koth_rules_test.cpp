// King-of-the-hill runs as a match plays them: the rules of the day's challenge, the run's score and its record.
#include <gtest/gtest.h>

#include "ballgames/props/ball_launcher.h"
#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "match/car/car_behavior.h"
#include "match/scene/match_state.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

/// A run of one challenge on its own arena, launched as the main menu launches it, with nobody at the controls.
struct KothRun : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so `boot` is constructed anew every time, and
    // `game` and `scene` stay null until Play() fills them. The accessors below dereference both,
    // so a test calls Play() first.
    testing::GameBoot boot;
    GameManager* game = nullptr;
    FootballScene* scene = nullptr;

    void Play(int id) {
        game = &boot.ToMenu();
        ASSERT_TRUE(testing::GameBoot::InMenu());
        KothChallengeManager& koth = game->kothChallengeManager();
        // Forces the daily choice onward until the wanted id comes up. The bound allows
        // ChallengeCount + 1 updates, so an id that never turns up fails at the check below
        // instead of looping forever.
        for (int i = 0; i <= KothChallengeManager::ChallengeCount && koth.GetKothChallenge()->id != id; ++i)
            koth.UpdateDaily(true);
        ASSERT_EQ(koth.GetKothChallenge()->id, id);
        MatchSettings& match = game->matchSettings;
        match.gameMode = GameMode::FootballKoth;
        match.demoMode = false;
        match.level = koth.GetKothChallenge()->level.front();
        match.p1Car = 5;
        game->matchLength = 1;
        koth.SetupKothParameters();
        // Written after SetupKothParameters(), so whatever that call chose for the second player,
        // the level loads with this value.
        match.p2AIOn = false;
        scene = testing::GameBoot::LoadMatch();
        ASSERT_TRUE(scene && scene->Started());
        // The cannon keeps its ball: no stray goal ends a run the test plays.
        ASSERT_TRUE(ScoreCounter::Of(*scene) && ScoreCounter::Of(*scene)->Launcher());
        ScoreCounter::Of(*scene)->Launcher()->Owner().SetActive(false);
        scene->StartGame();
        // Six frames go by here, so every test's run is already 0.1 s old when Play() returns. The
        // timings below include it.
        Run(0.1f);
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }
    void Run(float seconds) {
        // Sixty frames count as one second and the product is truncated: Run(1.5f) steps 90
        // frames, and anything under a sixtieth of a second steps none.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) World::Frame(testing::GameBoot::Frame);
    }
    ScoreCounter& Counter() { return *ScoreCounter::Of(*scene); }
    PlayerDataObject& Profile() { return game->PlayerData(); }
    KothChallengeManager& Koth() { return game->kothChallengeManager(); }
    bool Ended() { return MatchState::Current().gameEnded; }
    // A missing object, one without a Text and an inactive one all give "(hidden)", so a failed
    // comparison prints a readable value instead of dereferencing null.
    std::string HudText(const char* path) {
        SceneObject* found = World::FindByPathEnding(path);
        auto* text = found ? found->Get<Text>() : nullptr;
        return text && found->ActiveInHierarchy() ? text->GetText() : "(hidden)";
    }
    // `by` is an offset, not a target. Every body found gets the same shift, which keeps the car's
    // parts in place relative to each other, and loses its speed, so the car doesn't carry on with
    // its old motion.
    void MoveCar(SceneObject& car, Vec2 by) {
        for (auto* body : car.GetAllInChildren<Rigidbody2D>()) {
            body->SetPosition(body->Position() + by);
            body->SetVelocity({});
        }
    }
};

TEST_F(KothRun, ACountChallengeScoresItsGoalsUntilTheMinuteIsUp) {
    Play(1);
    EXPECT_EQ(HudText("Hud/Collected/Count"), "0");
    for (int goal = 0; goal < 3; ++goal) {
        Counter().ScoreForPlayer(1, false, nullptr);
        Run(2);
    }
    EXPECT_EQ(scene->ItemsCollected(), 3);
    EXPECT_EQ(HudText("Hud/Collected/Count"), "3");
    EXPECT_FALSE(Ended()) << "a goal is a point, not the end";
    // 0.1 + 3 × 2 = 6.1 s have been played so far; 55 more make 61.1, just past the minute.
    Run(55);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Profile().currentKothScore, 3);
    EXPECT_EQ(game->oldKothScore, -1);
    ASSERT_TRUE(Profile().kothHighScores);
    EXPECT_EQ(*Profile().kothHighScores->Find(1), 3);
    // Adding the three flags counts the stars without fixing which reward each one pays.
    EXPECT_EQ(Koth().AwardTickets + Koth().AwardCoins + Koth().AwardUpgradePoints, 2) << "3 points earn two stars";
}

TEST_F(KothRun, ATimeChallengeScoresTheHundredthsItLastedUntilTheGoalLetIn) {
    Play(0);
    EXPECT_EQ(scene->Cars().size(), 2u) << "the keeper has an attacker";
    Run(4.9f);
    // 0.1 + 4.9 s is right at 5, so rounding may show either digit.
    const std::string clock = HudText("Hud/Clock/Time");
    EXPECT_TRUE(clock.starts_with("4.") || clock.starts_with("5.")) << clock << ": the time runs up";
    const float lasted = scene->GameTimer();
    EXPECT_GT(lasted, 4.9f);
    Counter().ScoreForPlayer(2, false, nullptr);
    Run(0.2f);
    EXPECT_TRUE(Ended());
    // About 5 s gives a score near 500. One frame is 1.67 hundredths, so the tolerance of 2 leaves
    // room for a single frame.
    EXPECT_NEAR(Profile().currentKothScore, lasted * 100, 2) << "handled in the frame after the goal";
}

TEST_F(KothRun, ADistanceChallengeScoresHowFarTheCarGotBeforeItFell) {
    Play(7);
    ASSERT_EQ(scene->Cars().size(), 1u) << "a drive alone";
    SceneObject& car = *scene->Cars().front();
    MoveCar(car, {-150, 0});  // behind the start line
    Run(0.2f);
    EXPECT_EQ(HudText("Hud/Clock/Time"), "0.00 m");
    EXPECT_EQ(scene->Length(), 0);
    // Onto the road before the second gap, then over its edge.
    const float x = car.Get<CarBehavior>()->Body()->Position().x;
    // Subtracting `x` puts the body at 2700 wherever it had settled. The display divides by 100,
    // hence "27.".
    MoveCar(car, {2700 - x, 60});
    Run(0.2f);
    EXPECT_TRUE(HudText("Hud/Clock/Time").starts_with("27.")) << HudText("Hud/Clock/Time");
    MoveCar(car, {150, -160});
    Run(1);
    ASSERT_TRUE(Ended()) << "a driver in a pit ends the run";
    // 2700 + 150 = 2850, and the tolerance of 60 stays well inside the one-star band.
    EXPECT_NEAR(Profile().currentKothScore, 2850, 60);
    EXPECT_EQ(Koth().AwardTickets + Koth().AwardCoins + Koth().AwardUpgradePoints, 1) << "2000 to 3000: one star";
}

TEST_F(KothRun, TheScoreFastChallengeCountsUpAndEndsWithTheThirdGoalNotTheClock) {
    Play(4);
    Run(31);
    EXPECT_FALSE(Ended()) << "its 30 s are no limit";
    for (int goal = 0; goal < 3; ++goal) {
        Counter().ScoreForPlayer(1, false, nullptr);
        Run(1.5f);
    }
    EXPECT_TRUE(Ended());
    // The goals fall at 31.1, 32.6 and 34.1 s, giving 3410. The 1.5 s run after the last one must
    // not count, as that would give about 3560.
    EXPECT_NEAR(Profile().currentKothScore, 3410, 30) << "the time of the third goal";
}

TEST_F(KothRun, StarsGainedPayOnlyTheRewardsNotYetClaimedAndAWorseRunKeepsTheRecord) {
    Play(7);
    Profile().kothTickets = Profile().kothCoins = true;
    // The score table is optional and has to exist before Set() can be reached through it.
    Profile().kothHighScores.emplace();
    Profile().kothHighScores->Set(7, 4900);
    SceneObject& car = *scene->Cars().front();
    const float x = car.Get<CarBehavior>()->Body()->Position().x;
    MoveCar(car, {4460 - x, 80});
    Run(0.2f);
    // 4460 + 100 = 4560 lies above the 4000 checked for three stars yet below the stored 4900, so
    // one run covers both the rewards and the kept record.
    MoveCar(car, {100, -170});  // over the road's end
    Run(1);
    ASSERT_TRUE(Ended());
    EXPECT_GT(Profile().currentKothScore, 4000) << "three stars at once";
    EXPECT_TRUE(Koth().AwardUpgradePoints);
    EXPECT_FALSE(Koth().AwardTickets || Koth().AwardCoins) << "claimed today already";
    EXPECT_EQ(*Profile().kothHighScores->Find(7), 4900) << "the best ever stays";
}

}  // namespace
}  // namespace kelto
