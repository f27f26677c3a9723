/*
 * Turns a drag on this object into a normalized scroll position of another rectangle. The start of
 * the drag records the press point, scroll position, screen size and axis switches; each move
 * computes from those, and the end restores the switches.
 */
#include "ui/lists/scroll_rect_drag.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"

namespace kelto {

KELTO_COMPONENT(ScrollRectDrag);

void ScrollRectDrag::Describe(Type<ScrollRectDrag>& type) {
    type.Field("RectToScroll", &ScrollRectDrag::RectToScroll).Field("Sensitivity", &ScrollRectDrag::Sensitivity);
}

void ScrollRectDrag::OnBeginDrag(const PointerEvent& event) {
    ScrollRect* rect = RectToScroll.Get();
    if (!rect) return;
    _pressPosition = event.pressPosition;
    _startNormalized = rect->NormalizedPosition();
    const Canvas* canvas = Owner().GetInParent<Canvas>();
    // Without a canvas above, the divisor is 1, so travel counts undivided.
    _screen = canvas ? canvas->RootCanvas().Size() : Vec2{1, 1};
    _horizontal = rect->horizontal;
    _vertical = rect->vertical;
    // The rectangle's own dragging would fight this one.
    rect->horizontal = rect->vertical = false;
    _dragging = true;
}

void ScrollRectDrag::OnDrag(const PointerEvent& event) {
    ScrollRect* rect = RectToScroll.Get();
    if (!rect || !_dragging || _screen.x <= 0 || _screen.y <= 0) return;
    const Vec2 travel = _pressPosition - event.position;
    // Moved along the axes that the rectangle scrolls by itself, whose switches are off only against its own drag.
    rect->horizontal = _horizontal;
    rect->vertical = _vertical;
    // Measured from the start of the drag, so moves do not add up errors. A finger going from x
    // 600 to 300 on a width of 1200 adds 0.25 at sensitivity 1.
    rect->SetNormalizedPosition({travel.x / _screen.x * Sensitivity + _startNormalized.x,
                                 travel.y / _screen.y * Sensitivity + _startNormalized.y});
    rect->horizontal = rect->vertical = false;
}

void ScrollRectDrag::OnEndDrag(const PointerEvent&) {
    ScrollRect* rect = RectToScroll.Get();
    if (!rect || !_dragging) return;
    rect->horizontal = _horizontal;
    rect->vertical = _vertical;
    _dragging = false;
}

}  // namespace kelto
