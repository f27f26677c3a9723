#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Rigidbody2D;

/// Flies a body towards the pointer at 200 units a second, holding it up against gravity: a tool for trying props.
class FollowMouse : public Component {
public:
    static void Describe(Type<FollowMouse>& type);

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    static constexpr float Speed = 200;  // units a second
    Ref<Rigidbody2D> body;
    Vec3 target;
};

/// Foliage that a passing body pushes on its way out.
class FoliageBehaviour : public Component {
public:
    static void Describe(Type<FoliageBehaviour>& type);

private:
    void OnCreate() override;
    void OnTriggerExit(Collider& other) override;

    float additionalForce = 10000;  // of the passing body's velocity
    Ref<Rigidbody2D> _body;
};

}  // namespace kelto
