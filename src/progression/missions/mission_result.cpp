/*
 * Carries a finished mission match into the player's profile and the analytics. A win updates the
 * mission's state and the first-time flow together and then saves once; the outcome is reported
 * afterwards.
 */
#include "progression/missions/mission_result.h"

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "core/game/match_result.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"

namespace kelto {

void RecordMissionResult(const MatchResult& result) {
    // Matches of other modes leave the profile untouched and report nothing here.
    if (result.mode != GameMode::FootballMission) return;
    GameManager* game = GameManager::Instance();
    if (result.player1Won && game && game->HasProfile()) {
        PlayerDataObject& profile = game->PlayerData();
        if (!profile.MissionStates) profile.MissionStates.emplace();
        auto& states = *profile.MissionStates;
        // The mission may have no entry or an empty one; both count as unplayed. The state is
        // worked on as a copy, so it has to be set back below.
        const Box<MissionDataObject>* found = states.Find(result.missionId);
        MissionDataObject state = found && *found ? **found : MissionDataObject(MissionDataObject::MissionStateEnum::Unplayed);
        // A mission already won with stars keeps them: only an unplayed one becomes played.
        if (state.MissionState == MissionDataObject::MissionStateEnum::Unplayed)
            state.MissionState = MissionDataObject::MissionStateEnum::Played;
        states.Set(result.missionId, Box<MissionDataObject>(state));
        // The phase moves on from this one value alone, so later wins do not log the step again.
        if (profile.gamePhase == GamePhase::MissionOffered) {
            profile.gamePhase = GamePhase::FirstMissionWon;
            AnalyticsManager::LogFirstTimeFlow(profile.gamePhase);
        }
        game->SaveGame();
    }
    // This stands outside the win block, so losses, and wins without a profile, are reported too.
    AnalyticsManager::LogMissionEvent(
        result.player1Won ? AnalyticsManager::MissionEvent::Won : AnalyticsManager::MissionEvent::Lost,
        result.missionId);
}

}  // namespace kelto
