#pragma once
#include <optional>

#include "engine/base/math.h"

namespace kelto {

class Input;
class SceneObject;
class Selectable;

namespace focus {

/// Moves and presses the focus by this frame's keys and pads; a pointer that went down hides the frame.
void Process(const Input& input);
/// The focused control's frame, in canvas units, while it shows; for the drawing of its canvas.
struct Frame {
    SceneObject* object = nullptr;  // the focused control's object: the frame is drawn after its canvas pass
    Rect rect;
};
std::optional<Frame> ShownFrame();

}  // namespace focus
}  // namespace kelto
