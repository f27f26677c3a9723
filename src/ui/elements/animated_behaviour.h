#pragma once
#include "engine/scene/component.h"

namespace kelto {

class AnimatorController;

/// A mirrored object, the red side's, plays the red set of animations.
class AnimatedBehaviour : public Component {
public:
    static void Describe(Type<AnimatedBehaviour>& type);

private:
    void OnStart() override;

    const AnimatorController* redController = nullptr;
};

}  // namespace kelto
