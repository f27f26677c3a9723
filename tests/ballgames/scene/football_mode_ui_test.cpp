/*
 * Plays football matches in a booted game and checks what the panel shows and how many coins a
 * match, an offer and a reward drone pay. Load goes from the menu to a started match and may be
 * called again within a test. Goal and WinBy then raise the score through the ScoreCounter and let
 * the time after each goal run out. The coin tests compare with a balance read beforehand, so it
 * does not matter what the profile already held.
 */
#include "ballgames/scene/football_mode_ui.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <tuple>

#include "ballgames/scene/football_scene.h"
#include "ballgames/scene/score_counter.h"
#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/video_host.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/drones/drone_menu_handler.h"
#include "match/drones/drone_reward.h"
#include "match/scene/match_state.h"
#include "match/ui/match_end_dialogs.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {
namespace {

/// A quick match on the soccer field with its overlay, loaded as a menu loads one and started; player 2 is the
/// computer unless a test says otherwise.
struct FootballPanel : ::testing::Test {
    testing::GameBoot boot;
    FootballScene* scene = nullptr;
    FootballModeUI* panel = nullptr;
    GameManager* game = nullptr;

    void Load(bool versusComputer, int onboardingPhase = GamePhase::SkippedFlow) {
        // The first call boots the game; a later one returns to the menu and keeps the same
        // GameManager, so a test can play several matches in a row.
        if (!game) {
            Assets::Load<PhysicsSettings2D>("Physics")->Apply();
            game = &boot.ToMenu();
        } else {
            World::LoadSceneNow("Menu");
            Run(0.5f);
        }
        ASSERT_TRUE(testing::GameBoot::InMenu());
        scene = nullptr;
        // Written before the match is loaded, so that the match runs in this phase from its start.
        game->PlayerData().gamePhase = onboardingPhase;
        testing::GameBoot::SetMatch(GameMode::Football, 51, 5, 3, false, versusComputer);
        scene = testing::GameBoot::LoadMatch();
        ASSERT_TRUE(scene && scene->Started());
        panel = World::FindObjectOfType<FootballModeUI>();
        ASSERT_NE(panel, nullptr) << "the overlay carries the football panel";
        scene->StartGame();
        Run(0.1f);
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }

    /// One frame as the application runs it: the video host answers what was asked in the frame before.
    static void Frame() {
        VideoHost::Current().Frame();
        World::Frame(testing::GameBoot::Frame);
    }
    static void Run(float seconds) {
        // The number of frames is cut to a whole one: half a second gives 30, and less than a
        // sixtieth gives none.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
    }
    // Scores without a ball. The six seconds take the match past the reload, so that the next goal
    // counts again.
    void Goal(int player) {
        ScoreCounter::Of(*scene)->ScoreForPlayer(player, false, nullptr);
        Run(6);
    }
    /// Goals for `player` until the match is over; the computer may score in between, and a goal during the
    /// reload after another does not count.
    void WinBy(int player) {
        // A reference and not a copy, so that the check at the end sees the score after the goals.
        const int& score = player == 1 ? MatchState::Current().footballScore1 : MatchState::Current().footballScore2;
        // Ten tries at most, so that goals that never count fail the check below instead of
        // looping for ever.
        for (int i = 0; i < 10 && !MatchState::Current().gameEnded; ++i) Goal(player);
        ASSERT_GE(score, MatchState::Current().matchLength);
    }
    int Coins() const { return game->PlayerData().coins(); }
    bool Shown(const char* path) const {
        // A missing object counts as not shown, so a false result does not prove that the path
        // exists. ActiveSelf is the object's own switch; a hidden parent does not change it.
        SceneObject* object = panel->Owner().Find(path);
        return object && object->ActiveSelf();
    }
    template <class D>
    D* Showing() const {
        // Null when no dialog is up as well as when the one that is up is not a D, so callers need
        // only one check.
        return dynamic_cast<D*>(DialogManager::Instance()->ActiveDialog());
    }
};

TEST_F(FootballPanel, EachGoalFillsTheNextStarOfItsSideAndAShortMatchShowsOnlyItsSlots) {
    Load(false);
    ASSERT_EQ(MatchState::Current().matchLength, 3);
    const int n = panel->RowSize();
    ASSERT_EQ(n, 5);
    // Player 1 uses the first three slots and player 2 the last three.
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(Shown(fmt::format("P1GrayStars/Blank{}", i).c_str()), i < 3) << i;
        EXPECT_EQ(Shown(fmt::format("P2GrayStars/Blank{}", i).c_str()), i >= n - 3) << i;
        EXPECT_FALSE(Shown(fmt::format("P1Stars/Star{}", i).c_str()));
    }
    Goal(1);
    Goal(2);
    Goal(2);
    // The reload after each goal clears the rows and puts the score back.
    EXPECT_TRUE(Shown("P1Stars/Star0"));
    EXPECT_FALSE(Shown("P1Stars/Star1"));
    // Player 2's row fills from its last slot backwards: the first goal lights Star4, the second
    // Star3, and Star2 waits for the third.
    EXPECT_TRUE(Shown("P2Stars/Star4"));
    EXPECT_TRUE(Shown("P2Stars/Star3"));
    EXPECT_FALSE(Shown("P2Stars/Star2"));
    EXPECT_FALSE(Shown("ScoreText")) << "the message goes after its moment";

    // The score stands at 1:2, so this is player 2's third goal and ends a match of length 3.
    Goal(2);
    EXPECT_TRUE(Shown("WinText"));
    EXPECT_EQ(panel->Owner().Find("WinText")->Get<Text>()->text, "Red wins!");
    scene->Retry();
    Run(0.5f);
    EXPECT_FALSE(Shown("WinText")) << "a retry starts without the last result";
    EXPECT_FALSE(Shown("P2Stars/Star4"));
}

TEST_F(FootballPanel, EarlyInTheOnboardingOnlyTheBaseCoinsArePaidOnce) {
    // Beating the computer pays 10, losing to it 5, and a match between two players 5.
    for (auto [versusComputer, winner, coins] : {std::tuple{true, 1, 10}, {true, 2, 5}, {false, 1, 5}}) {
        SCOPED_TRACE(::testing::Message() << "computer " << versusComputer << ", winner " << winner);
        Load(versusComputer, FootballModeUI::OfferPhase);
        // Read after Load, so that the coins of the rounds before stay out of the difference.
        const int before = Coins();
        WinBy(winner);
        Run(5);
        EXPECT_EQ(Coins() - before, coins);
        EXPECT_EQ(Showing<MatchEndOfferDialog>(), nullptr) << "the offer waits for the end of the onboarding";
    }
}

TEST_F(FootballPanel, AWatchedOfferPaysItsCoinsOnceAFrameAfterTheYes) {
    Load(true);
    const int before = Coins();
    WinBy(1);
    auto* offer = Showing<BasicMatchEndDialog>();
    // The offer may come some time after the win. The wait lasts up to 600 frames, ten seconds,
    // and ends as soon as the offer shows, since its countdown would close it again.
    for (int i = 0; i < 600 && !offer; ++i) {
        Frame();
        offer = Showing<BasicMatchEndDialog>();
    }
    ASSERT_NE(offer, nullptr) << "offline, a win against the computer is offered the basic reward";
    EXPECT_EQ(offer->Owner().Find("Frame/Amount")->Get<Text>()->text, "+60");
    EXPECT_EQ(Coins() - before, 10) << "the base coins came first";

    offer->OnBooleanButtonOnClick(true);
    offer->OnBooleanButtonOnClick(true);  // a second tap while it closes
    EXPECT_EQ(Coins() - before, 10) << "nothing is paid before the host answers";
    Run(2);
    // The 10 base coins and the 60 offered make 70; had the second tap paid too, it would be 130.
    EXPECT_EQ(Coins() - before, 70);
    EXPECT_EQ(Showing<MatchEndOfferDialog>(), nullptr);
    // Waits long enough for a late second payment to show up.
    Run(12);
    EXPECT_EQ(Coins() - before, 70) << "paid once";
}

TEST_F(FootballPanel, TheOfferRunsOutAsANoAndPaysNothingMore) {
    Load(false);
    const int before = Coins();
    WinBy(2);
    // No button is tapped, and the wait outlasts the countdown. The 5 coins are the base pay of a
    // match between two players.
    Run(16);
    EXPECT_EQ(Coins() - before, 5);
    EXPECT_EQ(Showing<MatchEndOfferDialog>(), nullptr) << "the countdown closed it";
}

TEST_F(FootballPanel, TheNormalRewardDronePaysOnceHoweverOftenItIsTapped) {
    Load(false);
    auto* drones = World::FindObjectOfType<DroneMenuHandler>();
    ASSERT_NE(drones, nullptr);
    SceneObject* drone = drones->EnterMenuItem(DroneType::RewardNormal, 0);
    ASSERT_NE(drone, nullptr);
    Run(0.5f);
    const int before = Coins();
    Button& claim = *drone->Find("Panel/Claim")->Get<Button>();
    claim.onClick();
    // Follows with no frame between, so the first claim has to bar the second at once and cannot
    // count on the drone leaving or being destroyed later.
    claim.onClick();
    EXPECT_EQ(Coins() - before, DroneReward::NormalAmount());
    EXPECT_EQ(DroneReward::NormalAmount(), 5) << "a two-player match";
}

}  // namespace
}  // namespace kelto
