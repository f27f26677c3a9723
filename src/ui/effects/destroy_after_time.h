#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Template;

/// Removes its object some time after it is enabled, and may leave an effect where it was.
class DestroyAfterTime : public Component {
public:
    static void Describe(Type<DestroyAfterTime>& type);

    /// The life from the next enabling on, and from now.
    DestroyAfterTime& SetTime(float time);
    /// Copied at the object's position when its time runs out.
    DestroyAfterTime& SetDeathEffect(const Template* effect);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Age(float seconds);

    float TimeToDestroy = 1;  // game seconds
    bool UseFixedUpdate = false;
    float overrideTime = -1;  // none below 0
    float _timeLeft = 1;
    const Template* DeathEffect = nullptr;
};

}  // namespace kelto
