#pragma once
#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class RectTransform;

/// Sizes four corners around a target rectangle: each half of it plus its side's padding, or with a lock only
/// the padding on that side and the whole height on the other.
class NineSliceThis : public Component {
public:
    static void Describe(Type<NineSliceThis>& type);

private:
    void OnLateFrame() override;

    Ref<RectTransform> UpperLeft, UpperRight, LowerRight, LowerLeft, SliceToThis;
    float paddingUp = 0, paddingRight = 0, paddingDown = 0, paddingLeft = 0;  // units
    bool lockDown = false, lockUp = false;
    Vec2 _applied{-1, -1};
};

/// An anchor rectangle in fractions of the parent, as an offer banner gives it.
struct RectTransformAnchors {
    float xMin = 0, xMax = 1, yMin = 0, yMax = 1;

    RectTransformAnchors() = default;
    /// (xMin, xMax, yMin, yMax), in that order.
    explicit RectTransformAnchors(const std::array<float, 4>& anchors)
        : xMin(anchors[0]), xMax(anchors[1]), yMin(anchors[2]), yMax(anchors[3]) {}
    RectTransformAnchors(float xmin, float xmax, float ymin, float ymax)
        : xMin(xmin), xMax(xmax), yMin(ymin), yMax(ymax) {}
    std::array<float, 4> AsVector4() const { return {xMin, xMax, yMin, yMax}; }
    static void Describe(Type<RectTransformAnchors>& type);
};

}  // namespace kelto
