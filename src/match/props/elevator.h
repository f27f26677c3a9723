#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Rigidbody2D;

/// A conveyor platform: pushed along `forceDirection` while slower than `speed`, and carried from one end of its
/// shaft to the other when it passes `limits.y` (above or below the arena's middle).
class Elevator : public Component {
public:
    static void Describe(Type<Elevator>& type);
    void TeleportToPosition(Vec3 position);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    float ascensionForce = 10000;
    float speed = 10;  // compared with the squared speed, units^2/s^2
    Vec2 forceDirection{0, 1};
    Vec2 limits{0, 200};  // units; only y is used
    Ref<Rigidbody2D> _rigidbody;
};

}  // namespace kelto
