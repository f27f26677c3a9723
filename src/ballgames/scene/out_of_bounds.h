#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// A trigger round the arena's edges: the match ball that reaches it is served again, a sudden-death ball is
/// removed, and a car starts again at its spawn.
class OutOfBounds : public Component {
public:
    static void Describe(Type<OutOfBounds>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelto
