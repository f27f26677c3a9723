#include "ui/carousels/carousel_placement.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

void PlaceCarouselItem(SceneObject& item, Vec3 local) {
    item.SetLocalPosition(local);
    RectTransform* rect = item.Get<RectTransform>();
    const RectTransform* parent = item.Parent() ? item.Parent()->Get<RectTransform>() : nullptr;
    if (!rect || !parent) return;
    // The point of the parent's rectangle that the layout puts the pivot at before the anchored position.
    const Rect area = parent->GetRect();
    const Vec2 low = area.min + area.Size() * rect->anchorMin;
    const Vec2 high = area.min + area.Size() * rect->anchorMax;
    rect->anchoredPosition = local.XY() - (low + (high - low) * rect->pivot);
}

}  // namespace kelto
