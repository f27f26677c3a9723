#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Rigidbody2D;

/// A pinball flipper: a paddle on a kinematic body that swings from its rest angle up to its raised angle when the
/// match ball comes within reach of its pivot, holds there a moment and swings back; it strikes what it meets on
/// the way up. Angles are in degrees.
class Flipper : public Component {
public:
    static void Describe(Type<Flipper>& type);
    bool Raised() const { return _raisedFor > 0; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    float restAngle = -25, upAngle = 25;
    float flipSpeed = 900;  // degrees per second on the way up; it falls back at a third of that
    float reach = 45;       // units from the pivot at which the ball sets it off
    float holdTime = 0.2f;  // seconds raised
    float coolDown = 0.4f;  // seconds after it is back down before it flips again
    Ref<Rigidbody2D> _body;
    float _raisedFor = 0, _resting = 0;
};

}  // namespace kelto
