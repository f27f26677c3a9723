#pragma once
#include "engine/base/math.h"

namespace kelto {

/// What the fades change: the colour of an image on the same object. The canvas's image is that element; until
/// it joins, anything with a colour can stand in.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace kelto
