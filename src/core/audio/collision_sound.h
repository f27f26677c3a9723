#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Sounds a crash when a car's body hits this object.
class CollisionSound : public Component {
public:
    static void Describe(Type<CollisionSound>& type);

private:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace kelto
