#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A hinged car part that hangs loose after a hard enough hit from another car.
class BreakableJoint : public Component {
public:
    static void Describe(Type<BreakableJoint>& type);

private:
    void OnCollisionEnter(const Collision& hit) override;

    float breakingForce = 25000;  // per unit of the car's total mass
};

}  // namespace kelto
