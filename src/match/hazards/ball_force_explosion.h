#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Template;

/// The blast of a mine, a bomb or an energy ball: pushes every body near the object away, tilted upwards, harder the
/// heavier and the nearer it is.
class BallForceExplosion : public Component {
public:
    static void Describe(Type<BallForceExplosion>& type);
    /// Mines and bombs blast with 5000.
    void ForceExplode(float explosionForce);
    /// The impulse a body of `mass` at `offset` from the blast gets, at physics step `step`.
    static Vec2 Impulse(Vec2 offset, float mass, float force, float step);

private:
    const Template* explosionPrefab = nullptr;  // the burst picture, when there is one
    float explosionRadius = 100;                // units
};

}  // namespace kelto
