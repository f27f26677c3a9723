#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/control_state.h"
#include "engine/input/gamepad_controls.h"

namespace kelto {

/// A finger on the screen, or the mouse while its left button is down.
struct Pointer {
    static constexpr int Mouse = -1;

    int id = 0;          // the mouse, or from 0 up for fingers in the order they touch, reused once lifted
    Vec2 position;       // window pixels from the bottom left
    Vec2 delta;          // moved this frame
    Vec2 start;          // where it went down
    bool down = false;   // touched this frame
    bool up = false;     // lifted this frame; its last frame in the list
    bool moved = false;  // this frame
};

/// Something to happen to the input at a given time, for runs that replay exactly.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,
        Text,
        PadPlugged,
        PadUnplugged,
        PadButtonDown,
        PadButtonUp,
        PadAxis,
        Wheel
    };

    Kind kind = Kind::KeyDown;
    std::string key;  // for keys; for text, what was typed (UTF-8); for pads, the button's or axis's name ("a", "leftx")
    int finger = 0;   // for pointers: the same number for the same finger; for pads, the same for the same pad
    Vec2 position;    // for pointers, in window pixels from the bottom left; for a pad's axis, x is its travel; for the
                      // wheel, its notches (x to the right, y away from the player) with the mouse where it is
};

/// What the player does with keys, pointers and gamepads, frame by frame. The engine's loop begins each frame, then
/// feeds it the frame's events; a frame's presses and releases are seen for exactly that frame.
class Input {
public:
    static constexpr int MaxGamepads = 4;
    /// Stick travel below this counts as none.
    static constexpr float StickDeadZone = 0.2f;

    /// Advances the clock by the real seconds of the frame, forgets the last frame's edges and lifted pointers,
    /// then applies the injected events that are due.
    void BeginFrame(float seconds);
    uint64_t Frame() const { return _frame; }
    /// Real seconds since the first frame, and in the last frame.
    double Clock() const { return _clock; }
    float DeltaTime() const { return _deltaTime; }

    // Feeding, by the platform or the driver

    void PressKey(std::string_view name);
    /// What the keyboard typed, as characters (UTF-8): for text fields, apart from the keys.
    void TypeText(std::string_view utf8) { _typed += utf8; }
    void ReleaseKey(std::string_view name);
    /// Lets go of every key, pointer and pad button and centres the sticks, as when the window loses the focus: what
    /// is let go meanwhile never reaches an unfocused window.
    void ReleaseAll();
    /// `source` tells fingers apart: any number, the same for the same finger, or Pointer::Mouse.
    void PointerDown(int64_t source, Vec2 position);
    void PointerMove(int64_t source, Vec2 position);
    void PointerUp(int64_t source, Vec2 position);
    void SetMousePosition(Vec2 position) { _mouse = position; }
    /// The device's acceleration in g along its x, y and z axes; zero where it has no sensor.
    void SetAcceleration(Vec3 acceleration) { _acceleration = acceleration; }
    /// The mouse wheel turned by so many notches (y positive away from the player, x to the right).
    void ScrollWheel(Vec2 notches) { _wheel += notches; }
    /// A pad takes the lowest free player index; none when all are taken. `device` is the platform's id for it.
    std::optional<int> GamepadConnected(int64_t device);
    /// Its buttons are released and its sticks centred this frame, and its index is free again.
    void GamepadDisconnected(int64_t device);
    void SetGamepadButton(int64_t device, GamepadButton button, bool down);
    /// Raw travel: -1 to 1 for sticks, 0 to 1 for triggers.
    void SetGamepadAxis(int64_t device, GamepadAxis axis, float value);

    /// Queues an event for the first frame that begins at or after `clock` seconds; events at one time keep
    /// their order.
    void Inject(double clock, InputEvent event);

    // Reading

    /// The characters typed this frame.
    const std::string& TypedText() const { return _typed; }
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    /// No key nor pad button is held or went down this frame, and no connected pad's stick is off its centre: what
    /// looks at keys and pads every frame can stop here.
    bool NothingHeld() const;
    /// A key's state, or none for a key never touched.
    const ControlState* Key(std::string_view name) const;

    const std::vector<Pointer>& Pointers() const { return _pointers; }
    const Pointer* FindPointer(int id) const;
    /// Where the mouse is, pressed or not.
    Vec2 MousePosition() const { return _mouse; }
    /// The wheel's notches this frame: y positive when turned away from the player.
    Vec2 WheelDelta() const { return _wheel; }
    Vec3 Acceleration() const { return _acceleration; }

    bool IsGamepadConnected(int index) const;
    const ControlState* GamepadButtonState(int index, GamepadButton button) const;
    bool GetGamepadButton(int index, GamepadButton button) const;
    bool GetGamepadButtonDown(int index, GamepadButton button) const;
    bool GetGamepadButtonUp(int index, GamepadButton button) const;
    /// After the dead zone, rescaled to reach 1 at full travel; 0 for a pad not connected.
    float GetGamepadAxis(int index, GamepadAxis axis) const;

    /// Escape, the phone's back button, or a pad's B or Back went down this frame.
    bool BackPressed() const;

private:
    struct Gamepad {
        std::optional<int64_t> device;
        std::array<ControlState, static_cast<size_t>(GamepadButton::Count)> buttons;
        std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
    };

    Gamepad* FindGamepad(int64_t device);
    Pointer* FindSource(int64_t source);
    void Apply(const InputEvent& event);

    uint64_t _frame = 0;
    // Counts what may change whether anything is held: a frame, a key, a pad. `NothingHeld` is looked at again only
    // after one, as every axis asks it every frame.
    uint64_t _changes = 0;
    mutable uint64_t _nothingHeldAt = ~uint64_t{0};
    mutable bool _nothingHeld = false;
    std::string _typed;
    double _clock = 0;
    float _deltaTime = 0;
    std::map<std::string, ControlState, std::less<>> _keys;
    std::vector<Pointer> _pointers;
    std::map<int64_t, int> _pointerIds;  // source to pointer id, while down
    Vec2 _mouse;
    Vec2 _wheel;
    Vec3 _acceleration;
    std::array<Gamepad, MaxGamepads> _gamepads;
    std::multimap<double, InputEvent> _injected;
};

}  // namespace kelto
