#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Rigidbody2D;

/// Sets its body spinning each time it is enabled; physics keeps it going.
class Spinner : public Component {
public:
    static void Describe(Type<Spinner>& type);

private:
    void OnCreate() override;
    void OnEnable() override;

    float angularVelocity = 0;  // degrees a second
    Ref<Rigidbody2D> rb;
};

/// A text that drifts away from a point, for ever, at a steady speed.
class LoopingText : public Component {
public:
    static void Describe(Type<LoopingText>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 _endPoint;
    float speed = 10;  // units a game second
    Vec2 _direction;
};

}  // namespace kelto
