#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace kelto {

/// Feeds a ball cannon: its ball at once, then after two seconds copies of it aimed at a target, for ever.
class TestBallShooter : public Component {
public:
    static void Describe(Type<TestBallShooter>& type);

private:
    void OnStart() override;
    Routine Shoot();

    Ref<SceneObject> Ball, BallLauncher, Target;
    float shootingFreq = 2;  // seconds
};

}  // namespace kelto
