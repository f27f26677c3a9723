/*
 * Holds a fixed table of achievements and two entry points for progress, both of which return at
 * once while _initialized is false. Initialize leaves that flag false, so calling it does not open
 * them.
 */
#include "progression/achievements/kelto_achievement_manager.h"

#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"

namespace kelto {

// EnumName takes the log texts below from this list, so a new AchievementType belongs here as well
// as in the header.
KELTO_ENUM(AchievementType, WinSoccerGames, PlayMultiplayerMatches, ShareClips, UnlockCharacters, CompleteMissions,
           UseUpgradePoints, LeagueReached);

// A type may have several rows, one per threshold: WinSoccerGames has one at 10 and one at 200.
KeltoAchievementManager::KeltoAchievementManager(GameManager& game)
    : _game(game),
      _achievements{{"win_10_football_games", AchievementType::WinSoccerGames, 10},
                    {"win_200_football_games", AchievementType::WinSoccerGames, 200},
                    {"play_10_multiplayer_matches", AchievementType::PlayMultiplayerMatches, 10},
                    {"share_a_clip", AchievementType::ShareClips, 1},
                    {"unlock_4_characters", AchievementType::UnlockCharacters, 4},
                    {"complete_5_missions", AchievementType::CompleteMissions, 5},
                    {"complete_25_missions", AchievementType::CompleteMissions, 25},
                    {"use_20_upgrade_points", AchievementType::UseUpgradePoints, 20},
                    {"use_200_upgrade_points", AchievementType::UseUpgradePoints, 200},
                    {"reach_league_4", AchievementType::LeagueReached, 4},
                    {"reach_league_5", AchievementType::LeagueReached, 5},
                    {"reach_league_6", AchievementType::LeagueReached, 6}} {}

bool KeltoAchievementManager::Initialize() {
    Log::Info("Init Achievement manager");
    // Showing "signing in" here would never end: nothing would ever answer it.
    return false;
}

// The amount is left unnamed because it is not used; past the guard only the type is logged.
void KeltoAchievementManager::SetAchievementValue(AchievementType type, int) {
    if (!_initialized) return;
    Log::Info("Finding Achievement: " + EnumName(type));
}

void KeltoAchievementManager::CompleteAchievementType(AchievementType type, int value) {
    if (!_initialized) return;
    // The amount must match exactly: 10 won games match the first row, 11 match none. A caller
    // whose count can jump, say from 19 to 21 upgrade points, would pass over the row at 20.
    for (const Achievement& achievement : _achievements)
        if (achievement.type == type && achievement.requiredAmount == value)
            Log::Info("Report achievement " + EnumName(type) + " progress: done");
}

}  // namespace kelto
