#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_handlers.h"

namespace kelto {

template <class T>
class Type;

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

/// Moves a content rectangle about inside a viewport by dragging, with inertia and an elastic edge.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// The wheel moves the content by `scrollSensitivity` a notch, never past its ends; a list that scrolls only
    /// sideways takes the wheel's turn as sideways.
    void OnScroll(const PointerEvent& event) override;

    /// Moves the content the least that brings a rectangle of it (canvas space) inside the view, with a small
    /// margin; for the keyboard's focus.
    void Reveal(const Rect& worldRect);
    /// Where the viewport is over the content, each axis 0 (left, bottom) to 1 (right, top).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool Dragging() const { return _dragging; }

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when none
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the content takes to spring back inside
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed a coasting content keeps after a second
    float scrollSensitivity = 24;     // units a notch of the wheel
    Event<Vec2> onValueChanged;       // the normalized position, when it moved

protected:
    void OnLateFrame() override;

private:
    struct Bounds;
    Bounds MeasureBounds() const;
    Vec2 OutOfBounds(Vec2 shift) const;
    RectTransform* View() const;
    void MoveContent(Vec2 anchoredPosition);

    bool _dragging = false;
    Vec2 _pointerStart;
    Vec2 _contentStart;
    Vec2 _velocity;  // units a second
    Vec2 _lastPosition;
    Vec2 _lastNormalized{-1, -1};
};

}  // namespace kelto
