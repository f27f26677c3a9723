#pragma once
#include "engine/scene/component.h"

namespace kelto {

class CarBehavior;
class HingeJoint2D;
class Rigidbody2D;
template <class T>
class Type;

/// Pushes a hinged car part back inside its hinge's limits, harder the further out it is.
class JointSpring : public Component {
public:
    static void Describe(Type<JointSpring>& type);
    /// The torque for a turn `past` degrees beyond a limit (negative below the lower one), on a car facing its way.
    static float PushFor(float past, bool mirrored);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<HingeJoint2D> _joint;
    Ref<Rigidbody2D> _body;
    Ref<CarBehavior> _car;
};

}  // namespace kelto
