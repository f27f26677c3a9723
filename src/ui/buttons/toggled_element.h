#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// An element that the store slots switch on and off.
class ToggledElement : public Component {
public:
    static void Describe(Type<ToggledElement>& type);

    void ToggleElement(bool isActive);
};

}  // namespace kelto
