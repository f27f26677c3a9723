#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Rigidbody2D;
class SpriteRenderer;

/// A pinball bumper: its core spins up after each hit, and what hits it (a car or a ball) is thrown away from its
/// centre in proportion to the charge. A hit empties the charge, so two quick hits push the second time weakly.
class Bumber : public Component {
public:
    static void Describe(Type<Bumber>& type);

    /// Charge from 0 (just fired) to 1 (full spin).
    float Charge() const { return rotate / maxRotationSpeed; }
    bool Waiting() const { return wait > 0; }

private:
    void OnFrame() override;
    void OnCollisionEnter(const Collision& hit) override;
    void Fire(Vec2 away, SceneObject& other, Rigidbody2D& otherBody);
    void Recoil(Vec2 away, float multiplier, float charge);
    Routine StartTimer();

    Ref<SceneObject> spinningCore;
    Ref<SpriteRenderer> coolDown;  // the dark face that fades as the charge builds
    float RotationAccelerationMultiplier = 1;
    float BumperForceMultiplierBall = 1;
    float BumperForceMultiplierOther = 1;
    bool UseRecoil = true;
    float RecoilMultiplier = 1;
    float wait = 0;  // game seconds left in which a hit is ignored
    bool spin = true;
    float maxRotationSpeed = 980;             // degrees per second at full charge
    float rotate = 0;                         // the core's spin now, degrees per second
    float rotationAccelerationPerUpdate = 20;  // degrees per second gained each frame
};

}  // namespace kelto
