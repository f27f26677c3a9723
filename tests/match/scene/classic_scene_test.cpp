/*
 * Plays matches under the head-hit rules by reporting hits straight to a ClassicScene, without
 * steering a car into anyone. The fixture loads the game scene, adds the rules to it, starts the
 * match and records each PlayerScored event. Hit then plays one round, and the tests compare the
 * scores, the game state and the saved profile with what the rounds should have given.
 */
#include "match/scene/classic_scene.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"
#include "match/car/car_behavior.h"
#include "match/car/helmet_behavior.h"
#include "match/scene/match_state.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

/// The head-hit rules on the soccer field: the player against the computer, with the heads hit by the test.
struct ClassicMatch : ::testing::Test {
    testing::GameBoot boot;
    GameManager* game = nullptr;
    ClassicScene* scene = nullptr;
    // Player, that player's new score and whether it won the match; a draw is recorded as player
    // 0.
    std::vector<std::tuple<int, int, bool>> scored;
    // Its address names the subscription, so the value plays no part, and Add and Remove must both
    // use this same member.
    const int key = 0;

    void SetUp() override {
        game = &boot.ToMenu();
        ASSERT_TRUE(testing::GameBoot::InMenu());
        // The head-hit rules are not a mode of the game scene: the loader adds no match scene for them, and the test
        // adds one to its scene manager.
        game->matchSettings = MatchSettings{};
        game->matchSettings.gameMode = GameMode::Classic;
        game->matchSettings.level = 51;
        game->matchSettings.p1Car = 5;
        game->matchSettings.p2Car = 3;
        game->matchSettings.p2AIOn = true;
        World::LoadSceneNow("Game");
        SceneObject* manager = World::Find("SceneManager");
        ASSERT_TRUE(manager);
        scene = &manager->Add<ClassicScene>();
        // Gives the scene up to 120 frames to start and the transition to finish.
        for (int i = 0; i < 120 && !(scene->Started() && !SceneController::Instance()->IsTransitioning()); ++i) Frame();
        ASSERT_TRUE(scene->Started());
        scene->StartGame();
        Run(0.2f);
        // Subscribed after the match has started, so the list holds only what the hits of the test
        // bring about.
        BaseScene::PlayerScored.Add(
            &key, [this](int player, int score, bool won) { scored.emplace_back(player, score, won); });
        // Whatever the log said on the way in is not the test's.
        Log::TakeFaults();
    }
    void TearDown() override {
        // The callback captures this fixture while the event outlives it, so it must be gone
        // before the fixture is.
        BaseScene::PlayerScored.Remove(&key);
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
    static void Frame() { World::Frame(testing::GameBoot::Frame); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
    }
    SceneObject& Head(int player) {
        auto* car = scene->GetCarByTeam(player)->Get<CarBehavior>();
        return car->Helmet()->Owner();
    }
    /// The heads of these players hit in one frame, and the round that follows.
    void Hit(std::initializer_list<int> players) {
        // Every hit is reported before a frame runs, so the scene judges them together: Hit({1,
        // 2}) is one drawn round, while Hit({2}) and then Hit({1}) are two rounds with a winner
        // each.
        for (int player : players) scene->HelmetHit(player, player == 2, Head(player));
        Frame();
        // A decided match needs only a moment; otherwise 4 s, or 240 frames, carry play into the
        // next round.
        Run(scene->GameState() == GameStateEvent::GameEnded ? 0.1f : 4);
    }
    PlayerDataObject& Profile() { return game->PlayerData(); }
};

TEST_F(ClassicMatch, TheFirstToTheWinLimitWinsAndADrawNeverEndsTheMatch) {
    // Starting at 5 keeps clear of both limits: four pairs of win and loss go up to 6 and back to
    // 5, the draw changes nothing, and the last win leaves 6.
    Profile().gameDifficulty = 5;
    const int smashed = Profile().statistics->helmetSmashed;
    for (int round = 0; round < 4; ++round) {
        Hit({2});
        Hit({1});
    }
    ASSERT_EQ(scene->P1Score(), 4);
    ASSERT_EQ(scene->P2Score(), 4);
    Hit({1, 2});
    EXPECT_EQ(scored.back(), std::make_tuple(0, 4, false)) << "a draw scores for nobody";
    EXPECT_NE(scene->GameState(), GameStateEvent::GameEnded);
    // Eight single hits and both heads of the draw count, whichever player's head it was.
    EXPECT_EQ(Profile().statistics->helmetSmashed, smashed + 8 + 2);
    Hit({2});
    EXPECT_EQ(scored.back(), std::make_tuple(1, 5, true));
    EXPECT_EQ(scene->GameState(), GameStateEvent::GameEnded);
    EXPECT_EQ(Profile().gameDifficulty, 6) << "five wins and four losses against the computer";
    EXPECT_EQ(Profile().statistics->gamesWon1PScore, 1);
    EXPECT_EQ(Profile().statistics->flawlessVictories, 0);
}

TEST_F(ClassicMatch, AFlawlessWinCountsOnceAndTheOpponentStrengthStopsAtTen) {
    Profile().gameDifficulty = 8;
    // A copy, not a reference, as the live statistics change during the match.
    const Statistics before = *Profile().statistics;
    for (int i = 0; i < 5; ++i) Hit({2});
    EXPECT_EQ(scene->GameState(), GameStateEvent::GameEnded);
    // Five wins from 8 would make 13 without the limit.
    EXPECT_EQ(Profile().gameDifficulty, 10);
    EXPECT_EQ(Profile().statistics->gamesPlayed1PScore, before.gamesPlayed1PScore + 1);
    EXPECT_EQ(Profile().statistics->gamesWon1PScore, before.gamesWon1PScore + 1);
    EXPECT_EQ(Profile().statistics->flawlessVictories, before.flawlessVictories + 1);
    scene->Retry();
    EXPECT_EQ(scene->P1Score(), 0);
    EXPECT_EQ(scene->P2Score(), 0);
}

TEST_F(ClassicMatch, LossesWeakenTheOpponentDownToOne) {
    // Three losses from 2 would make -1 without the lower limit.
    Profile().gameDifficulty = 2;
    for (int i = 0; i < 3; ++i) Hit({1});
    EXPECT_EQ(Profile().gameDifficulty, 1);
    EXPECT_EQ(scene->P2Score(), 3);
}

TEST_F(ClassicMatch, TheHeadIsImmuneSoItReportsNoHitButStillCountsWater) {
    SceneObject& head = Head(1);
    auto* helmet = head.Get<HelmetBehavior>();
    ASSERT_TRUE(helmet) << "every driver's head carries one";
    EXPECT_TRUE(helmet->Immune());
    const int water = Profile().statistics->killedByWater;
    // Water, a direct kill and a fall below the kill height are all tried on the same head. The
    // water count rises by exactly 1, so the other two do not add to it.
    helmet->HitWater();
    helmet->KillPlayer();
    head.SetPosition({0, HelmetBehavior::KillZoneHeight - 10, 0});
    Run(0.5f);
    EXPECT_FALSE(helmet->IsHit());
    EXPECT_TRUE(scored.empty());
    EXPECT_EQ(Profile().statistics->killedByWater, water + 1);
    EXPECT_TRUE(scene->GetCarByTeam(1)->Get<CarBehavior>()->alive);
}

}  // namespace
}  // namespace kelto
