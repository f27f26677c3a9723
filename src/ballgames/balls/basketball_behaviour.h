#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Rigidbody2D;
class TrailRenderer;

/// The basketball's liveliness: an upward kick off the floor and off cars, and a speed it is slowed towards.
class BasketballBehaviour : public Component {
public:
    static void Describe(Type<BasketballBehaviour>& type);
    /// The trail from `start` at its head to `end` at its tail, both opaque.
    void SetTrailColor(Color start, Color end);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& hit) override;

    float groundForce = 0;  // impulse up off the floor, mass x units/s
    float hitForce = 0;     // impulse up off a car
    float maxSpeed = 0;     // units/s; above it the ball loses a tenth of its speed each frame
    Ref<TrailRenderer> trail;
    Ref<Rigidbody2D> rb2d;
    bool _activated = false;
};

}  // namespace kelto
