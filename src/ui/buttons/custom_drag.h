#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class Rigidbody2D;

/// Sets the linear drag of the body on its object at the first frame.
class CustomDrag : public Component {
public:
    static void Describe(Type<CustomDrag>& type);

    float drag = 0;

protected:
    void OnStart() override;

private:
    Ref<Rigidbody2D> rb;
};

}  // namespace kelto
