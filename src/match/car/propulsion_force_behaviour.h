#pragma once
#include "engine/scene/component.h"

namespace kelto {

class CarBehavior;
template <class T>
class Type;

/// A car part that pushes along its own right direction while the car drives forward.
class PropulsionForceBehaviour : public Component {
public:
    static void Describe(Type<PropulsionForceBehaviour>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float propulsionForce = 100;
    Ref<CarBehavior> _car;
    float _scale = 1;  // -1 on a mirrored car
};

}  // namespace kelto
