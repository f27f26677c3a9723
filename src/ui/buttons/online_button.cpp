/*
 * The mask is stretched by its top edge alone, driven by `SpriteSwapped`, so the edge moves only
 * when an image has taken a sprite. A disabled look leaves it where it was.
 */
#include "ui/buttons/online_button.h"

#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(OnlineButton);

void OnlineButton::Describe(Type<OnlineButton>& type) {
    type.Field("mask", &OnlineButton::mask, Required).Field("highlightOffsetY", &OnlineButton::highlightOffsetY);
}

namespace {
/// How far the rectangle's top edge lies above its top anchor.
float TopEdge(const RectTransform& rect) {
    // With a position of 10, a height of 40 and a pivot of 0.5 the edge lies at 30.
    return rect.anchoredPosition.y + rect.sizeDelta.y * (1 - rect.pivot.y);
}
}  // namespace

void OnlineButton::OnCreate() {
    MultiImageButton::OnCreate();
    if (const RectTransform* edge = mask.Get()) defaultOffsetY = TopEdge(*edge);
}

// The bottom edge stays where it is.
void OnlineButton::SetTopEdge(float offset) {
    RectTransform* edge = mask.Get();
    if (!edge) return;
    const float bottom = edge->anchoredPosition.y - edge->sizeDelta.y * edge->pivot.y;
    edge->sizeDelta.y = offset - bottom;
    // The pivot must move with the height: a bottom of -10 and an offset of 50 give height 60 and
    // position 20.
    edge->anchoredPosition.y = bottom + edge->sizeDelta.y * edge->pivot.y;
}

void OnlineButton::SpriteSwapped(SelectionState state) {
    if (state == SelectionState::Normal)
        SetTopEdge(defaultOffsetY);
    else if (state == SelectionState::Highlighted || state == SelectionState::Pressed)
        SetTopEdge(highlightOffsetY);
}

}  // namespace kelto
