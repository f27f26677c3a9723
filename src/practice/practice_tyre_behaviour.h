#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class Collider;
class Rigidbody2D;
template <class T>
class Type;

/// A wheel of the practice car: it knows whether it stands on ground ("Ground" or a goal's frame), takes the spin
/// the car gives it, and lets the car switch its solid collider off for the step after a jump.
class PracticeTyreBehaviour : public Component {
public:
    static void Describe(Type<PracticeTyreBehaviour>& type);

    bool OnGround();
    /// Sets the wheel's spin in degrees per second; a zero spin changes nothing.
    void Rotate(float angularVelocity);
    void SetColliderOnOff(bool on);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Rigidbody2D> _tyre;
    Ref<Collider> _collider;
    std::vector<Ref<Collider>> _triggerColliders;
};

}  // namespace kelto
