/*
 * Sizes four corner rectangles so that together they span a target rectangle plus its padding, and
 * describes a plain anchor rectangle to content. The last target size is remembered, so without a
 * lock the corners are rewritten only when that size changes.
 */
#include "ui/layout/nine_slice_this.h"

#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(NineSliceThis);
KELTO_STRUCT(RectTransformAnchors);

void NineSliceThis::Describe(Type<NineSliceThis>& type) {
    type.Field("UpperLeft", &NineSliceThis::UpperLeft, Required)
        .Field("UpperRight", &NineSliceThis::UpperRight, Required)
        .Field("LowerRight", &NineSliceThis::LowerRight, Required)
        .Field("LowerLeft", &NineSliceThis::LowerLeft, Required)
        .Field("SliceToThis", &NineSliceThis::SliceToThis, Required)
        .Field("paddingUp", &NineSliceThis::paddingUp)
        .Field("paddingRight", &NineSliceThis::paddingRight)
        .Field("paddingDown", &NineSliceThis::paddingDown)
        .Field("paddingLeft", &NineSliceThis::paddingLeft)
        .Field("lockDown", &NineSliceThis::lockDown)
        .Field("lockUp", &NineSliceThis::lockUp);
}

void NineSliceThis::OnLateFrame() {
    const Vec2 size = SliceToThis->Size();
    // _applied starts at -1 by -1, which no ordinary size equals, so the first frame gets through.
    // With a lock set, the corners are written every frame.
    if (size == _applied && !lockUp && !lockDown) return;
    _applied = size;
    const float w = size.x, h = size.y;
    // The width is halved whatever the locks: a target 100 wide with paddings of 10 and 20 gives
    // 60 on the left and 70 on the right, 130 in all.
    const float left = w / 2 + paddingLeft;
    const float right = w / 2 + paddingRight;
    float up = h / 2 + paddingUp;
    float down = h / 2 + paddingDown;
    // Tested first, since either single lock would also match. For a height of 80 and paddings of
    // 5, no lock gives 45 and 45, lockUp gives 5 above and 85 below, and both locks give 5 and 5.
    if (lockUp && lockDown) {
        up = paddingUp;
        down = paddingDown;
    } else if (lockUp) {
        up = paddingUp;
        down = h + paddingDown;
    } else if (lockDown) {
        up = h + paddingUp;
        down = paddingDown;
    }
    UpperLeft->sizeDelta = {left, up};
    UpperRight->sizeDelta = {right, up};
    LowerRight->sizeDelta = {right, down};
    LowerLeft->sizeDelta = {left, down};
}

void RectTransformAnchors::Describe(Type<RectTransformAnchors>& type) {
    type.Field("xMin", &RectTransformAnchors::xMin)
        .Field("xMax", &RectTransformAnchors::xMax)
        .Field("yMin", &RectTransformAnchors::yMin)
        .Field("yMax", &RectTransformAnchors::yMax);
}

}  // namespace kelto
