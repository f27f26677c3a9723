/*
 * Fills a dialog with one row per achievement and queues it for display. The static entry point
 * gets the manager that belongs to the game, initializes it, looks up the dialog and hands the
 * manager over; the rows are then rebuilt from the manager's list and its progress figures. Texts
 * go through the localization manager, and row parts are found by child name, so the prefab's
 * names must match those used here.
 */
#include "progression/statistics/achievements_dialog.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/statistics/kelto_achievement_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(AchievementsDialog);

void AchievementsDialog::Describe(Type<AchievementsDialog>& type) {
    type.Field("title", &AchievementsDialog::title)
        .Field("note", &AchievementsDialog::note)
        .Field("rows", &AchievementsDialog::rows, Required)
        .Field("rowPrefab", &AchievementsDialog::rowPrefab, Required)
        .Field("achievedSprite", &AchievementsDialog::achievedSprite)
        .Field("openSprite", &AchievementsDialog::openSprite);
}

namespace {

// Without a localization manager the key itself is shown, and the values are dropped.
std::string Texted(const char* key, const std::vector<std::string>& values = {}) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    if (!texts) return key;
    return values.empty() ? texts->GetString(key) : texts->GetFormattedString(key, values);
}

// A row prefab may leave out a child or its text component; that text is then skipped.
void SetText(SceneObject& row, const char* child, const std::string& text) {
    if (SceneObject* found = row.Find(child))
        if (auto* label = found->Get<Text>()) label->SetText(text);
}

}  // namespace

void AchievementsDialog::Show(const KeltoAchievementManager& achievements) {
    if (title) title->SetText(Texted("achievements"));
    if (note) note->SetText(Texted("achievements_note"));
    // Without a container or a prefab the dialog still opens, with its title and note alone.
    if (rows && rowPrefab) {
        for (SceneObject* old : rows->Children()) SceneObject::Destroy(*old);
        for (const auto& achievement : achievements.Achievements()) {
            SceneObject& row = Assets::Instantiate(*rowPrefab, {}, rows.Get());
            row.SetName(achievement.achievementKey);
            const bool done = achievements.Achieved(achievement);
            // Clamped for display: 14 wins show as 10 towards a goal of 10 and as 14 towards a
            // goal of 200. Whether the goal is reached is asked of the manager separately, so the
            // clamp does not affect it.
            const int progress = std::clamp(achievements.Progress(achievement.type), 0, achievement.requiredAmount);
            // The goal is passed as a value, which lets achievements of one type share a text and
            // differ in the number.
            SetText(row, "Name",
                    Texted(KeltoAchievementManager::NameKey(achievement.type),
                           {std::to_string(achievement.requiredAmount)}));
            SetText(row, "State",
                    done ? Texted("achievement_done")
                         : Texted("achievement_progress",
                                  {std::to_string(progress), std::to_string(achievement.requiredAmount)}));
            if (SceneObject* icon = row.Find("Icon"))
                if (auto* image = icon->Get<UiImage>()) image->sprite = done ? achievedSprite : openSprite;
            // The fill is a fraction from 0 to 1, so 14 of 200 gives 0.07. The floor of 1 under
            // the divisor keeps a goal of 0 from dividing by zero.
            if (SceneObject* bar = row.Find("Bar/Fill"))
                if (auto* fill = bar->Get<UiImage>())
                    fill->fillAmount = static_cast<float>(progress) / static_cast<float>(std::max(1, achievement.requiredAmount));
        }
    }
    Queue();
}

// True means that the dialog was found and queued, not that it is already on screen.
bool AchievementsDialog::ShowAll() {
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    // Initializing again on each opening does no harm, as it just sets a flag; its return value
    // carries no success or failure here.
    KeltoAchievementManager::Of(*game).Initialize();
    auto* dialog = DialogManager::GetDialog<AchievementsDialog>();
    if (!dialog) return false;
    dialog->Show(KeltoAchievementManager::Of(*game));
    return true;
}

}  // namespace kelto
