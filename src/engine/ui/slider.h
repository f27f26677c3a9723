#pragma once
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace kelto {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between two ends, set by pressing or dragging along the slider's rectangle.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    using DescribedBase = Selectable;
    static void Describe(Type<Slider>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    float Value() const { return value; }
    /// Clamped to the ends, and rounded for whole numbers; raises onValueChanged when it changes.
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;

    float minValue = 0, maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // placed at the value
    Event<float> onValueChanged;

protected:
    void OnLateFrame() override;

private:
    void SetFromPointer(const PointerEvent& event);
};

}  // namespace kelto
