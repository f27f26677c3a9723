// The rules of missions as a match plays them: each mission here is made on the spot and played from the start.
#include <gtest/gtest.h>

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/data/kelto_mission_template.h"
#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "match/car/car_behavior.h"
#include "match/props/item_collection.h"
#include "match/scene/match_state.h"
#include "match/ui/game_ui.h"
#include "match/ui/kelto_hud_script.h"
#include "progression/missions/new_kelto_mission_manager.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

using Kind = KeltoMissionSettingType;

/// A mission match on the soccer field (or the arena given), nobody at the controls, set up as the tree sets one up.
struct MissionMatch : ::testing::Test {
    testing::GameBoot boot;
    GameManager* game = nullptr;
    FootballScene* scene = nullptr;
    // Handed to the mission manager by address and reused by each Play of a test, so it has to
    // live as long as the fixture.
    KeltoMissionTemplate mission;

    // Takes the game from the menu into a started match under the given rules. The order matters:
    // the mission is filled in, made current and turned into match settings before LoadMatch
    // builds the scene. A later call in the same test goes back to the menu first and replaces the
    // earlier rules.
    void Play(std::vector<KeltoMissionSetting> rules, const std::string& arena = "51") {
        // A second mission of the same test starts from the menus again.
        if (!game) {
            game = &boot.ToMenu();
        } else {
            World::LoadSceneNow("Menu");
            Run(0.5f);
        }
        ASSERT_TRUE(testing::GameBoot::InMenu());
        // The scene of an earlier Play went with the return to the menu, so its pointer is dropped
        // before anything below can fail.
        scene = nullptr;
        // Set ahead of SetupMissionParameters, so that a rule naming a car has the last word.
        // Missions without such a rule play car 5 against car 3.
        game->matchSettings.p1Car = 5;
        game->matchSettings.p2Car = 3;
        mission._missionID = 900;
        mission.level = arena;
        mission.missionSettings = std::move(rules);
        NewKeltoMissionManager* missions = NewKeltoMissionManager::Instance();
        ASSERT_NE(missions, nullptr);
        missions->SetCurrentMission(&mission);
        missions->SetupMissionParameters();
        MatchSettings& match = game->matchSettings;
        // Written after the mission's setup, so these values hold whatever the setup put there.
        match.gameMode = GameMode::FootballMission;
        match.demoMode = false;
        match.p2AIOn = false;  // nobody drives: the test decides what happens
        scene = testing::GameBoot::LoadMatch();
        ASSERT_TRUE(scene && scene->Started());
        scene->StartGame();
        Run(0.1f);
    }
    // The manager was given the address of a fixture member, so the mission is taken back before
    // the fixture goes. A fault logged at any point and not yet taken fails the test here.
    void TearDown() override {
        if (auto* missions = NewKeltoMissionManager::Instance()) missions->SetCurrentMission(nullptr);
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
    // Counts whole frames at 60 to the second and drops the remainder: Run(0.1f) steps 6 frames,
    // and anything under a sixtieth of a second steps none.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) World::Frame(testing::GameBoot::Frame);
    }
    ScoreCounter& Counter() { return *ScoreCounter::Of(*scene); }
    // Credits the goal through the counter, with no ball having to reach a goal, then plays 6 s
    // (360 frames) so that what follows a goal is over before the test looks at the state.
    void Goal(int player) {
        Counter().ScoreForPlayer(player, false, nullptr);
        Run(6);
    }
    const MatchState& State() { return MatchState::Current(); }
    // Gives "(hidden)" for a missing object, one without a Text and an inactive one alike, so a
    // failed comparison prints a readable value and no null is followed.
    std::string HudText(const char* path) {
        SceneObject* found = World::FindByPathEnding(path);
        auto* text = found ? found->Get<Text>() : nullptr;
        return text && found->ActiveInHierarchy() ? text->GetText() : "(hidden)";
    }
    // Counts by the player each car reports, so doubles count for their side. Empty Refs and cars
    // without a CarBehavior are passed over.
    int CarsOf(int player) {
        int n = 0;
        for (const Ref<SceneObject>& car : scene->Cars())
            if (car && car->Get<CarBehavior>() && car->Get<CarBehavior>()->GetPlayer() == player) ++n;
        return n;
    }
};

// With two items to collect and two goals to win, player 1 needs three goals: the first is only an
// item, the second is the last item and also makes it 1, the third makes it 2 and ends the match.
TEST_F(MissionMatch, GoalsBecomeCollectedItemsAndTheLastOneWinsTheCountKeptThroughAReload) {
    Play({{Kind::ScoreP1_P2, "2_0"}, {Kind::CollectItems, "2"}, {Kind::ScoreIsCollectable, ""}});
    EXPECT_EQ(HudText("Hud/Collected/Count"), "0/2");
    Goal(1);
    EXPECT_EQ(scene->ItemsCollected(), 1);
    EXPECT_EQ(State().footballScore1, 0) << "the goal was an item";
    EXPECT_EQ(HudText("Hud/Collected/Count"), "1/2");
    Goal(2);  // a goal conceded reloads the round; the item stays
    ASSERT_FALSE(State().gameEnded);
    EXPECT_EQ(HudText("Hud/Collected/Count"), "1/2");
    Goal(1);
    EXPECT_EQ(scene->ItemsCollected(), 2);
    EXPECT_EQ(State().footballScore1, 1) << "the last item is a goal";
    Goal(1);
    EXPECT_TRUE(State().gameEnded);
    EXPECT_TRUE(scene->Player1Won());
}

// Unlike the mission above, items are taken from the arena's own ItemCollection and no goal is
// scored by the test; the third item alone has to end the match.
TEST_F(MissionMatch, TheArenasItemsAreCountedAndTheLastOneWins) {
    Play({{Kind::ScoreP1_P2, "1_0"}, {Kind::NoEnemy, ""}, {Kind::CollectItems, "3"}}, "308");
    auto* items = World::FindObjectOfType<ItemCollection>();
    ASSERT_NE(items, nullptr);
    for (int taken = 1; taken <= 3; ++taken) {
        ASSERT_FALSE(items->ShownIds().empty());
        // The shown ids are asked for anew in each round, because collecting an item may change
        // which ones are on show.
        items->ItemCollected(items->ShownIds().front());
        Run(0.1f);
        EXPECT_EQ(scene->ItemsCollected(), taken);
        if (taken < 3) {
            EXPECT_EQ(HudText("Hud/Collected/Count"), std::to_string(taken) + "/3");
        }
    }
    Run(0.5f);
    EXPECT_TRUE(State().gameEnded);
    EXPECT_TRUE(scene->Player1Won());
}

// In "2_1" player 1 needs two goals and the opponent one. After one goal each the score is 1:1,
// which is short for player 1 and enough for player 2.
TEST_F(MissionMatch, TheMatchLengthWinsAndAFlawlessMissionIsLostWithTheFirstGoalConceded) {
    Play({{Kind::ScoreP1_P2, "2_1"}});
    Goal(1);
    EXPECT_FALSE(State().gameEnded);
    Goal(2);
    EXPECT_TRUE(State().gameEnded) << "one goal of two was enough for the opponent";
    EXPECT_FALSE(scene->Player1Won());
}

TEST_F(MissionMatch, ScaledCarsKeepTheirWeight) {
    Play({{Kind::ScaleP1_P2, "1_1.5"}});
    SceneObject* small = scene->GetCarByTeam(1);
    SceneObject* big = scene->GetCarByTeam(2);
    ASSERT_TRUE(small && big);
    EXPECT_FLOAT_EQ(small->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(big->LocalScale().x, 1.5f);
    // Adds up the bodies of the whole hierarchy, so parts with a body of their own weigh in along
    // with the chassis.
    auto mass = [](SceneObject& car) {
        float total = 0;
        for (auto* body : car.GetAllInChildren<Rigidbody2D>()) total += body->Mass();
        return total;
    };
    // Car 3 unscaled, as a quick match loads it.
    game->matchSettings.p2Scale = 1;
    // The same car number as Play gives player 2, so the scale is the only intended difference
    // between the two cars. Their masses may differ by one percent.
    SceneObject* plain = scene->LoadCar(3, -1, 2, false, {0, 100, 0});
    ASSERT_NE(plain, nullptr);
    EXPECT_NEAR(mass(*big), mass(*plain), mass(*plain) * 0.01f);
}

// The amounts include the car a side has anyway: "1_3" gives player 2 three cars in all, not three
// more.
TEST_F(MissionMatch, ASideOfSeveralCarsGetsComputerDrivenDoubles) {
    Play({{Kind::CarAmountP1_P2, "1_3"}});
    EXPECT_EQ(CarsOf(1), 1);
    EXPECT_EQ(CarsOf(2), 3);
}

TEST_F(MissionMatch, SuddenDeathAtOnce) {
    Play({{Kind::SuddenDeathAfterXSeconds, "0"}});
    Run(1);
    EXPECT_TRUE(scene->SuddenDeathStarted());
}

TEST_F(MissionMatch, NoSuddenDeathHowLongEverTheRoundLasts) {
    Play({{Kind::SuddenDeathAfterXSeconds, "-1"}});
    Run(20);
    EXPECT_FALSE(scene->SuddenDeathStarted());
    EXPECT_TRUE(Counter().SpawnedSuddenDeathBalls().empty());
}

// Checks both sides of the limit: nothing after about 3 s, sudden death after about 5 s. A start
// at 12 s would fail the second check.
TEST_F(MissionMatch, SuddenDeathAfterTheMissionsOwnTime) {
    Play({{Kind::SuddenDeathAfterXSeconds, "4"}});
    Run(3);
    EXPECT_FALSE(scene->SuddenDeathStarted());
    Run(2);
    EXPECT_TRUE(scene->SuddenDeathStarted()) << "4 s, not the quick match's 12";
}

// Plays the same mission once for each winner, the second time by way of the menu. The parameter
// holds the seconds and then the player: "3_2" gives player 2 the goal after 3 s.
TEST_F(MissionMatch, WhenTheTimeIsUpTheNamedPlayerScores) {
    for (auto [parameter, winner] : {std::pair{"3_1", 1}, {"3_2", 2}}) {
        SCOPED_TRACE(parameter);
        Play({{Kind::ScoreP1_P2, "1_0"}, {Kind::EndAfterTime_PlayerToWin, parameter}});
        Run(1);
        EXPECT_TRUE(game->matchSettings.timer == 3);
        const std::string left = HudText("Hud/Clock/Time");
        // Play has already run 0.1 s, so about 1.9 s should be left here. Both leading digits are
        // accepted, to leave room for when the clock starts.
        EXPECT_TRUE(left.starts_with("1.") || left.starts_with("2.")) << left << " s left of 3";
        EXPECT_FALSE(State().gameEnded);
        Run(2.5f);
        EXPECT_TRUE(State().gameEnded);
        // Only the named player's score is looked at. One goal is also all that player 1 needs
        // under "1_0".
        EXPECT_EQ(winner == 1 ? State().footballScore1 : State().footballScore2, 1);
        EXPECT_EQ(scene->Player1Won(), winner == 1);
    }
}

// Neither 13 nor 6 is a car that Play sets, so a match that ignored the rules could not pass.
// Naming 6 twice for player 2 makes the outcome the same whichever entry is picked.
TEST_F(MissionMatch, EachSidePlaysTheCarItsRuleNames) {
    Play({{Kind::CarsForP1, "13"}, {Kind::CarsForP2, "6_6"}});
    ASSERT_TRUE(scene->GetCarByTeam(1) && scene->GetCarByTeam(2));
    EXPECT_EQ(scene->GetCarByTeam(1)->Get<CarBehavior>()->CarId(), 13);
    EXPECT_EQ(scene->GetCarByTeam(2)->Get<CarBehavior>()->CarId(), 6);
}

TEST_F(MissionMatch, AFallOfPlayerOnesCarIsTheOpponentsGoal) {
    Play({{Kind::FallingIsDeath_ForBoth, ""}});
    SceneObject* car = scene->GetCarByTeam(1);
    ASSERT_NE(car, nullptr);
    // Every body moves by the same offset, so the parts keep their places relative to each other
    // and the car drops as one piece.
    for (auto* body : car->GetAllInChildren<Rigidbody2D>()) body->SetPosition(body->Position() + Vec2{0, -330});
    Run(0.2f);
    EXPECT_EQ(State().footballScore2, 1);
}

TEST_F(MissionMatch, TheOpponentsStrengthIsTheMissions) {
    auto opponentMass = [&](const char* strength) {
        Play({{Kind::AIDifficulty, strength}});
        // Play switches the computer driver off, so it is switched on again before the car under
        // test is loaded as a computer's car.
        game->matchSettings.p2AIOn = true;
        SceneObject* car = scene->LoadCar(3, -1, 2, true, {100, 100, 0});
        EXPECT_EQ(game->PlayerData().AIDifficultyChallenges, std::stoi(strength));
        float total = 0;
        for (auto* body : car->GetAllInChildren<Rigidbody2D>()) total += body->Mass();
        return total;
    };
    // The initialisers run from left to right, so the mission of strength 0 is played and measured
    // before the one of strength 30 replaces it. Asking for more than twice the mass leaves room
    // below the expected threefold.
    const float weak = opponentMass("0"), strong = opponentMass("30");
    EXPECT_GT(strong, weak * 2) << "strength 30 builds the computer's car three times as dense as strength 0";
}

// The two rules pull against each other: the second asks for two cars for player 2, and NoEnemy
// has to win.
TEST_F(MissionMatch, WithoutAnEnemyPlayerTwoHasNoCarNorStars) {
    Play({{Kind::NoEnemy, ""}, {Kind::CarAmountP1_P2, "1_2"}});
    EXPECT_EQ(CarsOf(1), 1);
    EXPECT_EQ(CarsOf(2), 0) << "not even a double";
}

}  // namespace
}  // namespace kelto
