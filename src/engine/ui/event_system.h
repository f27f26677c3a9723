#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace kelto {

class Input;
class SceneObject;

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
/// several buttons at once.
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
};

}  // namespace kelto
