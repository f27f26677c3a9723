#pragma once
#include <cstdint>

namespace kelto {

/// A key or a button as the frames see it: held now, held when the frame began, and pressed or released during it.
/// Changes are stamped with the frame, so nothing needs clearing when a frame begins.
class ControlState {
public:
    void Set(bool held, uint64_t frame);

    bool Held() const { return _held; }
    bool HeldAtStart(uint64_t frame) const { return _frame == frame ? _heldAtStart : _held; }
    /// Went down during this frame, even if already up again.
    bool Pressed(uint64_t frame) const { return _frame == frame && _pressed; }
    bool Released(uint64_t frame) const { return _frame == frame && _released; }

private:
    bool _held = false;
    uint64_t _frame = 0;  // of the last change
    bool _heldAtStart = false, _pressed = false, _released = false;
};

}  // namespace kelto
