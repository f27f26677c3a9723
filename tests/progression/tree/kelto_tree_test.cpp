/*
 * Drives the football progression tree through its real screen, from winning a mission to
 * unlocking nodes and claiming rewards. A win reaches the tree in two steps: the mission's record
 * is set to Played and the game notes which mission was played, then opening the screen finishes
 * the node and opens those after it. The tests compare the saved node records with what the nodes
 * show. The game phase limits which nodes may be clicked, so the fixture sets one past the
 * first-time flow before it opens the tree.
 */
#include "progression/tree/kelto_tree.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/base/log.h"
#include "menus/menu_boot.h"
#include "progression/tree/new_progression_menu.h"
#include "progression/tree/tree_content_check.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;
using State = TreeNodeDataObject::NodeStateEnum;
using Mission = MissionDataObject::MissionStateEnum;

// The football tree as the screen shows it, past the first-time flow.
struct FootballTree : ::testing::Test, MenuBoot {
    // Bases are built before members, so MenuBoot's constructor has run before the game manager is
    // fetched; profile in turn needs game, declared just above it.
    GameManager& game = *GameManager::Instance();
    PlayerDataObject& profile = game.PlayerData();

    FootballTree() {
        profile.gamePhase = GamePhase::SkippedFlow;
        Open();
    }
    // Can be called again to re-enter the tree: when the screen is already showing, it first goes
    // to another menu, so that the opening work runs anew. The 1.5 s at the end give the centring
    // and the finish animation time to play.
    void Open() {
        game.lastActiveKelto = KeltoType::Football;
        if (handler->CurrentMenu() == Menus::NewProgressionMenu) {
            handler->TransitionToNextScreen(Menus::GameModesMenu);
            Settle();
        }
        handler->TransitionToNextScreen(Menus::NewProgressionMenu);
        Settle();
        Seconds(1.5f);
    }
    KeltoTree& Tree() { return *handler->GetMenu(Menus::NewProgressionMenu)->Get<NewProgressionMenu>()->ActiveTree(); }
    // The id must belong to the active tree, as the result of the search is dereferenced
    // unchecked.
    KeltoNode& Node(int id) { return *Tree().FindNode(Tree().Root(), id, false); }
    // Reads the stored record, which can differ from the state the node shows while an animation
    // is still to run.
    State Saved(int id) { return (*profile.NodeStates->Find(id))->NState; }
};

TEST(TreeContent, EveryShippedTreePassesTheContentCheck) {
    MenuBoot boot;
    const std::vector<std::string> errors = CheckTrees();
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FootballTree, AWonMissionIsFinishedOnReturnAndOpensTheNodesAfterIt) {
    ASSERT_NE(Tree().Root(), nullptr);
    EXPECT_EQ(Saved(101), State::Unlocked) << "every record is made from the template when first shown";
    EXPECT_EQ(Saved(102), State::Locked);
    EXPECT_EQ(*profile.LastSelectedNode->Find("Football"), 101);

    // The match wrote the win; the screen finishes it when it opens again.
    profile.MissionStates->Set(1, MissionDataObject(Mission::Played));
    // The screen uses this id to know which mission to finish and sets it back to -1 when done.
    // Mission 1 belongs to node 101.
    game.missionThatWasPlayed = 1;
    Open();
    EXPECT_EQ(Saved(101), State::Done);
    EXPECT_EQ(Saved(102), State::Unlockable);
    EXPECT_EQ(game.missionThatWasPlayed, -1);
    EXPECT_EQ(Node(101).Status(), State::Done) << "the finish animation ran after the first centring";
    EXPECT_EQ(Node(102).Status(), State::Unlockable);

    // Replaying a done mission finishes nothing new but still answers true.
    EXPECT_TRUE(Tree().TryToFinishMission(1));
    EXPECT_FALSE(Tree().TryToFinishMission(12345)) << "no node of the tree carries it";
    EXPECT_FALSE(Tree().TryToFinishMission(-1));
}

TEST_F(FootballTree, UnlockingPaysItsTicketsAndATooDearNodeStaysShut) {
    // The same win as above, needed here to make node 102 unlockable, since a fresh tree has it
    // locked.
    profile.MissionStates->Set(1, MissionDataObject(Mission::Played));
    game.missionThatWasPlayed = 1;
    Open();
    KeltoNode& second = Node(102);
    // One ticket short must be refused with the state unchanged; the exact price is then enough
    // and leaves 0.
    profile.tickets = second.NodeCost() - 1;
    EXPECT_FALSE(Tree().UnlockNode(second));
    EXPECT_EQ(Saved(102), State::Unlockable);
    profile.tickets = second.NodeCost();
    EXPECT_TRUE(Tree().UnlockNode(second));
    EXPECT_EQ(profile.tickets, 0);
    EXPECT_EQ(Saved(102), State::Unlocked);
    EXPECT_EQ(*profile.LastSelectedNode->Find("Football"), 102);
}

TEST_F(FootballTree, ARewardIsStoredUnlockedAndPaidWithItsClaimOnlyOnce) {
    KeltoNode& chest = Node(151);  // after mission 3
    Tree().MarkAllMissionsDone(*Tree().Root());
    EXPECT_EQ(Saved(151), State::Unlocked) << "a reward never stores unlockable";
    Open();
    KeltoNode& shown = Node(151);
    (void)chest;
    ASSERT_TRUE(Tree().CanGetReward(shown));
    const int coins = profile.coins();
    Tree().ClaimReward(shown);
    EXPECT_EQ(profile.coins(), coins + 100) << "paid with the claim, before its animation";
    EXPECT_TRUE(game.SaveRequested());
    EXPECT_EQ((*profile.RewardStates->Find(shown.DataId()))->RewardState, RewardDataObject::RewardStateEnum::Claimed);
    // Time for the claim's animation to end, after which the reward must still be closed. Opening
    // the screen again then checks that the stored claim holds and pays no second 100 coins.
    Seconds(2);
    EXPECT_FALSE(Tree().CanGetReward(shown));
    Open();
    EXPECT_FALSE(Tree().CanGetReward(Node(151)));
    EXPECT_EQ(profile.coins(), coins + 100);
}

TEST_F(FootballTree, TheFirstTimeFlowLetsOnlyItsNodeOpen) {
    KeltoNode& root = *Tree().Root();
    KeltoNode& third = Node(103);
    struct Case {
        int phase;
        bool root, third;
    };
    // Of these phases only CasinoTab lets the third node open, and TreeMatchPlayed and
    // TicketsWaiting close the root as well.
    for (const Case& c : {Case{GamePhase::TreeSeen, true, false}, Case{GamePhase::BackInMainMenu, true, false},
                          Case{GamePhase::TreeMatchPlayed, false, false}, Case{GamePhase::TicketsWaiting, false, false},
                          Case{GamePhase::CasinoTab, true, true}, Case{GamePhase::NewProfile, true, false}}) {
        profile.gamePhase = c.phase;
        EXPECT_EQ(Tree().FlowAllowsClick(root), c.root) << "phase " << c.phase;
        EXPECT_EQ(Tree().FlowAllowsClick(third), c.third) << "phase " << c.phase;
    }
    // No mission has been won here, so node 102 is still locked and the flow falls back to the
    // root.
    profile.gamePhase = GamePhase::UnlockANode;
    EXPECT_TRUE(Tree().FlowAllowsClick(root)) << "with nothing unlockable the root is the one";
}

TEST_F(FootballTree, ANodeWithoutItsMissionOpensNoPopup) {
    KeltoNode& second = Node(102);
    // Changes the id in the live node only, to one that no mission has, so the click finds nothing
    // to show.
    second.dataId = 99999;
    Tree().OnClickNode(second);
    // The same wait as for the root below, where it is long enough for the card to open, so a
    // closed popup here is not just a late one.
    Seconds(1.5f);
    EXPECT_FALSE(Tree().PopupOpen());
    EXPECT_EQ(Tree().SelectedNode(), nullptr);
    Tree().OnClickNode(*Tree().Root());
    Seconds(1.5f);
    EXPECT_TRUE(Tree().PopupOpen()) << "a node with its mission opens its card";
}

}  // namespace
}  // namespace kelto
