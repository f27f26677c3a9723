/*
 * Fills the hook slots that lower layers call with functions and lambdas from higher ones, so the
 * lower code needs no include of the managers above it. The lambdas that need a manager object
 * look it up when they are called, not when they are plugged, so the plugging can come before any
 * manager exists.
 */
#include "startup/floor_plugs.h"

#include "characters/skins/character_thumbnail.h"
#include "core/game/game_hooks.h"
#include "core/game/game_manager.h"
#include "economy/boosters/booster_manager.h"
#include "economy/rewards/video_reward_dialog.h"
#include "progression/leaderboards/kelto_leaderboard_manager.h"
#include "progression/statistics/kelto_achievement_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "services/ads/commercial_break.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

void PlugTheFloor() {
    PlugAnalyticsReports();
    GameHooks::currentSeasonRoundsWon = [] { return StatisticsManager::GetCurrentSeasonRoundsWon(); };
    // Answers false while there is no booster manager, the same as when no booster is active.
    GameHooks::anyBoosterActive = [] {
        const BoosterManager* boosters = BoosterManager::Instance();
        return boosters && boosters->GetActiveBooster() != Boosters::None;
    };
    GameHooks::characterBought = [](int charactersUnlocked) {
        if (GameManager* game = GameManager::Instance())
            KeltoAchievementManager::Of(*game).SetAchievementValue(AchievementType::UnlockCharacters,
                                                                   charactersUnlocked);
    };
    GameHooks::thumbnail = &MakeCharacterThumbnail;
    // The leaderboard manager is optional on the game manager's object: without it both the day's
    // start and the score report below do nothing.
    GameHooks::kothDayStarted = [](GameManager& game) {
        if (KeltoLeaderboardManager* boards = game.Owner().Get<KeltoLeaderboardManager>()) boards->Load();
    };
    GameHooks::kothBestScore = [](GameManager& game, int score, const std::string& leaderboard) {
        if (KeltoLeaderboardManager* boards = game.Owner().Get<KeltoLeaderboardManager>())
            boards->ReportScore(score, leaderboard);
    };
    CommercialBreak::offerReward = [](int coins, int energy) {
        // The dialog manager outlives the break's scene, so the offer shows over the menus.
        if (VideoRewardDialog* dialog = DialogManager::GetDialog<VideoRewardDialog>()) dialog->Show(coins, energy);
    };
}

}  // namespace kelto
