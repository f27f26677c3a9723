/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, inertia or request. Each way works
 * out a new anchored position for the content and applies it through MoveContent, which lays the
 * content out at once so that later measurements agree. OutOfBounds supplies the correction that
 * brings content back to the view's edges. OnLateFrame then springs or coasts when no drag is on,
 * measures the speed during one, and reports a changed position. The velocity is shared: a drag
 * builds it up, the late frame spends it, and the wheel or Reveal clears it when it moves the
 * content.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_ENUM(MovementType, Unrestricted, Elastic, Clamped);
KELTO_COMPONENT(ScrollRect);

namespace {

// Below this speed, in units a second, coasting content stops.
constexpr float RestingSpeed = 1;
// How quickly the measured drag speed follows the finger: a share a second.
constexpr float VelocityFollow = 10;

float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

/// Content pulled past its edge follows the finger less and less, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 200, a pull of 100 past the edge gives (1 - 1 / 1.275) * 200, about 43. The
    // result keeps the sign of the pull.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Sign(overStretch);
}

}  // namespace

struct ScrollRect::Bounds {
    Rect view;     // the viewport's rectangle in its own space
    Rect content;  // the content's, in the viewport's space, grown to the view's size where smaller
};

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

// Without a viewport the rectangle on this object serves; the result may still be null, which
// callers check.
RectTransform* ScrollRect::View() const {
    if (RectTransform* own = viewport.Get()) return own;
    return Get<RectTransform>();
}

ScrollRect::Bounds ScrollRect::MeasureBounds() const {
    Bounds bounds;
    RectTransform* view = View();
    RectTransform* moved = content.Get();
    if (!view || !moved) return bounds;
    bounds.view = view->GetRect();
    const Matrix toView = view->Owner().WorldToLocal();
    const auto corners = moved->WorldCorners();
    // Each corner is taken into the view's space and boxed there, so content that is scaled or
    // turned against the view still gets an upright rectangle.
    Vec2 low = toView.Point(corners[0]).XY(), high = low;
    for (const Vec3& corner : corners) {
        const Vec2 p = toView.Point(corner).XY();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // Content smaller than the view counts as the view's size about its pivot, so it rests where it was put.
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 300 high and content 100 high, 200 is missing. A pivot at the top (1) puts
        // all of it below the content, so a short list rests at the top.
        const float missing = Along(bounds.view.Size(), axis) - (Along(high, axis) - Along(low, axis));
        if (missing > 0) {
            Along(low, axis) -= missing * Along(moved->pivot, axis);
            Along(high, axis) += missing * (1 - Along(moved->pivot, axis));
        }
    }
    bounds.content = {low, high};
    return bounds;
}

// Returns what must be added to the content's position, after it has moved by `shift`, to close a
// gap at an edge; zero where there is none or the axis does not scroll. With a view from 0 to 300,
// content starting at 20 gives -20. MeasureBounds makes the content at least as large as the view,
// so both edges cannot show a gap at once.
Vec2 ScrollRect::OutOfBounds(Vec2 shift) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Bounds b = MeasureBounds();
    Vec2 offset;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float low = Along(b.content.min, axis) + Along(shift, axis);
        const float high = Along(b.content.max, axis) + Along(shift, axis);
        if (low > Along(b.view.min, axis))
            Along(offset, axis) = Along(b.view.min, axis) - low;
        else if (high < Along(b.view.max, axis))
            Along(offset, axis) = Along(b.view.max, axis) - high;
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 anchoredPosition) {
    RectTransform* moved = content.Get();
    if (!moved || moved->anchoredPosition == anchoredPosition) return;
    moved->anchoredPosition = anchoredPosition;
    // Placed at once, so that bounds measured later in the frame see it.
    SceneObject* parent = moved->Owner().Parent();
    if (const RectTransform* around = parent ? parent->Get<RectTransform>() : nullptr) moved->LayOut(around->GetRect());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content || !View()) return;
    _dragging = true;
    // Taking hold of the content stops its coasting.
    _velocity = {};
    // From where the finger went down, so that the content stays under it although a drag starts a little later.
    _pointerStart = View()->Owner().InverseTransformPoint(Vec3(event.pressPosition)).XY();
    _contentStart = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // Drag events count only after a begin that found both content and view.
    if (!_dragging || !content || !View()) return;
    const Vec2 pointer = View()->Owner().InverseTransformPoint(Vec3(event.position)).XY();
    Vec2 delta = pointer - _pointerStart;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec2 position = _contentStart + delta;
    // OutOfBounds measures from where the content is now, so the wanted position is passed as a
    // difference from that.
    const Vec2 offset = OutOfBounds(position - content->anchoredPosition);
    // This first puts the content exactly at the edge. Elastic movement then lets it out again by
    // the damped amount: pulled 100 past the edge of a 200 view, it ends about 43 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vec2 viewSize = MeasureBounds().view.Size();
        for (int axis = 0; axis < 2; ++axis)
            if (Along(offset, axis) != 0)
                Along(position, axis) -= RubberDelta(Along(offset, axis), Along(viewSize, axis));
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    // The velocity is kept, and OnLateFrame coasts on it.
    _dragging = false;
}

void ScrollRect::Reveal(const Rect& worldRect) {
    RectTransform* moved = content.Get();
    RectTransform* view = View();
    if (!moved || !view) return;
    constexpr float Margin = 4;
    const Matrix toView = view->Owner().WorldToLocal();
    const Vec2 a = toView.Point(Vec3(worldRect.min)).XY(), b = toView.Point(Vec3(worldRect.max)).XY();
    const Rect target{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    const Rect shown = view->GetRect();
    Vec2 shift;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float low = Along(target.min, axis) - Margin, high = Along(target.max, axis) + Margin;
        // A target that fills the view with its margins, or starts before it, is aligned by its
        // low edge, the left or the bottom. Otherwise only the overhang is made up: in a view from
        // 0 to 300, a target ending at 350 shifts the content by -54.
        if (high - low >= Along(shown.Size(), axis) || low < Along(shown.min, axis))
            Along(shift, axis) = Along(shown.min, axis) - low;
        else if (high > Along(shown.max, axis))
            Along(shift, axis) = Along(shown.max, axis) - high;
    }
    if (shift.x == 0 && shift.y == 0) return;
    _velocity = {};
    Vec2 position = moved->anchoredPosition + shift;
    // Keeps a target close to an end from pulling the content past that end.
    if (movementType != MovementType::Unrestricted) position += OutOfBounds(shift);
    MoveContent(position);
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    RectTransform* moved = content.Get();
    if (!moved || !View() || _dragging) return;
    Vec2 notches = event.scrollDelta;
    // A wheel turned away shows what is above, or to the left of a list that only scrolls sideways.
    if (horizontal && !vertical && notches.x == 0) notches = {-notches.y, 0};
    Vec2 shift{-notches.x * scrollSensitivity, -notches.y * scrollSensitivity};
    if (!horizontal) shift.x = 0;
    if (!vertical) shift.y = 0;
    if (shift.x == 0 && shift.y == 0) return;
    // Otherwise leftover coasting would carry on from the wheel's new position.
    _velocity = {};
    Vec2 position = moved->anchoredPosition + shift;
    // The wheel stops at the ends rather than pulling past them.
    if (movementType != MovementType::Unrestricted) {
        // Only what the wheel adds to the overshoot is taken back. From inside, a shift ending 15
        // past the edge stops at the edge. Content already 10 out that would go to 25 out stays at
        // 10, for the spring to bring in. A shift that leads back inside is not corrected.
        const Vec2 before = OutOfBounds({});
        const Vec2 after = OutOfBounds(shift);
        for (int axis = 0; axis < 2; ++axis)
            if (Along(after, axis) != 0 && std::abs(Along(after, axis)) > std::abs(Along(before, axis)) - 1e-4f)
                Along(position, axis) += Along(after, axis) - Along(before, axis);
    }
    MoveContent(position);
}

void ScrollRect::OnLateFrame() {
    RectTransform* moved = content.Get();
    if (!moved) return;
    // Bounds measured before the first layout of the view or the content are not the screen's: a list shown for
    // the first time would spring, and then coast, on them.
    if (const RectTransform* view = View(); !view || !view->LaidOut() || !moved->LaidOut()) {
        _velocity = {};
        // Kept in step, so that the first speed measured after the layout does not include a jump
        // from an old position.
        _lastPosition = moved->anchoredPosition;
        return;
    }
    const float dt = Time::UnscaledDelta();
    if (!_dragging && dt > 0) {
        const Vec2 offset = OutOfBounds({});
        Vec2 position = moved->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // A reference, so the changes below stay in _velocity for the next frame.
            float& speed = Along(_velocity, axis);
            if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
                // Springs back inside in about `elasticity` seconds.
                float& at = Along(position, axis);
                // The goal is the edge itself, the current position plus its correction. The speed
                // goes in as well, so coasting content that crosses the edge runs on into the
                // spring.
                at = SmoothDamp(at, at + Along(offset, axis), speed, elasticity, dt);
                if (std::abs(speed) < RestingSpeed) speed = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, raised to the frame's
                // length so that the frame rate does not matter: at 0.1, a speed of 1000 falls to
                // 100 in a second.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < RestingSpeed) speed = 0;
                Along(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // Clamped content may have coasted past an edge in the loop, and is put back before it is
        // moved.
        if (movementType == MovementType::Clamped) position += OutOfBounds(position - moved->anchoredPosition);
        MoveContent(position);
    }
    if (_dragging && inertia && dt > 0) {
        const Vec2 measured = (moved->anchoredPosition - _lastPosition) / dt;
        // A frame of 0.02 s takes over 0.2 of the measured speed. The cap at 1 keeps a long frame
        // from overshooting it. A finger held still lets the speed die away, so letting go then
        // does not fling the content.
        _velocity = LerpUnclamped(_velocity, measured, std::min(dt * VelocityFollow, 1.f));
    }
    _lastPosition = moved->anchoredPosition;
    const Vec2 now = NormalizedPosition();
    // Compares with the value last reported, so a move is noticed whatever caused it, and a
    // content at rest raises nothing.
    if (now != _lastNormalized) {
        _lastNormalized = now;
        onValueChanged.Raise(now);
    }
}

// 0 shows the content's left or bottom end and 1 its right or top end: with a view of 300 and
// content of 1000 the room is 700, and 350 hidden before the view gives 0.5. Content pulled past
// an end gives values outside 0 to 1. Without room the division is skipped and the answer is 0 or
// 1.
Vec2 ScrollRect::NormalizedPosition() const {
    const Bounds b = MeasureBounds();
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = Along(b.content.Size(), axis) - Along(b.view.Size(), axis);
        const float shown = Along(b.view.min, axis) - Along(b.content.min, axis);
        Along(result, axis) = room > 0 ? shown / room : (shown > 0 ? 1.f : 0.f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 wanted) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    const Bounds b = MeasureBounds();
    Vec2 position = moved->anchoredPosition;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = Along(b.content.Size(), axis) - Along(b.view.Size(), axis);
        // An axis that does not scroll or has no room keeps its position.
        if (!axes[axis] || room <= 0) continue;
        const float shown = Along(b.view.min, axis) - Along(b.content.min, axis);
        // A larger value shows more of the far end, so the content moves the other way: with a
        // room of 700 and 350 already hidden, asking for 1 moves it by -350.
        Along(position, axis) -= Clamp01(Along(wanted, axis)) * room - shown;
    }
    MoveContent(position);
}

}  // namespace kelto
