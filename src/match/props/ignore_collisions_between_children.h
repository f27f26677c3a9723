#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Switches off collisions between every two colliders of its object and its children: a car's own parts.
class IgnoreCollisionsBetweenChildren : public Component {
public:
    static void Describe(Type<IgnoreCollisionsBetweenChildren>& type);

private:
    void OnStart() override;
};

}  // namespace kelto
