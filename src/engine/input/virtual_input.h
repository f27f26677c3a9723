#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/input/control_state.h"
#include "engine/input/input_bindings.h"

namespace kelto {

class Input;

/// Named axes and buttons, read by name. They are bound to keys and pads in a data file, and code may drive
/// them too: on-screen controls set an axis or hold a button as if a key did. An axis sums what drives it,
/// within -1 and 1; a button is held while anything holds it.
class VirtualInput {
public:
    explicit VirtualInput(const Input& input) : _input(input) {}

    /// Adds the `axes` and `buttons` of a data file. A mistake is a fault naming the file and line, and its entry
    /// is skipped; false if there was one.
    bool Load(const std::filesystem::path& file);
    bool LoadText(std::string_view yaml, std::string_view fileName);
    void Bind(std::string_view axis, AxisBinding binding);
    void Bind(std::string_view button, ButtonBinding binding);

    /// Once a frame, after the input's events: moves the keys' part of the axes towards where the keys point.
    void Update();

    // Driven by code. Setting or pressing a name not known yet makes it.

    void RegisterAxis(std::string_view name);
    /// Forgets what code set; a name that the data file binds stays, driven by its keys and pads.
    void RemoveAxis(std::string_view name);
    void SetAxis(std::string_view name, float value);
    void SetAxisPositive(std::string_view name) { SetAxis(name, 1); }
    void SetAxisNegative(std::string_view name) { SetAxis(name, -1); }
    void SetAxisZero(std::string_view name) { SetAxis(name, 0); }
    void RegisterButton(std::string_view name);
    void RemoveButton(std::string_view name);
    void PressButton(std::string_view name);
    void ReleaseButton(std::string_view name);

    // Reading. An unknown name is a fault, and reads as 0 or false.

    bool HasAxis(std::string_view name) const;
    bool HasButton(std::string_view name) const;
    /// From -1 to 1; keys glide in and out.
    float GetAxis(std::string_view name) const;
    /// -1, 0 or 1: where the axis points, with no gliding.
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    /// Went down this frame; true for exactly one frame.
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

private:
    struct Axis {
        AxisBinding binding;
        bool bound = false;
        float smoothed = 0;  // the keys' part
        float code = 0;      // set by code
    };
    struct Button {
        ButtonBinding binding;
        bool bound = false;
        ControlState code;
    };
    /// A button's sources taken together.
    struct Sum {
        bool held = false, heldAtStart = false, pressed = false;
    };

    const Axis* FindAxis(std::string_view name) const;
    const Button* FindButton(std::string_view name) const;
    /// The keys' and pad buttons' direction, -1 to 1.
    float DigitalTarget(const AxisBinding& binding) const;
    float Analog(const AxisBinding& binding) const;
    Sum Combine(const Button& button) const;

    /// Names are looked up many times a frame, by views of them.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    const Input& _input;
    ByName<Axis> _axes;
    ByName<Button> _buttons;
};

}  // namespace kelto
