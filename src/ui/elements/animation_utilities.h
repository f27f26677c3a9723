#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Animator;

/// Targets for animation events: pausing the animator on the same object for a while, and hiding the object.
class AnimationUtilities : public Component {
public:
    static void Describe(Type<AnimationUtilities>& type);

    /// Holds the animator for `pauseDuration` real seconds, then lets it go on at its own speed.
    void PauseAnimation(float pauseDuration);
    void InactivateObject();

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Pause(float pauseDuration);

    Ref<Animator> _animator;
    float _speed = 1;  // the animator's speed at creation
};

}  // namespace kelto
