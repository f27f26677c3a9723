#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Shows its children only inside the shape of the graphic on its object.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    bool showMaskGraphic = true;
};

/// Shows its children only inside its rectangle: cheaper than a mask, for scroll areas.
class RectMask2D : public Component {
public:
    static void Describe(Type<RectMask2D>& type);
};

}  // namespace kelto
