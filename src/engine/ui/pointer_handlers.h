#pragma once
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace kelto {

class SceneObject;

/// A pointer as a handler sees it. Positions are in the units of the canvas that was hit.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;            // moved this frame
    Vec2 pressPosition;    // where it went down
    Ref<SceneObject> hit;  // the raycast target under it, if any
    Vec2 scrollDelta;      // for the wheel: its notches, y positive when turned away from the player
};

// A component takes a kind of pointer event by implementing its interface. Each event goes to the nearest object,
// from the one hit up through its parents, that has an enabled component taking it.

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~IPointerEnterHandler() = default;
};
class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};
class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};
class IPointerUpHandler {
public:
    /// Goes to what took the down, wherever the pointer is lifted.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};
class IPointerClickHandler {
public:
    /// Lifted over the same handler that it went down on, without a drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;

protected:
    ~IBeginDragHandler() = default;
};
class IDragHandler {
public:
    virtual void OnDrag(const PointerEvent& event) = 0;

protected:
    ~IDragHandler() = default;
};
class IEndDragHandler {
public:
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~IEndDragHandler() = default;
};

/// The mouse wheel turned over it: goes to the nearest handler up from what is under the mouse.
class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace kelto
