#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// A trigger in an arena that halves a ball's speed as it enters, so that a hard shot dies before it reaches
/// something it should not skip over.
class BallDampener : public Component {
public:
    static void Describe(Type<BallDampener>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelto
