/*
 * Feeds hand-made match results to RecordMissionResult and reads back the profile's mission
 * records, its game phase and the save request. The calls that must change nothing come before the
 * win on the same mission, so each check still sees the starting state.
 */
#include "progression/missions/mission_result.h"

#include <gtest/gtest.h>

#include "core/game_phase.h"
#include "core/game/match_result.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

using State = MissionDataObject::MissionStateEnum;

// A missing map, a missing record and an empty box all read as Unplayed, so callers need not tell
// them apart.
State StateOf(const PlayerDataObject& profile, int mission) {
    const Box<MissionDataObject>* found = profile.MissionStates ? profile.MissionStates->Find(mission) : nullptr;
    return found && *found ? (*found)->MissionState : State::Unplayed;
}

// The winner's number is kept in step with player1Won: 1 for a win, 2 for a loss.
MatchResult Mission(int id, bool won) {
    MatchResult result;
    result.mode = GameMode::FootballMission;
    result.missionId = id;
    result.player1Won = won;
    result.winner = won ? 1 : 2;
    return result;
}

TEST(MissionResult, AWonMissionIsPlayedAndMovesTheFlowFromItsFirstMissionWhileALossAndOtherModesChangeNothing) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& profile = game.PlayerData();
    profile.MissionStates.emplace();
    profile.gamePhase = GamePhase::MissionOffered;

    RecordMissionResult(Mission(4, false));
    EXPECT_EQ(StateOf(profile, 4), State::Unplayed);
    EXPECT_EQ(profile.gamePhase, GamePhase::MissionOffered);

    // Only the mode differs from the win recorded further down, so the mode alone must keep this
    // one out.
    MatchResult quick = Mission(4, true);
    quick.mode = GameMode::Football;
    RecordMissionResult(quick);
    EXPECT_EQ(StateOf(profile, 4), State::Unplayed);

    RecordMissionResult(Mission(4, true));
    EXPECT_EQ(StateOf(profile, 4), State::Played);
    EXPECT_EQ(profile.gamePhase, GamePhase::FirstMissionWon);
    EXPECT_TRUE(game.SaveRequested());

    // Later wins leave the flow alone, and a mission won with stars keeps them.
    profile.gamePhase = GamePhase::NodeUnlocked;
    // The stars are stored before the win, which would lower them to Played if it wrote its state
    // regardless.
    profile.MissionStates->Set(5, Box<MissionDataObject>(MissionDataObject(State::Star2)));
    RecordMissionResult(Mission(5, true));
    EXPECT_EQ(StateOf(profile, 5), State::Star2);
    EXPECT_EQ(profile.gamePhase, GamePhase::NodeUnlocked);
}

}  // namespace
}  // namespace kelto
