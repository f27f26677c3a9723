#pragma once
#include <string>

#include "ui/dialogs/dialog.h"

namespace kelto {

class KeltoAchievementManager;
class Template;
class Text;

/// The twelve achievements with their state: a row each, in the manager's order, with its trophy lit once it is
/// achieved and otherwise how far the player is ("3 of 10"). Opened by the achievements buttons.
class AchievementsDialog : public DialogOf<AchievementsDialog> {
public:
    static void Describe(Type<AchievementsDialog>& type);

    /// Fills the rows from the manager and queues the dialog.
    void Show(const KeltoAchievementManager& achievements);
    /// Shows the game's achievements through the dialog manager; false when either is missing.
    static bool ShowAll();

private:
    Ref<Text> title, note;
    Ref<SceneObject> rows;  // where the rows go
    const Template* rowPrefab = nullptr;
    std::string achievedSprite, openSprite;
};

}  // namespace kelto
