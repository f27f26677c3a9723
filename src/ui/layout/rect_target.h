#pragma once
#include "engine/base/math.h"

namespace kelto {

/// What the safe-area layout moves: the rectangle of a UI element on the same object, whose edges sit at offsets
/// from its anchors. The canvas's rectangle is that element; until it joins, anything with a size and offsets can
/// stand in.
class RectTarget {
public:
    virtual ~RectTarget() = default;
    /// Width and height in canvas units.
    virtual Vec2 RectSize() const = 0;
    virtual void SetRectSize(Vec2 size) = 0;
    /// The lower-left and upper-right corners' offsets from the anchors.
    virtual void SetOffsets(Vec2 offsetMin, Vec2 offsetMax) = 0;
};

}  // namespace kelto
