/*
 * Holds the fixed table of achievements and works out how far the player is towards each type.
 * Progress has two sources: counts in the profile, and a best value per type in the player
 * settings, which the reporting methods raise. Reading takes the larger of the two, so a report
 * can lift progress but not lower it. Reports are ignored until the manager has been initialized,
 * while reading works before that too.
 */
#include "progression/statistics/kelto_achievement_manager.h"

#include <algorithm>

#include "core/game/game_companion.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/utilities/debug.h"
#include "engine/base/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "save/player_data_object.h"

namespace kelto {

// These names also form the settings keys of the stored progress, so renaming one would leave the
// progress saved under the old name unread.
KELTO_ENUM(AchievementType, WinSoccerGames, PlayMultiplayerMatches, ShareClips, UnlockCharacters, CompleteMissions,
           UseUpgradePoints, LeagueReached);

// The manager is kept as a companion of the game, so callers that pass the same game share its
// initialized state.
KeltoAchievementManager& KeltoAchievementManager::Of(GameManager& game) {
    return CompanionOf<KeltoAchievementManager>(game);
}

// Several goals can share a type, and progress is kept per type: 12 football wins meet the goal of
// 10 and count towards the goal of 200. The order here is the order of the rows on screen.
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

// Opens the manager for reports. The result is false even though the flag is now set, so it cannot
// be read as a failure.
bool KeltoAchievementManager::Initialize() {
    Log::Info("Init Achievement manager");
    _initialized = true;
    return false;
}

std::string KeltoAchievementManager::ProgressSetting(AchievementType type) {
    return "Achievement" + EnumName(type);
}

// Goals of one type share a key; the amount is filled in by whoever shows the text.
const char* KeltoAchievementManager::NameKey(AchievementType type) {
    switch (type) {
        case AchievementType::WinSoccerGames: return "ach_win_football";
        case AchievementType::PlayMultiplayerMatches: return "ach_play_two_player";
        case AchievementType::ShareClips: return "ach_share_clip";
        case AchievementType::UnlockCharacters: return "ach_unlock_characters";
        case AchievementType::CompleteMissions: return "ach_complete_missions";
        case AchievementType::UseUpgradePoints: return "ach_use_upgrade_points";
        case AchievementType::LeagueReached: return "ach_reach_league";
    }
    // For a value outside the enum.
    return "";
}

void KeltoAchievementManager::SetAchievementValue(AchievementType type, int progress) {
    if (!_initialized) return;
    Debug::Log("Finding Achievement: " + EnumName(type));
    StoredSettings& settings = PlayerSettings();
    const std::string key = ProgressSetting(type);
    // Stores rising values only: with 10 stored, a report of 7 changes nothing and 12 replaces it.
    // An absent entry counts as 0, so reports of 0 or less are not written.
    if (progress > settings.GetInt(key, 0)) settings.SetInt(key, progress);
}

// The value has to equal a goal in the table. For football wins, 10 or 200 is stored as progress,
// while 50 matches no entry and does nothing.
void KeltoAchievementManager::CompleteAchievementType(AchievementType type, int value) {
    if (!_initialized) return;
    for (const Achievement& achievement : _achievements)
        if (achievement.type == type && achievement.requiredAmount == value) {
            Debug::Log("Report achievement " + EnumName(type) + " progress: done");
            SetAchievementValue(type, value);
        }
}

int KeltoAchievementManager::Progress(AchievementType type) const {
    int counted = 0;
    const PlayerDataObject& p = _game.PlayerData();
    // A profile may have no statistics yet; the counts taken from them are then 0.
    const Statistics* stats = p.statistics ? &*p.statistics : nullptr;
    switch (type) {
        case AchievementType::WinSoccerGames: counted = stats ? stats->footballMatchesWon : 0; break;
        case AchievementType::PlayMultiplayerMatches: counted = stats ? stats->football2PMatchesPlayed : 0; break;
        case AchievementType::UnlockCharacters: counted = stats ? stats->charactersUnlocked : 0; break;
        case AchievementType::UseUpgradePoints: counted = stats ? stats->upgradePointsUsed : 0; break;
        case AchievementType::CompleteMissions:
            counted = stats ? stats->missionCompleted : 0;
            // Completed missions are counted in two ways and the larger counts: a statistic of 2
            // with five won missions in the profile gives 5.
            if (p.MissionStates) {
                int won = 0;
                // The comparison relies on the enum's order: unplayed must lie below `Played`, and
                // the won states at or above it. Empty entries are skipped.
                for (const auto& [id, mission] : *p.MissionStates)
                    if (mission && mission->MissionState >= MissionDataObject::MissionStateEnum::Played) ++won;
                counted = std::max(counted, won);
            }
            break;
        // The profile holds no count for these two, so their progress comes from the stored value
        // alone.
        case AchievementType::ShareClips:
        case AchievementType::LeagueReached: break;
    }
    // With 3 counted and 10 stored the answer is 10, so an achievement reported as complete stays
    // complete even when the profile's count is lower.
    return std::max(counted, PlayerSettings().GetInt(ProgressSetting(type), 0));
}

}  // namespace kelto
