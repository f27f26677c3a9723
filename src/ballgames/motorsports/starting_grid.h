#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// A race's grid: the pole goes to either side at random each round, so neither always starts behind the other.
/// It swaps its two places as the arena is made, before the arena reads its spawn points.
class StartingGrid : public Component {
public:
    static void Describe(Type<StartingGrid>& type);
    bool Swapped() const { return _swapped; }

private:
    void OnCreate() override;

    Ref<SceneObject> pole, second;
    bool _swapped = false;
};

}  // namespace kelto
