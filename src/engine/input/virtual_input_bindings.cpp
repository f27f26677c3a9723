/*
 * Turns the YAML text of a bindings file into axis and button bindings and hands them to
 * VirtualInput::Bind one at a time. Load reads the file and passes its text to LoadText, which
 * parses it whole and lets a BindingReader check and convert the entries. The reader logs mistakes
 * as it meets them and counts them, and that count decides the result. Entries bound before or
 * after a mistake stay bound, so a false result does not mean that nothing was loaded.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "engine/base/log.h"
#include "engine/input/key_names.h"
#include "engine/input/virtual_input.h"

namespace kelto {
namespace {

/// Reads the bindings of one file, and counts its mistakes.
class BindingReader {
public:
    explicit BindingReader(std::string_view fileName) : _fileName(fileName) {}

    int Mistakes() const { return _mistakes; }

    void Mistake(const YAML::Node& node, std::string_view what) {
        ++_mistakes;
        Log::Fault(fmt::format("{}:{}: {}", _fileName, node.Mark().line + 1, what));
    }

    /// Faults on a field outside `known`.
    bool OnlyFields(const YAML::Node& map, std::initializer_list<std::string_view> known) {
        if (!map.IsMap()) {
            Mistake(map, "expected a map");
            return false;
        }
        bool fine = true;
        for (const auto& field : map) {
            const auto name = field.first.as<std::string>();
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                Mistake(field.first, fmt::format("unknown field {}", name));
                fine = false;
            }
        }
        return fine;
    }

    /// One key name or a list of them.
    std::vector<std::string> Keys(const YAML::Node& node) {
        std::vector<std::string> keys;
        if (!node) return keys;
        // An unknown name drops that key alone: of two names with one unknown, the result holds
        // the other, and the axis or button is still bound.
        const auto add = [&](const YAML::Node& key) {
            const auto name = key.as<std::string>();
            if (IsKeyName(name)) {
                keys.push_back(NormalizedKeyName(name));
            } else {
                Mistake(key, fmt::format("unknown key {}", name));
            }
        };
        if (node.IsSequence()) {
            for (const auto& key : node) add(key);
        } else {
            add(node);
        }
        return keys;
    }

    // None for a field left out as well as for an unknown name, but just the unknown name counts
    // as a mistake.
    template <class Control>
    std::optional<Control> Named(const YAML::Node& node, std::optional<Control> (*find)(std::string_view),
                                 std::string_view what) {
        if (!node) return std::nullopt;
        const auto name = node.as<std::string>();
        auto control = find(name);
        if (!control) Mistake(node, fmt::format("unknown gamepad {} {}", what, name));
        return control;
    }

    /// One pad's map or a list of them.
    template <class Read>
    void ForEachPad(const YAML::Node& node, Read read) {
        if (!node) return;
        if (node.IsSequence()) {
            for (const auto& pad : node) read(pad);
        } else {
            read(node);
        }
    }

    std::optional<AxisBinding> Axis(const YAML::Node& node) {
        // One unknown field costs the whole entry, and LoadText then binds nothing for it.
        if (!OnlyFields(node, {"negative", "positive", "gamepad", "sensitivity", "gravity", "snap"})) return {};
        AxisBinding axis;
        axis.negative = Keys(node["negative"]);
        axis.positive = Keys(node["positive"]);
        axis.sensitivity = node["sensitivity"].as<float>(axis.sensitivity);
        axis.gravity = node["gravity"].as<float>(axis.gravity);
        axis.snap = node["snap"].as<bool>(axis.snap);
        ForEachPad(node["gamepad"], [&](const YAML::Node& pad) {
            // Leaves out this pad alone; the axis keeps its keys and its other pads.
            if (!OnlyFields(pad, {"index", "axis", "invert", "negative", "positive"})) return;
            axis.gamepad.push_back({pad["index"].as<int>(0), Named(pad["axis"], &GamepadAxisNamed, "axis"),
                                    pad["invert"].as<bool>(false),
                                    Named(pad["negative"], &GamepadButtonNamed, "button"),
                                    Named(pad["positive"], &GamepadButtonNamed, "button")});
        });
        return axis;
    }

    std::optional<ButtonBinding> Button(const YAML::Node& node) {
        if (!OnlyFields(node, {"keys", "gamepad"})) return {};
        ButtonBinding button;
        button.keys = Keys(node["keys"]);
        ForEachPad(node["gamepad"], [&](const YAML::Node& pad) {
            if (!OnlyFields(pad, {"index", "button"})) return;
            if (!pad["button"]) return Mistake(pad, "a gamepad binding needs a button");
            // Unlike an axis's pad, which is added even with its controls empty, a button's pad is
            // added only with a known control. Named has already reported an unknown one.
            if (auto control = Named(pad["button"], &GamepadButtonNamed, "button")) {
                button.gamepad.push_back({pad["index"].as<int>(0), *control});
            }
        });
        return button;
    }

private:
    std::string _fileName;
    int _mistakes = 0;
};

}  // namespace

bool VirtualInput::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        Log::Fault(fmt::format("Cannot read the input bindings {}", file.string()));
        return false;
    }
    std::stringstream text;
    text << stream.rdbuf();
    return LoadText(text.str(), file.string());
}

bool VirtualInput::LoadText(std::string_view yaml, std::string_view fileName) {
    BindingReader reader(fileName);
    try {
        const YAML::Node root = YAML::Load(std::string(yaml));
        if (!root.IsMap() && !root.IsNull()) {
            reader.Mistake(root, "expected axes and buttons");
            return false;
        }
        // An empty file is valid and binds nothing.
        if (root.IsNull()) return true;
        // The result is not needed: an unknown section is counted, and the known ones are still
        // read.
        reader.OnlyFields(root, {"axes", "buttons"});
        for (const auto& entry : root["axes"]) {
            // A value that cannot be converted, such as a map where a key name belongs, throws.
            // Catching it here gives up this entry and goes on with the next.
            try {
                if (auto axis = reader.Axis(entry.second)) Bind(entry.first.as<std::string>(), std::move(*axis));
            } catch (const YAML::Exception& error) {
                reader.Mistake(entry.second, error.msg);
            }
        }
        for (const auto& entry : root["buttons"]) {
            try {
                if (auto button = reader.Button(entry.second)) Bind(entry.first.as<std::string>(), std::move(*button));
            } catch (const YAML::Exception& error) {
                reader.Mistake(entry.second, error.msg);
            }
        }
    } catch (const YAML::Exception& error) {
        // The text is parsed before the first Bind, so a syntax error leaves the bindings as they
        // were.
        Log::Fault(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
        return false;
    }
    return reader.Mistakes() == 0;
}

}  // namespace kelto
