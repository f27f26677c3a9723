#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace kelto {

template <class T>
class Type;
class ScrollRect;

/// Takes drags and scrolls another scroll rectangle by the finger's travel across the screen: a finger moving
/// left shows later content.
class ScrollRectDrag : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Type<ScrollRectDrag>& type);

    void SetRect(ScrollRect* rect) { RectToScroll = rect; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<ScrollRect> RectToScroll;
    float Sensitivity = 1;  // normalized positions for a drag across the whole screen

private:
    Vec2 _pressPosition;  // canvas units
    Vec2 _startNormalized;
    Vec2 _screen;                                 // canvas units
    bool _horizontal = false, _vertical = false;  // the rectangle's own scrolling, given back at the end
    bool _dragging = false;
};

}  // namespace kelto
