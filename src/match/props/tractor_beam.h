#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Pulls every body in its trigger towards `origoObj`, heavier ones harder; the turret's bullets fly through.
class TractorBeam : public Component {
public:
    static void Describe(Type<TractorBeam>& type);

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

    Ref<SceneObject> origoObj;
    float pullForce = 100;  // force per unit of mass (plus 9)
    Ref<SceneObject> _origo;
};

}  // namespace kelto
