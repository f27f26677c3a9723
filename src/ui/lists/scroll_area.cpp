/*
 * Adds a drag flag to the scroll rectangle, set and cleared around its own drag handling, and
 * forwards clicks made while the flag is off.
 */
#include "ui/lists/scroll_area.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ScrollArea);

void ScrollArea::Describe(Type<ScrollArea>&) {}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    dragging = true;
}

void ScrollArea::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    dragging = false;
}

void ScrollArea::OnPointerClick(const PointerEvent&) {
    // Without a second child the click is dropped.
    if (dragging) return;
    SceneObject* second = Owner().Child(1);
    if (!second) return;
    for (const auto& component : second->Components()) component->Call("OnClickEvent");
}

}  // namespace kelto
