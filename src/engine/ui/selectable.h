#pragma once
#include <set>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace kelto {

template <class T>
class Type;

class Graphic;
class RectTransform;

/// The tints of a control's states.
struct ColorBlock {
    static void Describe(Type<ColorBlock>& type);
    Color normal = colors::White;
    Color highlighted = Color{0.96f, 0.96f, 0.96f, 1};
    Color pressed = Color{0.78f, 0.78f, 0.78f, 1};
    Color disabled = Color{0.6f, 0.6f, 0.6f, 1};
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// A control that a pointer presses: it tints its graphic by state and sinks its face while held. The keyboard and
/// pads reach it too, through the event system's focus: a focused control shows highlighted.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Interactable itself and under no canvas group that locks it.
    bool IsInteractable() const;
    SelectionState State() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Frames that are not drawn leave the looks as they were; this shows every live control's state again, before
    /// the canvases are next laid out.
    static void CatchUpLooks();

    bool interactable = true;
    bool navigable = true;  // the keyboard's and pads' focus may come to it; off for controls of play itself
    Ref<Graphic> targetGraphic;  // tinted by state; the graphic on this object when none
    ColorBlock colors;
    Ref<RectTransform> face;    // moved by `pressedOffset` while held; the target graphic's when none
    Vec2 pressedOffset{0, -2};  // units: the face sinks onto its lip

protected:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// Tints the target and sinks the face as the state asks.
    void ShowState();
    Graphic* Target() const;
    RectTransform* Face() const;
    std::set<int> _pressing;  // pointers that went down here and are still held
    std::set<int> _over;
};

}  // namespace kelto
