/*
 * Rebuilds a list of achievement rows inside a container whenever the component is enabled. The
 * achievements and their goals come from the manager, but the counts are read here straight from
 * the profile, without the progress the manager keeps in the player settings. A count of -1 stands
 * for "not kept" and runs through the whole row: a dash for the number, no check and an empty bar.
 */
#include "progression/statistics/achievements_list.h"

#include <algorithm>
#include <string>

#include "core/game/game_manager.h"
#include "core/localization/localized_label.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(AchievementsList);

void AchievementsList::Describe(Type<AchievementsList>& type) {
    type.Field("rowPrefab", &AchievementsList::rowPrefab, Required).Field("content", &AchievementsList::content, Required);
}

// A missing profile gives -1, whereas a profile without statistics gives 0: the first means that
// nothing can be counted, the second that nothing has been done yet.
int AchievementsList::Progress(AchievementType type) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return -1;
    const PlayerDataObject& p = game->PlayerData();
    const Statistics* s = p.statistics.get();
    switch (type) {
        case AchievementType::WinSoccerGames: return s ? s->footballMatchesWon : 0;
        case AchievementType::PlayMultiplayerMatches: return s ? s->football2PMatchesPlayed : 0;
        // Counts the open cars in the profile itself, not a statistic.
        case AchievementType::UnlockCharacters: return p.openCarIds ? static_cast<int>(p.openCarIds->Count()) : 0;
        case AchievementType::CompleteMissions: return s ? s->missionCompleted : 0;
        case AchievementType::UseUpgradePoints: return s ? s->upgradePointsUsed : 0;
        // No clip is shared in this version and no league is kept yet: there is nothing to count.
        case AchievementType::ShareClips:
        case AchievementType::LeagueReached: return -1;
    }
    // Reached for a value outside the enum, which is treated as not kept.
    return -1;
}

// Needs the game, the container and the prefab; if one is missing, the rows already there stay as
// they are.
void AchievementsList::Refresh() {
    GameManager* game = GameManager::Instance();
    if (!game || !content || !rowPrefab) return;
    // Walks a copy of the child list, since destroying a row may change the container's own list
    // during the loop.
    for (SceneObject* row : std::vector<SceneObject*>(content->Children())) SceneObject::Destroy(*row);
    for (const KeltoAchievementManager::Achievement& achievement : KeltoAchievementManager::Of(*game).Achievements()) {
        SceneObject& row = Assets::Instantiate(*rowPrefab, {}, content.Get());
        const int progress = Progress(achievement.type);
        const std::string goal = std::to_string(achievement.requiredAmount);
        // The key is built from the enum's name, such as "achievement_WinSoccerGames", so renaming
        // an enum value also changes the text that is looked up. The goal fills the number in the
        // text.
        if (SceneObject* title = row.Find("Title"))
            if (auto* label = title->Get<LocalizedLabel>())
                label->SetKey("achievement_" + EnumName(achievement.type), {goal});
        // The count stops at the goal: 14 wins read "10/10" in one row and "14/200" in the next.
        if (SceneObject* count = row.Find("Count"))
            if (Text* text = count->Get<Text>())
                text->SetText(progress < 0 ? "-" : std::to_string(std::min(progress, achievement.requiredAmount)) + "/" + goal);
        // Uses the uncapped count. A count of -1 stays below every goal in the manager's table, as
        // the smallest is 1.
        const bool done = progress >= achievement.requiredAmount;
        if (SceneObject* check = row.Find("Done")) check->SetActive(done);
        // Zero and -1 both give an empty bar; 7 of 10 gives 0.7, and counts beyond the goal stop
        // at 1.
        if (SceneObject* bar = row.Find("Bar/Fill"))
            if (auto* fill = bar->Get<UiImage>())
                fill->fillAmount = progress <= 0 ? 0 : std::min(1.f, static_cast<float>(progress) / achievement.requiredAmount);
    }
}

}  // namespace kelto
