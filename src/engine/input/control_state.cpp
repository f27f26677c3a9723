/*
 * The first change in a new frame saves the held state and clears both edges; later ones add to
 * them, so a quick tap records both.
 */
#include "engine/input/control_state.h"

namespace kelto {

void ControlState::Set(bool held, uint64_t frame) {
    if (_frame != frame) {
        _frame = frame;
        _heldAtStart = _held;
        _pressed = _released = false;
    }
    if (held && !_held) _pressed = true;
    if (!held && _held) _released = true;
    _held = held;
}

}  // namespace kelto
