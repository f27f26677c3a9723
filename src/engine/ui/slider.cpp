/*
 * Maps a pointer's place along a rectangle to a value between two ends, and the value back to
 * anchors for a fill and a handle. Presses and drags both go through SetFromPointer to SetValue,
 * which alone limits, rounds and announces the value. The late frame then reads the value back as
 * a share from 0 to 1, so a value set by code moves the handle just as a drag does.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
KELTO_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
}

namespace {
bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // The ends may be given in either order: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    // The clamp covers a `value` written directly, past SetValue.
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float wanted, bool notify) {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    float next = Clamp(std::isfinite(wanted) ? wanted : low, low, high);
    if (wholeNumbers) next = std::round(next);
    // Compared after rounding, so a drag within one whole step raises nothing.
    if (next == value) return;
    value = next;
    if (notify) onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::SetFromPointer(const PointerEvent& event) {
    const auto* rect = Get<RectTransform>();
    if (!rect) return;
    const Rect box = rect->WorldRect();
    const bool vertical = Vertical(direction);
    const float length = vertical ? box.Height() : box.Width();
    if (length <= 0) return;
    float t = vertical ? (event.position.y - box.min.y) / length : (event.position.x - box.min.x) / length;
    t = Clamp01(t);
    // The share is measured from the left or bottom, so the other two directions flip it. A
    // pointer at x 150 on a box from 100 to 300 gives 0.25, or 0.75 for RightToLeft; with ends 0
    // and 10 that sets 7.5.
    if (Reversed(direction)) t = 1 - t;
    SetValue(LerpUnclamped(minValue, maxValue, t));
}

// The fill and the handle are anchored to the value, so layout keeps them there at any size.
void Slider::OnLateFrame() {
    Selectable::OnLateFrame();
    const float t = NormalizedValue();
    const bool vertical = Vertical(direction);
    const bool reversed = Reversed(direction);
    // Reversed, the fill grows from the far end: at a share of 0.25 it spans 0.75 to 1 and the
    // handle sits at 0.75.
    const float from = reversed ? 1 - t : 0, to = reversed ? 1 : t;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = vertical ? Vec2{0, from} : Vec2{from, 0};
        fill->anchorMax = vertical ? Vec2{1, to} : Vec2{to, 1};
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed ? 1 - t : t;
        handle->anchorMin = vertical ? Vec2{0, at} : Vec2{at, 0};
        handle->anchorMax = vertical ? Vec2{1, at} : Vec2{at, 1};
    }
}

}  // namespace kelto
