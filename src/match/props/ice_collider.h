#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class PhysicsMaterial2D;

/// An ice patch: wheels on it run on ice rubber and a ball slides as a puck; they get their own surfaces back when
/// they leave it.
class IceCollider : public Component {
public:
    static void Describe(Type<IceCollider>& type);

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The solid colliders of the object: a wheel's ground sensor has no surface to change.
    static std::vector<Collider*> Solids(const SceneObject& object);
    void Remember(Collider& solid);

    Ref<PhysicsMaterial2D> iceRubber, icePuck, snowPuck;
    bool debugColorsEnabled = false;
    struct Original {
        Ref<Collider> collider;
        Ref<PhysicsMaterial2D> material;
    };
    std::vector<Original> _originals;  // each wheel's own material, to give back
};

}  // namespace kelto
