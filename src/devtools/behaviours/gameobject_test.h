#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

class Template;
class Text;

/// Measures making objects: J makes `amount` copies of its template, K as many empty objects, and the time taken
/// shows in `timeText`.
class GameobjectTest : public Component {
public:
    static void Describe(Type<GameobjectTest>& type);

    void ClearScene();
    int Made() const { return static_cast<int>(objects.size()); }

private:
    void OnFrame() override;
    void Make(bool copies);

    const Template* prefab = nullptr;
    int amount = 1000;
    Ref<Text> timeText;
    std::vector<Ref<SceneObject>> objects;
};

}  // namespace kelto
