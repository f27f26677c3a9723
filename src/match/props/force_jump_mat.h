#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

/// A jump pad: wheels on it let their car do its pad jump (the car's own rule); the lights show while a wheel is on
/// it, and the jump animation for half a second after a car leaps from it.
class ForceJumpMat : public Component {
public:
    static void Describe(Type<ForceJumpMat>& type);

    int WheelsOn() const { return static_cast<int>(colliders.size()); }

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static bool IsWheel(const Collider& other);

    float boostAmount = 1000000;
    float torqueAmount = 10000;  // kept for the templates; the car's pad jump has its own strength
    Ref<SceneObject> Lights, JumpAnimation;
    float animating = -1;  // game seconds the jump animation still shows
    std::vector<Ref<Collider>> colliders;
};

}  // namespace kelto
