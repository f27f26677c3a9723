/*
 * Translates SDL events into calls on the game's Input. Handle sorts each event by type and passes
 * it to the mouse, finger, gamepad or window handler, which converts positions, names and ranges
 * to what Input expects. Positions depend on the last size given to SetWindowSize, so that must be
 * known before touches and clicks make sense. Opened controllers are held by SDL's instance id,
 * the same id Input knows them by, and are closed on removal or in the destructor.
 */
#include "engine/input/internal/sdl_input.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/key_names.h"

namespace kelto::internal {
namespace {

// SDL's axis values are signed 16-bit numbers. The lowest, -32768, comes out slightly below -1,
// and Input::SetGamepadAxis clamps it.
constexpr float StickRange = 32767;

// An explicit switch, so that the order of GamepadButton need not follow SDL's. A button with no
// counterpart gives nothing, and the caller drops the event.
std::optional<GamepadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

// Works as ButtonOf does, for sticks and triggers.
std::optional<GamepadAxis> AxisOf(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

}  // namespace

// The handles are owned here and must be closed while SDL is still running, so this object has to
// go before SDL is shut down.
SdlInput::~SdlInput() {
    for (auto& [id, controller] : _controllers) SDL_GameControllerClose(controller);
    if (_accelerometer) SDL_SensorClose(_accelerometer);
}

void SdlInput::OpenAccelerometer() {
    // Stops at the first accelerometer that opens. If opening one fails, the pointer stays null
    // and the search goes on; a second call does nothing once one is open.
    for (int i = 0; i < SDL_NumSensors() && !_accelerometer; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _accelerometer = SDL_SensorOpen(i);
}

void SdlInput::SetWindowSize(int width, int height) {
    // A size of zero or less becomes 1, the same as before any size is known.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

Vec2 SdlInput::FromWindow(float x, float y) const {
    // SDL counts y from the top, the game from the bottom: in a window 600 high, y 100 becomes
    // 500.
    return {x, static_cast<float>(_height) - y};
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // The system's auto-repeat is skipped, so holding a key makes one press. The name
            // comes from the scancode, the key's place, and not from the letter the layout gives
            // it.
            if (!event.key.repeat) _input.PressKey(NormalizedKeyName(SDL_GetScancodeName(event.key.keysym.scancode)));
            break;
        // The name must be built just as for the press, or the release would miss the key.
        case SDL_KEYUP: _input.ReleaseKey(NormalizedKeyName(SDL_GetScancodeName(event.key.keysym.scancode))); break;
        case SDL_TEXTINPUT: _input.TypeText(event.text.text); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // With flipped ("natural") scrolling SDL reports the opposite sign; multiplying by
                // -1 restores the direction the rest of the engine expects.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                _input.ScrollWheel(Vec2{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)} * flip);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: HandleGamepad(event); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_SENSORUPDATE:
            // In metres a second squared; the game reads it in g.
            if (_accelerometer && event.sensor.which == SDL_SensorGetInstanceID(_accelerometer))
                _input.SetAcceleration(Vec3{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]} *
                                       (1 / SDL_STANDARD_GRAVITY));
            break;
        default: break;
    }
}

void SdlInput::HandleWindow(const SDL_WindowEvent& event) {
    // Later positions are flipped and scaled with the new size; pointers already down keep the
    // positions they had.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(event.data1, event.data2);
    // Keys let go of while another window has the focus would otherwise stay down.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) _input.ReleaseAll();
}

void SdlInput::HandleMouse(const SDL_Event& event) {
    // Touches also arrive as mouse events; they are counted once, as fingers.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        const Vec2 at = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // Sent with no button held too, since Input also tracks where the mouse is.
        _input.PointerMove(Pointer::Mouse, at);
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    // Only the left button makes a pointer; the others are dropped here.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = FromWindow(static_cast<float>(button.x), static_cast<float>(button.y));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        _input.PointerDown(Pointer::Mouse, at);
    } else {
        _input.PointerUp(Pointer::Mouse, at);
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives touches as fractions of the window: x 0.25 in a width of 800 is pixel 200.
    const Vec2 at = FromWindow(event.x * static_cast<float>(_width), event.y * static_cast<float>(_height));
    const int64_t source = event.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        _input.PointerDown(source, at);
    } else if (event.type == SDL_FINGERMOTION) {
        _input.PointerMove(source, at);
    } else {
        // Handle passes three finger event types, so what is left here is SDL_FINGERUP.
        _input.PointerUp(source, at);
    }
}

void SdlInput::HandleGamepad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // For this event `which` is a device index, good for opening; the other controller
            // events carry the instance id. That is why the id is asked of the opened joystick
            // below.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (!controller) {
                Log::Warning(fmt::format("Cannot open a gamepad: {}", SDL_GetError()));
                return;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // SDL may announce a pad twice, and Input may have no free player index. In both cases
            // this opening is undone; SDL counts openings, so a pad opened earlier stays open. The
            // map is checked first, so a known pad is not offered to Input again.
            if (_controllers.count(id) || !_input.GamepadConnected(id)) {
                SDL_GameControllerClose(controller);
                return;
            }
            _controllers[id] = controller;
            Log::Info(fmt::format("Gamepad {} plugged in", SDL_GameControllerName(controller)));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here `which` is the instance id. A pad that was turned away when added is unknown to
            // both Input and the map, and nothing happens.
            _input.GamepadDisconnected(event.cdevice.which);
            if (auto found = _controllers.find(event.cdevice.which); found != _controllers.end()) {
                SDL_GameControllerClose(found->second);
                _controllers.erase(found);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = ButtonOf(event.cbutton.button)) {
                _input.SetGamepadButton(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto axis = AxisOf(event.caxis.axis)) {
                // A value of 16384 becomes about 0.5. Triggers start at 0 in SDL, so they stay
                // between 0 and 1. The dead zone is applied later, on reading.
                _input.SetGamepadAxis(event.caxis.which, *axis, static_cast<float>(event.caxis.value) / StickRange);
            }
            break;
        default: break;
    }
}

}  // namespace kelto::internal
