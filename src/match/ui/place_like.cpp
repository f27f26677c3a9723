/*
 * Copies a marker's placement to an object, by layout values when both have a RectTransform and by
 * position otherwise; the object's own sizeDelta stays as it was.
 */
#include "match/ui/place_like.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

void PlaceLike(SceneObject& object, const SceneObject& marker) {
    auto* rect = object.Get<RectTransform>();
    const auto* place = marker.Get<RectTransform>();
    if (!rect || !place) {
        object.SetPosition(marker.Position());
        return;
    }
    rect->anchorMin = place->anchorMin;
    rect->anchorMax = place->anchorMax;
    rect->pivot = place->pivot;
    rect->anchoredPosition = place->anchoredPosition;
}

}  // namespace kelto
