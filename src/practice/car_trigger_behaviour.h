#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class Collider;
template <class T>
class Type;

/// One cell of the trigger grid round the practice car's body: the colliders inside it now.
class CarTriggerBehaviour : public Component {
public:
    static void Describe(Type<CarTriggerBehaviour>& type);
    bool IsColliding(const Collider& collider) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<Collider>> _collider2Ds;
};

}  // namespace kelto
