#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace kelto {

class Input;
class SceneObject;
class Selectable;

/// A button or a text on screen, as the driver reports it.
struct ShownElement {
    enum class Kind { Button, Text };
    Kind kind = Kind::Button;
    std::string path;
    std::string text;  // a text's own, or the first text inside a button
    Rect screenRect;   // window pixels from the bottom left
    bool interactable = true;
    bool overflows = false;  // a text that did not fit its rectangle, even shrunk, when it was last drawn
};

/// Sends the pointers of each frame to the canvases: hit tests them topmost first and raises pointer and drag
/// events on the nearest handler up the tree. Every pointer is followed on its own, so two players can hold
/// several buttons at once. The mouse wheel goes to the nearest scroll handler under the mouse.
///
/// The keyboard and pads move a focus between the controls that show: the arrow keys, a pad's d-pad or left stick
/// to the nearest control that way, Tab and Shift+Tab through them in reading order; Enter or a pad's A presses
/// the focused control as a tap would. A control shows only where nothing covers its centre and it can be
/// pressed, so the focus stays on the topmost dialog. The focus frame is drawn around the focused control from the
/// first such key on, until a pointer goes down.
class EventSystem {
public:
    /// A pointer must travel this far, in window pixels, before it drags rather than taps.
    static constexpr float DragThreshold = 10;

    /// Takes this frame's pointers; the UI's frame step calls it with the application's input.
    static void Process(const Input& input);
    /// Reads pointers from this input instead of the application's, or again from the application's when none.
    static void UseInput(const Input* input);
    /// The input that the frame's step reads: the one given, or the application's, or none.
    static const Input* CurrentInput();

    /// The topmost raycast target at a point in window pixels, or none.
    static SceneObject* HitTest(Vec2 pixels);
    /// The button or text showing at a point, or none.
    static std::optional<ShownElement> ElementAt(Vec2 pixels);
    /// Every button and text that shows, in drawing order.
    static std::vector<ShownElement> Showing();

    /// The control that the keyboard and pads act on, or none.
    static Selectable* Focused();
    /// Focuses a control and shows the frame; none clears the focus.
    static void Focus(Selectable* control);
    /// Whether the focus frame is showing, and on this control.
    static bool FocusShown();
    static bool FocusShownOn(const Selectable& control);
    /// The controls that the focus can go to now, in reading order: top to bottom, then left to right.
    static std::vector<Selectable*> Focusable();
    /// How the frame around the focused control looks: a sliced sprite (a plain ring when none), its colour, and
    /// how far it stands out around the control, in canvas units.
    struct FocusStyle {
        std::string sprite;
        Color color{1, 0.82f, 0.2f, 1};
        float margin = 3;
    };
    static void SetFocusStyle(FocusStyle style);
    static const FocusStyle& GetFocusStyle();
};

}  // namespace kelto
