#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// A mine on the arena: blinks slowly, arms with a beep when anything but the ground touches it, blinks fast and
/// blows up half a second later through the blast on its object.
class Mine : public Component {
public:
    static void Describe(Type<Mine>& type);

    void Trigger();
    void Explode();
    bool IsTriggered() const { return _triggered; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& hit) override;

    Ref<SceneObject> blinkerObj;
    float beepInterval = 0.2f;  // game seconds
    bool _triggered = false;
    float _beepTimer = 0.1f, _fuseTimer = 0.5f, _blinkInterval = 0;  // game seconds
};

/// Removes a blast's burst picture when its animation ends (the animation's last event calls it), or after its
/// `lifetime` when it has none.
class MineExplosion : public Component {
public:
    static void Describe(Type<MineExplosion>& type);
    void OnExplosionAnimationFinished();

private:
    void OnStart() override;
    float lifetime = 0;  // game seconds; 0 waits for the animation's event
};

}  // namespace kelto
