#pragma once
#include "engine/scene/component.h"
#include "progression/statistics/kelto_achievement_manager.h"

namespace kelto {

class Template;

/// The twelve achievements as rows: what each asks, how far the player has come where the profile keeps the count,
/// and a check once it is reached. Built afresh each time it shows.
class AchievementsList : public Component {
public:
    static void Describe(Type<AchievementsList>& type);
    /// The player's count towards achievements of a type; -1 where the game keeps none.
    static int Progress(AchievementType type);
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    const Template* rowPrefab = nullptr;
    Ref<SceneObject> content;
};

}  // namespace kelto
