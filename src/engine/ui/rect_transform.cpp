/*
 * Turns anchors, pivot and size delta into a rectangle around the pivot and a local position.
 * LayOut computes and stores both, and Place rewrites the anchors and then goes through it.
 * AnchoredIn repeats the arithmetic down a chain of parents without storing anything, while the
 * world corners and box read the stored rectangle.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"

namespace kelto {

KELTO_COMPONENT(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

// On one axis, a parent from 0 to 400 with anchors 0.25 and 0.75 spans 100 to 300. A size delta of
// -20 makes the size 180, and a pivot of 0.5 gives a rectangle from -90 to 90 at position 200.
void RectTransform::LayOut(const Rect& parent) {
    const Vec2 low = parent.min + parent.Size() * anchorMin;
    const Vec2 high = parent.min + parent.Size() * anchorMax;
    const Vec2 size = high - low + sizeDelta;
    _rect = {-(pivot * size), (Vec2{1, 1} - pivot) * size};
    _laidOut = true;
    const Vec2 at = low + (high - low) * pivot + anchoredPosition + _nudge;
    SceneObject& owner = Owner();
    const Vec3 was = owner.LocalPosition();
    // Written only when x or y changed; z is not the layout's and stays.
    if (was.x != at.x || was.y != at.y) owner.SetLocalPosition({at, was.z});
}

void RectTransform::Place(const Rect& parent, const Rect& rect) {
    anchorMin = anchorMax = {0, 0};
    sizeDelta = rect.Size();
    // With both anchors at 0 the reference point is the parent's minimum, which LayOut adds back.
    anchoredPosition = rect.min + pivot * rect.Size() - parent.min;
    LayOut(parent);
}

Rect RectTransform::AnchoredIn(const SceneObject& ancestor, const Rect& outer) const {
    std::vector<const RectTransform*> chain;
    for (const SceneObject* object = &Owner(); object && object != &ancestor; object = object->Parent())
        if (const auto* rect = object->Get<RectTransform>()) chain.push_back(rect);
    Rect rect = outer;
    // The chain was gathered from the child up, so it is walked backwards: each rectangle needs
    // its parent's first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RectTransform& t = **it;
        const Vec2 low = rect.min + rect.Size() * t.anchorMin;
        const Vec2 high = rect.min + rect.Size() * t.anchorMax;
        const Vec2 size = high - low + t.sizeDelta;
        const Vec2 at = low + (high - low) * t.pivot + t.anchoredPosition;
        rect = {at - t.pivot * size, at + (Vec2{1, 1} - t.pivot) * size};
    }
    return rect;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Matrix& m = Owner().LocalToWorld();
    return {m.Point(Vec3(_rect.min)), m.Point(Vec3(_rect.min.x, _rect.max.y)), m.Point(Vec3(_rect.max)),
            m.Point(Vec3(_rect.max.x, _rect.min.y))};
}

Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    // Starts from a corner rather than from zero, which would pull the origin into the box.
    Rect box{corners[0].XY(), corners[0].XY()};
    for (const Vec3& c : corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    return box;
}

}  // namespace kelto
