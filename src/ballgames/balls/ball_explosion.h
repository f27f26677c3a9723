#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

/// A blast at the ball: a burst picture and a push on every body near it, lifted a little so cars hop.
class BallExplosion : public Component {
public:
    static void Describe(Type<BallExplosion>& type);
    /// `force`: 4500 for a ball that scored, 500 for a cleared sudden-death ball, 5000 for one that burnt out.
    void Explode(float force);

private:
    std::string explosionPrefab;  // a template, made where the ball is
    float explosionRadius = 80;   // units
};

}  // namespace kelto
