/*
 * Fits rectangles to the canvas size and gives interface canvases their drawing order. The scaler
 * measures the canvas each time it is enabled and keeps the result, which the two fill operations
 * and CanvasSize then use. The camera and backdrop components have no behaviour of their own
 * beyond being found.
 */
#include "menus/screens/ui_scaling.h"

#include <cmath>

#include "engine/render/components/camera.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(UIScaler);
KELTO_COMPONENT(UICamera);
KELTO_COMPONENT(UICameraElement);
KELTO_COMPONENT(MenuBackground);

void UIScaler::Describe(Type<UIScaler>& type) {
    type.Field("canvas", &UIScaler::canvas)
        .Field("fillWidth", &UIScaler::fillWidth)
        .Field("fillHeight", &UIScaler::fillHeight)
        .Operation("FillCanvasWidth", &UIScaler::FillCanvasWidth)
        .Operation("FillCanvasHeight", &UIScaler::FillCanvasHeight);
}

void UIScaler::OnCreate() {
    _rectTransform = Ref<RectTransform>(Get<RectTransform>());
}

void UIScaler::OnEnable() {
    // The canvas set in the content comes first, then one among the parents, then one found
    // anywhere in the world; the choice is kept for later enablings.
    if (!canvas) canvas = Ref<Canvas>(Owner().GetInParent<Canvas>());
    if (!canvas) canvas = Ref<Canvas>(World::FindObjectOfType<Canvas>());
    if (!canvas) return;
    const Vec2 size = canvas->Size();
    _canvasWidth = std::abs(size.x);
    _canvasHeight = std::abs(size.y);
    // On a canvas of 1920 by 1080 with only fillWidth set, the width becomes 1920 and the height
    // keeps its value.
    if (fillHeight) FillCanvasHeight();
    if (fillWidth) FillCanvasWidth();
}

// The rectangle's anchors meet, so its size is its size delta.
void UIScaler::FillCanvasWidth() {
    if (_rectTransform) _rectTransform->sizeDelta.x = _canvasWidth;
}

void UIScaler::FillCanvasHeight() {
    if (_rectTransform) _rectTransform->sizeDelta.y = _canvasHeight;
}

void UICamera::Describe(Type<UICamera>&) {}

Camera* UICamera::GetUICamera() const {
    return Get<Camera>();
}

void UICameraElement::Describe(Type<UICameraElement>& type) {
    type.Field("sortingOrder", &UICameraElement::_sortingOrder);
}

void UICameraElement::OnStart() {
    // Canvases draw after every camera, by their order: taking the order is what joining the camera means here.
    if (auto* own = Get<Canvas>()) {
        own->overrideSorting = true;
        own->sortOrder = _sortingOrder;
    }
    // Applies even when the object has no canvas of its own.
    Owner().SetLocalScale({1, 1, 1});
}

void MenuBackground::Describe(Type<MenuBackground>&) {}

}  // namespace kelto
