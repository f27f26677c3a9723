/*
 * Reads and writes an object's place in its parent, choosing the rectangle's anchored position
 * first in both directions, so a value read here can be offset and written back.
 */
#include "ui/layout/placement.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

Vec2 PlacedAt(const SceneObject& object) {
    if (const auto* rect = object.Get<RectTransform>()) return rect->anchoredPosition;
    const Vec3 local = object.LocalPosition();
    return {local.x, local.y};
}

void PlaceAt(SceneObject& object, Vec2 position) {
    if (auto* rect = object.Get<RectTransform>()) {
        rect->anchoredPosition = position;
        return;
    }
    // Depth is not kept: an object without a rectangle ends at a local z of 0.
    object.SetLocalPosition({position.x, position.y, 0});
}

}  // namespace kelto
