// The driver's monkey, the way home from wherever it left the game, and pads.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/localization/localization_manager.h"
#include "driver.h"
#include "engine/app/application.h"
#include "engine/input/gamepad_controls.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace kelto::drive {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

/// What a player drives with: both players' keys.
constexpr std::array DrivingKeys = {"a", "d", "w", "space", "left", "right", "up"};
/// What else a player presses: the back key, pause, and the end panel's retry.
constexpr std::array MenuKeys = {"escape", "escape", "p", "return"};
constexpr std::array PadButtons = {"a", "b", "start", "back", "leftshoulder", "rightshoulder"};

/// The ways out a player takes, most likely first; a button is matched by the last part of its path or its text.
constexpr std::array WaysOut = {"Back", "Close", "Leave", "Stay", "OK",   "Ok",   "No",   "Skip",   "Later",
                                "Claim", "Collect", "Continue", "Home", "Menu", "Exit", "Done", "Cancel", "Bar/Play",
                                // A match's help splash has no way back, only into the match, which pauses.
                                "TutorialSplash/Frame/Start"};

bool PathEndsWith(std::string_view path, std::string_view ending) {
    return path.size() > ending.size() && path.ends_with(ending) && path[path.size() - ending.size() - 1] == '/';
}

std::string_view LastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// Whether a tap at the button's centre reaches it: not covered, not disabled.
bool Reachable(const ShownElement& button) {
    if (button.kind != ShownElement::Kind::Button || !button.interactable) return false;
    auto top = EventSystem::ElementAt(button.screenRect.Center());
    return top && top->path.rfind(button.path, 0) == 0;
}

/// The exit prompt's quit button ends the program, which leaves nothing to test.
bool IsQuit(const ShownElement& button, const std::vector<ShownElement>& showing) {
    if (!button.path.ends_with("NoCoins(Clone)/Content/Buttons/Button2")) return false;
    const LocalizationManager* texts = LocalizationManager::Instance();
    const std::string heading = texts ? texts->GetString("prompt_exit") : std::string();
    return std::any_of(showing.begin(), showing.end(), [&](const ShownElement& element) {
        return element.kind == ShownElement::Kind::Text && element.path.ends_with("NoCoins(Clone)/Content/Heading/Label") &&
               element.text == heading;
    });
}

/// A control of the developers' testing panels, which a debug build adds: the monkey plays as a player does.
bool IsDevelopersTool(const ShownElement& button) {
    for (const SceneObject* at = World::Find(button.path); at; at = at->Parent())
        for (const auto& component : at->Components())
            if (const TypeInfo* type = TypeInfo::Find(typeid(*component)); type && type->IsDebugTool()) return true;
    return false;
}

std::vector<ShownElement> ReachableButtons() {
    const auto showing = EventSystem::Showing();
    std::vector<ShownElement> buttons;
    for (const auto& element : showing)
        if (Reachable(element) && !IsQuit(element, showing) && !IsDevelopersTool(element)) buttons.push_back(element);
    return buttons;
}

bool OverQuit(Vec2 at) {
    auto top = EventSystem::ElementAt(at);
    if (!top) return false;
    const auto showing = EventSystem::Showing();
    return std::any_of(showing.begin(), showing.end(), [&](const ShownElement& element) {
        return element.kind == ShownElement::Kind::Button && top->path.rfind(element.path, 0) == 0 &&
               IsQuit(element, showing);
    });
}

bool ExitPromptShowing() {
    const auto showing = EventSystem::Showing();
    return std::any_of(showing.begin(), showing.end(),
                       [&](const ShownElement& element) { return IsQuit(element, showing); });
}

std::optional<ShownElement> FindReachable(std::string_view ending) {
    for (const auto& button : ReachableButtons())
        if (button.path.ends_with(ending)) return button;
    return std::nullopt;
}

/// The hub: its own buttons take taps, with nothing over them and no switch under way.
bool AtHub() {
    const auto showing = EventSystem::Showing();
    return std::any_of(showing.begin(), showing.end(), [](const ShownElement& element) {
        return element.path.starts_with("Canvas/Screens/GameModes/") && Reachable(element);
    });
}

}  // namespace

uint64_t Driver::NextRandom(uint64_t range) {
    _random = _random * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint64_t>((_random >> 33) % range);
}

std::optional<std::string> Driver::Monkey(double seconds) {
    Window* window = _application.GetWindow();
    const int width = window ? window->Width() : 1280, height = window ? window->Height() : 720;
    Input& input = _application.GetInput();
    auto anywhere = [&] {
        return Vec2{static_cast<float>(NextRandom(width)), static_cast<float>(NextRandom(height))};
    };
    auto frames = [](uint64_t count) { return static_cast<double>(count) * FrameSeconds; };
    // Pads the monkey has plugged in, by its own numbers 0 and 1.
    std::array<bool, 2> plugged{};
    const double end = input.Clock() + seconds;
    while (input.Clock() < end) {
        const double now = input.Clock();
        double busy = frames(3);  // how long the action takes before the next may begin
        const uint64_t roll = NextRandom(100);
        // Actions with the pointer never overlap, so the exit prompt is seen before anything can land on it.
        if (ExitPromptShowing()) {
            if (NextRandom(2) == 0) {
                input.Inject(now, {InputEvent::Kind::KeyDown, "escape"});
                input.Inject(now + FrameSeconds, {InputEvent::Kind::KeyUp, "escape"});
            } else if (auto stay = FindReachable("NoCoins(Clone)/Content/Buttons/Button1")) {
                input.Inject(now, {InputEvent::Kind::PointerDown, "", 0, stay->screenRect.Center()});
                input.Inject(now + FrameSeconds, {InputEvent::Kind::PointerUp, "", 0, stay->screenRect.Center()});
            }
            busy = frames(20);
        } else if (roll < 35) {
            // A button that shows, as a player aims for.
            const auto buttons = ReachableButtons();
            if (!buttons.empty()) {
                const Vec2 at = buttons[NextRandom(buttons.size())].screenRect.Center();
                input.Inject(now, {InputEvent::Kind::PointerDown, "", 0, at});
                input.Inject(now + frames(1 + NextRandom(8)), {InputEvent::Kind::PointerUp, "", 0, at});
                busy = frames(10);
            }
        } else if (roll < 45) {
            const Vec2 at = anywhere();
            if (!OverQuit(at)) {
                input.Inject(now, {InputEvent::Kind::PointerDown, "", 0, at});
                input.Inject(now + frames(1 + NextRandom(20)), {InputEvent::Kind::PointerUp, "", 0, at});
                busy = frames(22);
            }
        } else if (roll < 55) {
            // A swipe: across a list from one of its buttons, or anywhere to anywhere.
            const auto buttons = ReachableButtons();
            Vec2 from = anywhere(), to = anywhere();
            if (!buttons.empty() && NextRandom(2) == 0) {
                from = buttons[NextRandom(buttons.size())].screenRect.Center();
                to = from + Vec2{static_cast<float>(NextRandom(2 * width / 3)) - width / 3.f, 0};
            }
            if (!OverQuit(to)) {
                const int steps = 2 + static_cast<int>(NextRandom(14));
                input.Inject(now, {InputEvent::Kind::PointerDown, "", 0, from});
                for (int i = 1; i <= steps; ++i)
                    input.Inject(now + frames(i), {InputEvent::Kind::PointerMove, "", 0,
                                                   from + (to - from) * (static_cast<float>(i) / steps)});
                input.Inject(now + frames(steps + 1), {InputEvent::Kind::PointerUp, "", 0, to});
                busy = frames(steps + 3);
            }
        } else if (roll < 65) {
            const char* key = MenuKeys[NextRandom(MenuKeys.size())];
            input.Inject(now, {InputEvent::Kind::KeyDown, key});
            input.Inject(now + frames(1 + NextRandom(4)), {InputEvent::Kind::KeyUp, key});
            busy = frames(6);
        } else if (roll < 85) {
            // Driving: a few keys held together, for up to two seconds, the other player's too.
            const double hold = frames(5 + NextRandom(115));
            for (int count = 1 + static_cast<int>(NextRandom(3)); count > 0; --count) {
                const char* key = DrivingKeys[NextRandom(DrivingKeys.size())];
                input.Inject(now, {InputEvent::Kind::KeyDown, key});
                input.Inject(now + hold, {InputEvent::Kind::KeyUp, key});
            }
            busy = NextRandom(2) == 0 ? hold : frames(4);  // taps or other keys may come while driving
        } else if (roll < 92) {
            const int pad = static_cast<int>(NextRandom(2));
            if (!plugged[pad] || NextRandom(6) == 0) {
                // Plugging in, or pulling the cable out in the middle of whatever the pad was doing.
                plugged[pad] = !plugged[pad];
                input.Inject(now, {plugged[pad] ? InputEvent::Kind::PadPlugged : InputEvent::Kind::PadUnplugged, "",
                                   pad});
            } else if (NextRandom(2) == 0) {
                const char* button = PadButtons[NextRandom(PadButtons.size())];
                input.Inject(now, {InputEvent::Kind::PadButtonDown, button, pad});
                const uint64_t hold = 1 + NextRandom(40);
                input.Inject(now + frames(hold), {InputEvent::Kind::PadButtonUp, button, pad});
                busy = frames(hold + 2);
            } else {
                const float travel = static_cast<float>(NextRandom(201)) / 100 - 1;
                input.Inject(now, {InputEvent::Kind::PadAxis, "leftx", pad, {travel, 0}});
            }
            busy = std::max(busy, frames(4));
        } else {
            busy = frames(30 + NextRandom(150));  // hands off: timers, transitions and the computer play on
        }
        if (auto error = RunFor(busy)) return error;
    }
    // The burst ends with every key, finger and pad let go, so that what follows starts from rest.
    for (const char* key : DrivingKeys) input.Inject(input.Clock(), {InputEvent::Kind::KeyUp, key});
    for (int pad = 0; pad < 2; ++pad)
        if (plugged[pad]) input.Inject(input.Clock(), {InputEvent::Kind::PadUnplugged, "", pad});
    return RunFor(frames(30));
}

std::optional<std::string> Driver::Home(double seconds) {
    Input& input = _application.GetInput();
    const double end = input.Clock() + seconds;
    // Many screens answer only after their show has ended, so each step waits a little before looking again.
    constexpr double Settle = 0.6;
    int step = 0;
    while (input.Clock() < end) {
        if (AtHub()) return std::nullopt;
        const auto buttons = ReachableButtons();
        std::optional<Vec2> tap;
        // Every third step tries the back key even where a way-out button shows, since both must work.
        if (step++ % 3 != 2)
            for (const char* way : WaysOut) {
                auto found = std::find_if(buttons.begin(), buttons.end(), [way](const ShownElement& button) {
                    return LastPart(button.path) == way || button.text == way || PathEndsWith(button.path, way);
                });
                if (found != buttons.end()) {
                    tap = found->screenRect.Center();
                    break;
                }
            }
        if (tap) {
            input.Inject(input.Clock(), {InputEvent::Kind::PointerDown, "", 0, *tap});
            input.Inject(input.Clock() + FrameSeconds, {InputEvent::Kind::PointerUp, "", 0, *tap});
        } else {
            input.Inject(input.Clock(), {InputEvent::Kind::KeyDown, "escape"});
            input.Inject(input.Clock() + FrameSeconds, {InputEvent::Kind::KeyUp, "escape"});
        }
        if (auto error = RunFor(Settle)) return error;
    }
    std::string shown;
    for (const auto& element : EventSystem::Showing())
        shown += fmt::format("\n  {} {}{} \"{}\"", element.kind == ShownElement::Kind::Button ? "button" : "text",
                             element.path, Reachable(element) || element.kind == ShownElement::Kind::Text ? "" : " (covered)",
                             element.text);
    return fmt::format("the hub did not show within {} s; showing:{}", seconds, shown.empty() ? " nothing" : shown);
}

std::optional<std::string> Driver::Pad(const Command& command) {
    const auto& w = command.words;
    const int pad = w[1] == "0" ? 0 : w[1] == "1" ? 1 : -1;
    if (pad < 0) return std::string("pad takes 0 or 1");
    Input& input = _application.GetInput();
    const double now = input.Clock();
    if (w.size() == 3 && (w[2] == "plug" || w[2] == "unplug")) {
        input.Inject(now, {w[2] == "plug" ? InputEvent::Kind::PadPlugged : InputEvent::Kind::PadUnplugged, "", pad});
    } else if (w.size() == 4 && (w[2] == "press" || w[2] == "release") && GamepadButtonNamed(w[3])) {
        input.Inject(now, {w[2] == "press" ? InputEvent::Kind::PadButtonDown : InputEvent::Kind::PadButtonUp, w[3], pad});
    } else if (w.size() == 4 && GamepadAxisNamed(w[2])) {
        float travel = 0;
        try {
            travel = std::stof(w[3]);
        } catch (const std::exception&) {
            return fmt::format("{} takes a travel from -1 to 1", w[2]);
        }
        input.Inject(now, {InputEvent::Kind::PadAxis, w[2], pad, {travel, 0}});
    } else {
        return fmt::format("'{}': pad N plug|unplug, pad N press|release BUTTON, or pad N AXIS TRAVEL", command.text);
    }
    return RunFor(2 * FrameSeconds);
}

}  // namespace kelto::drive
