/*
 * Keeps the state of keys, pointers and gamepads and answers questions about it for the current
 * frame. BeginFrame moves to a new frame number, drops what lasted one frame and plays the
 * injected events that are due; the platform's events then go through the same feeding methods.
 * Presses and releases are stamped with the frame number, so they stop counting as new once it
 * advances. Changes to keys and pads also raise a change counter, which lets NothingHeld reuse its
 * last answer.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/key_names.h"

namespace kelto {
namespace {

/// Injected fingers are kept apart from the platform's, whose ids are small or pointer-like.
constexpr int64_t InjectedFingers = int64_t{1} << 62;

size_t Index(GamepadButton button) {
    return static_cast<size_t>(button);
}
size_t Index(GamepadAxis axis) {
    return static_cast<size_t>(axis);
}

}  // namespace

void Input::BeginFrame(float seconds) {
    // The number must advance before injected events are applied, or their presses would be
    // stamped with the frame that has just ended.
    ++_frame;
    ++_changes;
    _clock += seconds;
    _deltaTime = seconds;
    _typed.clear();
    _wheel = {};
    // A lifted pointer stays listed through the frame of its lift so that readers can see `up`;
    // here it goes, and its id becomes free for another finger.
    std::erase_if(_pointers, [](const Pointer& p) { return p.up; });
    for (Pointer& pointer : _pointers) {
        pointer.down = pointer.moved = false;
        pointer.delta = {};
    }
    // The multimap is sorted by time and keeps insertion order among equal times, so events replay
    // in order. After a long frame, several may be applied at once.
    while (!_injected.empty() && _injected.begin()->first <= _clock) {
        // The event is moved out before its entry is erased, because Apply needs it afterwards.
        const InputEvent event = std::move(_injected.begin()->second);
        _injected.erase(_injected.begin());
        Apply(event);
    }
}

void Input::Inject(double clock, InputEvent event) {
    _injected.emplace(clock, std::move(event));
}

void Input::Apply(const InputEvent& event) {
    // Finger 0 becomes source 2^62, finger 1 the next number up. Pads use the same shifted number
    // as their device id, so plugging, buttons and axes of one injected pad must carry the same
    // `finger`.
    const int64_t source = InjectedFingers + event.finger;
    switch (event.kind) {
        case InputEvent::Kind::KeyDown: PressKey(event.key); break;
        case InputEvent::Kind::KeyUp: ReleaseKey(event.key); break;
        case InputEvent::Kind::PointerDown: PointerDown(source, event.position); break;
        case InputEvent::Kind::PointerMove: PointerMove(source, event.position); break;
        case InputEvent::Kind::PointerUp: PointerUp(source, event.position); break;
        case InputEvent::Kind::Text: TypeText(event.key); break;
        case InputEvent::Kind::PadPlugged: GamepadConnected(source); break;
        case InputEvent::Kind::PadUnplugged: GamepadDisconnected(source); break;
        case InputEvent::Kind::PadButtonDown:
        case InputEvent::Kind::PadButtonUp:
            // A name that matches no button is skipped without a word, and so is an unknown axis
            // below.
            if (auto button = GamepadButtonNamed(event.key))
                SetGamepadButton(source, *button, event.kind == InputEvent::Kind::PadButtonDown);
            break;
        case InputEvent::Kind::PadAxis:
            if (auto axis = GamepadAxisNamed(event.key)) SetGamepadAxis(source, *axis, event.position.x);
            break;
        case InputEvent::Kind::Wheel: ScrollWheel(event.position); break;
    }
}

// Keys

void Input::PressKey(std::string_view name) {
    const std::string key = NormalizedKeyName(name);
    // The first press creates the entry, and it is kept after the release; Key returns null until
    // then.
    _keys[key].Set(true, _frame);
    ++_changes;
}

void Input::ReleaseKey(std::string_view name) {
    // Releasing a key that was never pressed adds no entry.
    if (auto found = _keys.find(NormalizedKeyName(name)); found != _keys.end()) found->second.Set(false, _frame);
    ++_changes;
}

void Input::ReleaseAll() {
    ++_changes;
    for (auto& [name, key] : _keys) key.Set(false, _frame);
    // PointerUp erases from _pointerIds, which would invalidate the iterator of a loop running
    // over that map, so the sources are copied first.
    std::vector<int64_t> sources;
    for (const auto& [source, id] : _pointerIds) sources.push_back(source);
    for (int64_t source : sources) {
        // Each pointer is lifted where it already is, so letting go adds no movement.
        if (const Pointer* pointer = FindSource(source)) PointerUp(source, pointer->position);
    }
    for (Gamepad& pad : _gamepads) {
        for (ControlState& button : pad.buttons) button.Set(false, _frame);
        pad.axes.fill(0);
    }
}

const ControlState* Input::Key(std::string_view name) const {
    // Game code asks by lower-case name many times a frame: only another name is lowered first.
    const bool lower = std::none_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    // The map compares with std::less<>, so a lower-case name is looked up as a string_view
    // without building a string.
    const auto found = lower ? _keys.find(name) : _keys.find(NormalizedKeyName(name));
    return found == _keys.end() ? nullptr : &found->second;
}

bool Input::GetKey(std::string_view name) const {
    const ControlState* key = Key(name);
    return key && key->Held();
}

bool Input::GetKeyDown(std::string_view name) const {
    const ControlState* key = Key(name);
    return key && key->Pressed(_frame);
}

bool Input::GetKeyUp(std::string_view name) const {
    const ControlState* key = Key(name);
    return key && key->Released(_frame);
}

bool Input::NothingHeld() const {
    // The answer holds as long as the counter has not moved. _nothingHeldAt starts at the largest
    // value, so the first call does the work. Any new method that changes keys or pads must raise
    // _changes, or this returns a stale answer.
    if (_nothingHeldAt == _changes) return _nothingHeld;
    _nothingHeldAt = _changes;
    // Stored before the search, so that each early return below leaves the right answer in the
    // cache.
    _nothingHeld = false;
    for (const auto& [name, key] : _keys)
        if (key.Held() || key.Pressed(_frame)) return false;
    for (const Gamepad& pad : _gamepads) {
        // Buttons are checked even without a device: one pressed just before its pad was pulled
        // out still counts as pressed this frame.
        for (const ControlState& button : pad.buttons)
            if (button.Held() || button.Pressed(_frame)) return false;
        // Raw travel is compared here, before the dead zone, so a stick resting at 0.05 already
        // makes the answer false.
        if (pad.device)
            for (float axis : pad.axes)
                if (axis != 0) return false;
    }
    _nothingHeld = true;
    return true;
}

// Pointers

Pointer* Input::FindSource(int64_t source) {
    const auto found = _pointerIds.find(source);
    if (found == _pointerIds.end()) return nullptr;
    for (Pointer& pointer : _pointers) {
        // The returned address points into _pointers and is good only until the list is changed.
        if (pointer.id == found->second && !pointer.up) return &pointer;
    }
    return nullptr;
}

const Pointer* Input::FindPointer(int id) const {
    for (const Pointer& pointer : _pointers) {
        if (pointer.id == id) return &pointer;
    }
    return nullptr;
}

void Input::PointerDown(int64_t source, Vec2 position) {
    // A second press without a lift ends the first touch before a new one begins, so one source
    // never has two live pointers.
    if (FindSource(source)) PointerUp(source, position);
    int id = Pointer::Mouse;
    if (source != Pointer::Mouse) {
        // The lowest number no finger holds, counting those lifted this frame, which are still listed.
        id = 0;
        while (FindPointer(id)) ++id;
    } else {
        _mouse = position;
        // The mouse has one fixed id, so an entry lifted earlier in this frame must go before the
        // new one is added; otherwise FindPointer would find the old one.
        std::erase_if(_pointers, [](const Pointer& p) { return p.id == Pointer::Mouse; });
    }
    _pointerIds[source] = id;
    _pointers.push_back({id, position, {}, position, true, false, false});
}

void Input::PointerMove(int64_t source, Vec2 position) {
    // The mouse position is followed with no button held too, when there is no pointer to move.
    if (source == Pointer::Mouse) _mouse = position;
    Pointer* pointer = FindSource(source);
    if (!pointer || pointer->position == position) return;
    // Several moves in one frame add up: from x 10 to 13 and then to 15 gives a delta of 5.
    pointer->delta += position - pointer->position;
    pointer->position = position;
    pointer->moved = true;
}

void Input::PointerUp(int64_t source, Vec2 position) {
    // The last stretch counts as movement, so `delta` and `position` include the place of the
    // lift.
    PointerMove(source, position);
    Pointer* pointer = FindSource(source);
    if (!pointer) return;
    pointer->up = true;
    // The source is forgotten at once, so the same finger may touch again this frame as a new
    // pointer.
    _pointerIds.erase(source);
}

// Gamepads

Input::Gamepad* Input::FindGamepad(int64_t device) {
    for (Gamepad& pad : _gamepads) {
        if (pad.device == device) return &pad;
    }
    return nullptr;
}

std::optional<int> Input::GamepadConnected(int64_t device) {
    ++_changes;
    // A device already known keeps its index; searching for a free one first could give it two.
    for (int index = 0; index < MaxGamepads; ++index) {
        if (_gamepads[index].device == device) return index;
    }
    for (int index = 0; index < MaxGamepads; ++index) {
        if (!_gamepads[index].device) {
            _gamepads[index].device = device;
            return index;
        }
    }
    return std::nullopt;
}

void Input::GamepadDisconnected(int64_t device) {
    ++_changes;
    Gamepad* pad = FindGamepad(device);
    if (!pad) return;
    // Buttons are released before the index is freed, so the release is seen this frame and the
    // next pad starts with nothing held.
    for (ControlState& button : pad->buttons) button.Set(false, _frame);
    pad->axes.fill(0);
    pad->device.reset();
}

void Input::SetGamepadButton(int64_t device, GamepadButton button, bool down) {
    ++_changes;
    // Count is one past the end of the array and must not be used as an index.
    if (Gamepad* pad = FindGamepad(device); pad && button != GamepadButton::Count) {
        pad->buttons[Index(button)].Set(down, _frame);
    }
}

void Input::SetGamepadAxis(int64_t device, GamepadAxis axis, float value) {
    ++_changes;
    if (Gamepad* pad = FindGamepad(device); pad && axis != GamepadAxis::Count) {
        pad->axes[Index(axis)] = Clamp(value, -1.f, 1.f);
    }
}

bool Input::IsGamepadConnected(int index) const {
    return index >= 0 && index < MaxGamepads && _gamepads[index].device.has_value();
}

const ControlState* Input::GamepadButtonState(int index, GamepadButton button) const {
    if (index < 0 || index >= MaxGamepads || button == GamepadButton::Count) return nullptr;
    // No check for a connected pad: after unplugging, the release must still be readable.
    return &_gamepads[index].buttons[Index(button)];
}

bool Input::GetGamepadButton(int index, GamepadButton button) const {
    const ControlState* state = GamepadButtonState(index, button);
    return state && state->Held();
}

bool Input::GetGamepadButtonDown(int index, GamepadButton button) const {
    const ControlState* state = GamepadButtonState(index, button);
    return state && state->Pressed(_frame);
}

bool Input::GetGamepadButtonUp(int index, GamepadButton button) const {
    const ControlState* state = GamepadButtonState(index, button);
    return state && state->Released(_frame);
}

float Input::GetGamepadAxis(int index, GamepadAxis axis) const {
    if (!IsGamepadConnected(index) || axis == GamepadAxis::Count) return 0;
    const float raw = _gamepads[index].axes[Index(axis)];
    // Rescaling avoids a jump at the edge of the dead zone: 0.2 gives 0, 0.6 gives (0.6 - 0.2) /
    // 0.8 = 0.5, and 1 gives 1. The sign is put back below, so -0.6 gives -0.5.
    const float travel = (std::abs(raw) - StickDeadZone) / (1 - StickDeadZone);
    return travel <= 0 ? 0.f : std::copysign(std::min(travel, 1.f), raw);
}

bool Input::BackPressed() const {
    if (GetKeyDown(keys::Escape) || GetKeyDown(keys::Back)) return true;
    // Every index is asked, so any player's pad can go back.
    for (int index = 0; index < MaxGamepads; ++index) {
        if (GetGamepadButtonDown(index, GamepadButton::B) || GetGamepadButtonDown(index, GamepadButton::Back)) {
            return true;
        }
    }
    return false;
}

}  // namespace kelto
