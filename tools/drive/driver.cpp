/*
 * Carries out script commands by stepping the application one fixed frame at a time. Run picks a
 * handler from the first word and the number of words, and a handler returns no value on success
 * or a message on failure. Input commands queue events stamped on the input clock, then run enough
 * frames for them to be taken up. Reads, writes and checks go through Field, which sends profile,
 * setting and window names to their own handlers and reaches other targets through the scene's
 * type descriptions. The waiting commands repeat a check between frames, and a logged fault or a
 * request to quit fails whatever command is running frames.
 */
#include "driver.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/game_phase.h"
#include "engine/animation/animated_property.h"
#include "engine/app/application.h"
#include "engine/assets/content_node.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/window.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "save/format/codecs.h"
#include "save/format/imported_value.h"
#include "save/player_data_object.h"
#include "simple_driver.h"

namespace kelto::drive {
namespace {

// Game time per step, whatever the machine's speed. Waits, holds and drags are all counted in it,
// so a script covers the same number of frames on a slow machine.
constexpr double FrameSeconds = 1.0 / 60;

// The whole text has to be a number. For "12px" stod reads two of the four characters, so the
// sizes differ and nothing is returned. Text with no number, or one out of range, makes stod
// throw, and that also ends as nothing.
std::optional<double> Number(const std::string& text) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The ending has to begin at a path step: "Menu/Play" matches "Play" but "Menu/AutoPlay" does not.
// The size test comes before the index, which would otherwise wrap below zero when both are
// equally long.
bool PathEndsWith(const std::string& path, const std::string& ending) {
    return path == ending ||
           (path.size() > ending.size() && path.ends_with(ending) && path[path.size() - ending.size() - 1] == '/');
}

// The name as given is tried first, so an object it finds directly wins over one whose path merely
// ends that way.
SceneObject* FindShowing(const std::string& name) {
    if (SceneObject* found = World::Find(name)) return found;
    return World::FindByPathEnding(name);
}

/// The button showing whose path ends with `name`, else one whose text is `name`.
std::optional<ShownElement> FindButton(const std::string& name) {
    // Both passes search this one list. The path pass finishes before the text pass starts, so a
    // path match late in the list still beats an earlier button that only has the right label.
    const auto showing = EventSystem::Showing();
    for (const auto& element : showing)
        if (element.kind == ShownElement::Kind::Button && PathEndsWith(element.path, name)) return element;
    for (const auto& element : showing)
        if (element.kind == ShownElement::Kind::Button && element.text == name) return element;
    return std::nullopt;
}

/// A profile field given as text: a whole number, a decimal, a flag or a text, as the field's import takes it.
ImportedValue ValueOfText(const std::string& text) {
    ImportedValue value;
    if (text == "true" || text == "false") {
        value.kind = ImportedValue::Kind::Boolean;
        value.boolean = text == "true";
    } else if (auto number = Number(text)) {
        // The spelling decides the kind, not the value: "3" is an integer, while "3.0" and "1e3"
        // are reals. Both number members are filled below, so either can be read whichever kind
        // was chosen.
        const bool whole = text.find_first_of(".eE") == std::string::npos;
        value.kind = whole ? ImportedValue::Kind::Integer : ImportedValue::Kind::Real;
        value.integer = static_cast<int64_t>(*number);
        value.real = *number;
    } else {
        value.kind = ImportedValue::Kind::String;
        value.text = text;
    }
    return value;
}

}  // namespace

// profile.FIELD: a field of the player's profile, by its saved name.
std::optional<std::string> Driver::ProfileField(const Command& command) {
    const auto& w = command.words;
    const std::string name = w[1].substr(std::string_view("profile.").size());
    GameManager* game = GameManager::Instance();
    // The profile can be missing early in a run, so this is an ordinary command failure and has to
    // come before PlayerData is used.
    if (!game || !game->HasProfile()) return std::string("there is no profile yet");
    const RecordDescription& description = DescriptionOf<PlayerDataObject>();
    auto found = description.byName.find(name);
    if (found == description.byName.end()) return fmt::format("the profile has no field {}", name);
    const RecordField& field = description.fields[found->second];
    PlayerDataObject& profile = game->PlayerData();
    // A field that has no text form is refused here for get, set and expect alike, even though set
    // would not need the old value.
    const std::optional<std::string> shown = field.show(&profile);
    if (!shown) return fmt::format("profile.{} is not a number, flag, text or date", name);
    if (w[0] == "get") {
        std::string_view phase;
        if (name == "gamePhase")
            if (auto number = Number(*shown)) phase = GamePhase::NameOf(static_cast<int>(*number));
        fmt::print("{} = {}{}{}\n", w[1], *shown, phase.empty() ? "" : " ", phase);
        return std::nullopt;
    }
    // The words from the third on are joined again with one space each, so a text value may
    // contain spaces, though a run of several spaces comes back as one.
    std::string value;
    for (size_t i = 2; i < w.size(); ++i) value += (i > 2 ? " " : "") + w[i];
    // The first-time flow's phases go by their names.
    if (name == "gamePhase") {
        // The field shows its phase as a number, so the name is turned into that number before
        // either the comparison or the import. An unknown name fails here and leaves the profile
        // unchanged.
        const auto phase = GamePhase::Named(value);
        if (!phase) return fmt::format("{} is no phase of the first-time flow", value);
        value = std::to_string(*phase);
    }
    if (w[0] == "expect") {
        // Compares text, not numbers: a field shown as "3" does not equal "3.0".
        if (*shown == value) return std::nullopt;
        return fmt::format("{} is {}, not {}", w[1], *shown, value);
    }
    if (!field.import(ValueOfText(value), &profile)) return fmt::format("profile.{} cannot take {}", name, value);
    // Saved straight after the change, so the stored profile and the one in memory agree before
    // the next command runs. A refused import returns earlier and saves nothing.
    game->SaveGame();
    return std::nullopt;
}

// setting.KEY: a whole number of the stored settings (the switches of the settings screen, the consent flags).
std::optional<std::string> Driver::StoredSetting(const Command& command) {
    const auto& w = command.words;
    const std::string key = w[1].substr(std::string_view("setting.").size());
    StoredSettings& settings = PlayerSettings();
    // A key that was never stored reads as 0, so expecting 0 holds for it as well.
    const std::string shown = std::to_string(settings.GetInt(key, 0));
    if (w[0] == "get") {
        fmt::print("{} = {}\n", w[1], shown);
        return std::nullopt;
    }
    if (w.size() < 3) return fmt::format("'{}': a value is missing", command.text);
    if (w[0] == "expect") {
        if (shown == w[2]) return std::nullopt;
        return fmt::format("{} is {}, not {}", w[1], shown, w[2]);
    }
    try {
        // stoi throws both for text that is not a number and for one too large for an int; either
        // way nothing is stored and the command fails.
        settings.SetInt(key, std::stoi(w[2]));
    } catch (const std::exception&) {
        return fmt::format("{} takes whole numbers, not {}", w[1], w[2]);
    }
    return std::nullopt;
}

// The seed is stirred once in wrapping unsigned arithmetic, so seed 0 starts the random state at
// 1442695040888963407 and not at zero. The seed as given is kept beside it, since the running
// state changes as numbers are drawn.
Driver::Driver(Application& application, uint64_t seed, bool realTime)
    : _application(application),
      _random(seed * 6364136223846793005ull + 1442695040888963407ull),
      _seed(seed),
      _realTime(realTime) {}

// Steps the game once, then looks for trouble. The start is taken before the step, so in real time
// the sleep only fills what is left of the frame, and a step that overran does not sleep at all.
// Faults are looked at before the quit request, so a frame with both reports the fault.
std::optional<std::string> Driver::Frame() {
    const auto started = std::chrono::steady_clock::now();
    _application.Step(static_cast<float>(FrameSeconds));
    if (_realTime) std::this_thread::sleep_until(started + std::chrono::duration<double>(FrameSeconds));
    const auto faults = Log::TakeFaults();
    if (!faults.empty()) return fmt::format("a fault was logged: {}", faults.front());
    if (_application.QuitRequested()) return std::string("the game quit");
    return std::nullopt;
}

// The half rounds to the nearest whole frame, so that a quotient a hair under 2 still gives 2
// frames. A wait of 0.004 s is 0.24 of a frame and runs none. The first failing frame ends the
// run.
std::optional<std::string> Driver::RunFor(double seconds) {
    const int frames = static_cast<int>(seconds / FrameSeconds + 0.5);
    for (int i = 0; i < frames; ++i)
        if (auto error = Frame()) return error;
    return std::nullopt;
}

// The branches are tried in order, and most check their word count in the same condition. A known
// verb with the wrong number of words therefore drops through to the last line, the same as an
// unknown verb.
std::optional<std::string> Driver::Run(const Command& command) {
    const auto& w = command.words;
    const std::string& verb = w[0];
    // Counts the arguments without the verb, so needs(1) means two words in all.
    auto needs = [&](size_t count) { return w.size() == count + 1; };
    if (verb == "wait" && needs(1)) {
        auto seconds = Number(w[1]);
        if (!seconds || *seconds < 0) return std::string("wait takes seconds");
        return RunFor(*seconds);
    }
    // These targets are values to compare, so they must be caught before the plain form below,
    // which would take the second word as the name of an object to wait for.
    if (verb == "until" && w.size() >= 3 &&
        (w[1].find(':') != std::string::npos || w[1].starts_with("profile.") || w[1].starts_with("window.") ||
         w[1] == "focus"))
        return UntilField(command);
    if (verb == "until" && (needs(1) || needs(2))) return Until(command);
    if (verb == "key" && (needs(1) || needs(2))) return Key(command);
    if (verb == "type" && w.size() >= 2) {
        // The rest of the line, as the keyboard would type it into a focused text field.
        const size_t at = command.text.find("type") + 4;
        // Taken from the raw line and not from the split words, so spaces inside the typed text
        // stay as they were written. The spaces after the verb are skipped.
        const std::string typed = command.text.substr(command.text.find_first_not_of(' ', at));
        Input& input = _application.GetInput();
        input.Inject(input.Clock(), {InputEvent::Kind::Text, typed});
        return RunFor(2 * FrameSeconds);
    }
    if ((verb == "tap" || verb == "drag" || verb == "press" || verb == "release")) return Pointer(command);
    if (verb == "wheel" && (needs(2) || needs(3))) return Wheel(command);
    if (verb == "look" && needs(0)) {
        for (const auto& element : EventSystem::Showing()) {
            const Rect& r = element.screenRect;
            fmt::print("{} {}{}{} \"{}\" [{:.0f} {:.0f} {:.0f} {:.0f}]\n",
                       element.kind == ShownElement::Kind::Button ? "button" : "text", element.path,
                       element.interactable ? "" : " (disabled)", element.overflows ? " (overflows)" : "", element.text,
                       r.min.x, r.min.y, r.Width(), r.Height());
        }
        return std::nullopt;
    }
    if (verb == "shot" && needs(1)) {
        Window* window = _application.GetWindow();
        // With drawing switched off, the frames so far have left no current picture, so one is
        // drawn now for the file.
        if (!World::Drawing()) World::Draw();
        if (!window || !window->Screenshot(w[1])) return fmt::format("could not write {}", w[1]);
        return std::nullopt;
    }
    // expect fits: every text showing, in a frame drawn now, fits its rectangle (an overflowing label fails).
    if (verb == "expect" && needs(1) && w[1] == "fits") {
        // The previous setting is put back before the result is looked at, so a failing frame
        // cannot leave drawing switched on for the commands that follow.
        const bool drawing = World::Drawing();
        World::SetDrawing(true);
        auto failed = RunFor(FrameSeconds);
        World::SetDrawing(drawing);
        if (failed) return failed;
        // Gathers every overflowing text before failing, so one run names them all, separated by
        // semicolons.
        std::string overflowing;
        for (const auto& element : EventSystem::Showing())
            if (element.kind == ShownElement::Kind::Text && element.overflows)
                overflowing += fmt::format("{}\"{}\" runs out of {}", overflowing.empty() ? "" : "; ", element.text,
                                           element.path);
        if (overflowing.empty()) return std::nullopt;
        return overflowing;
    }
    // draw on|off: whether frames are drawn between pictures, as a window would show them (recordings need it).
    if (verb == "draw" && needs(1) && (w[1] == "on" || w[1] == "off")) {
        World::SetDrawing(w[1] == "on");
        return std::nullopt;
    }
    if (verb == "call" && (needs(1) || needs(2))) return Call(command);
    if ((verb == "get" && needs(1)) || ((verb == "set" || verb == "expect") && w.size() >= 3)) return Field(command);
    if (verb == "monkey" && needs(1)) {
        auto seconds = Number(w[1]);
        if (!seconds || *seconds < 0) return std::string("monkey takes seconds");
        return Monkey(*seconds);
    }
    if (verb == "home" && (needs(0) || needs(1))) {
        // Without an argument the limit is 60 seconds of game time. A word that is not a number
        // does not fall back to that; it is an error.
        auto seconds = needs(1) ? Number(w[1]) : std::optional<double>(60);
        if (!seconds || *seconds < 0) return std::string("home takes seconds");
        return Home(*seconds);
    }
    if (verb == "pad" && w.size() >= 3) return Pad(command);
    if (verb == "match") return Match(command);
    // p1driver simple|none: who drives player 1 in the matches the menus start from now on.
    if (verb == "p1driver" && needs(1) && (w[1] == "simple" || w[1] == "none")) {
        DrivePlayerOneSimply(w[1] == "simple");
        return std::nullopt;
    }
    if (verb == "playout" && (needs(1) || needs(2) || needs(3))) {
        auto seconds = Number(w[1]);
        if (!seconds || *seconds < 0) return std::string("playout takes seconds");
        // 0 asks nothing about the result, 1 or 2 names the player who must win, and -1 stands for
        // "ended". The words are checked first, so the last character is a digit: "winner=2" gives
        // '2' - '0', which is 2.
        int winner = 0;
        if (w.size() >= 3) {
            if (w[2] != "winner=1" && w[2] != "winner=2" && w[2] != "ended")
                return std::string("playout's winner is winner=1 or winner=2, or it asks that the match ended");
            winner = w[2] == "ended" ? -1 : w[2].back() - '0';
        }
        if (w.size() == 4 && w[3] != "force" && w[3] != "kept")
            return std::string("playout's last word is force or kept");
        return Playout(*seconds, winner, w.size() == 4 && w[3] == "force", w.size() == 4 && w[3] == "kept");
    }
    // koth score=N [stars=K]: the running challenge ends now with that score, as its run would have scored it.
    if (verb == "koth" && (needs(1) || needs(2))) return KothScore(command);
    return fmt::format("'{}' is not a command I know, or its arguments are wrong", command.text);
}

std::optional<std::string> Driver::WindowField(const Command& command) {
    // What the game makes of its window: the size the layout follows, in pixels, and whether it is paused for a
    // lost focus. A real window changes them from outside, so they are read and waited on, never set.
    const auto& w = command.words;
    std::string shown;
    if (w[1] == "window.size") {
        const Vec2 size = Canvas::ScreenSize();
        shown = fmt::format("{}x{}", size.x, size.y);
    } else if (w[1] == "window.paused") {
        shown = _application.Paused() ? "true" : "false";
    } else {
        return fmt::format("{}: window.size or window.paused", w[1]);
    }
    if (w[0] == "get") {
        fmt::print("{} = {}\n", w[1], shown);
        return std::nullopt;
    }
    // With get and set answered, what remains is expect, which is also the verb that UntilField
    // sends here.
    if (w[0] == "set") return fmt::format("{} follows the window and cannot be set", w[1]);
    if (shown == w[2]) return std::nullopt;
    return fmt::format("{} is {}, not {}", w[1], shown, w[2]);
}

std::optional<std::string> Driver::UntilField(const Command& command) {
    // until X VALUE [SECONDS], or until X > BOUND [SECONDS] for an object's own number: runs until the same `expect`
    // holds. Some answers come from the world outside the simulated clock (the time server's, on a worker), so each
    // frame also leaves a little real time for them.
    Command expect = command;
    // Field then only compares, so the check can be repeated on each frame without changing or
    // printing anything.
    expect.words[0] = "expect";
    double limit = 10;
    const bool bound = expect.words.size() >= 4 && (expect.words[2] == ">" || expect.words[2] == "<");
    if (expect.words.size() == (bound ? 5u : 4u)) {
        auto seconds = Number(expect.words[3]);
        if (!seconds) return std::string("until X VALUE [SECONDS]");
        limit = *seconds;
        expect.words.pop_back();
    }
    std::optional<std::string> last;
    for (double waited = 0; waited <= limit; waited += FrameSeconds) {
        // The check comes before the frame, so a value that already holds returns without moving
        // the game on. The latest mismatch is kept for the message at the end.
        last = Field(expect);
        if (!last) return std::nullopt;
        if (auto error = Frame()) return error;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return fmt::format("not within {} s: {}", limit, *last);
}

std::optional<std::string> Driver::Until(const Command& command) {
    const auto& w = command.words;
    double limit = 10;
    if (w.size() == 3) {
        auto seconds = Number(w[2]);
        if (!seconds) return std::string("until takes a name and seconds");
        limit = *seconds;
    }
    // The limit is game time added up per frame, not time on the wall: 10 seconds are about 600
    // frames, however long those take. An object that already shows costs no frame.
    for (double waited = 0; waited <= limit; waited += FrameSeconds) {
        if (FindShowing(w[1])) return std::nullopt;
        if (auto error = Frame()) return error;
    }
    return fmt::format("{} did not show within {} s", w[1], limit);
}

std::optional<std::string> Driver::Key(const Command& command) {
    const auto& w = command.words;
    double hold = FrameSeconds;
    if (w.size() == 3) {
        auto seconds = Number(w[2]);
        if (!seconds) return std::string("key takes a name and seconds");
        // Held for at least one frame, so the press and the release do not carry the same time.
        hold = std::max(*seconds, FrameSeconds);
    }
    Input& input = _application.GetInput();
    input.Inject(input.Clock(), {InputEvent::Kind::KeyDown, w[1]});
    // The release is stamped ahead on the input clock and falls due while the frames below run.
    // Half a second is 30 frames of holding, and the one extra frame lets the release be handled
    // before the next command.
    input.Inject(input.Clock() + hold, {InputEvent::Kind::KeyUp, w[1]});
    return RunFor(hold + FrameSeconds);
}

std::optional<std::string> Driver::Pointer(const Command& command) {
    const auto& w = command.words;
    Input& input = _application.GetInput();
    std::vector<double> numbers;
    if (w.size() == 2) {
        // By name: the button must be showing, not covered and not disabled, as for a player.
        auto button = FindButton(w[1]);
        if (!button) return fmt::format("no button {} is showing", w[1]);
        const Vec2 centre = button->screenRect.Center();
        auto top = EventSystem::ElementAt(centre);
        // rfind from position 0 is a prefix test. The element on top is often the button's own
        // label, such as "Menu/Play/Label" over "Menu/Play", and that counts as the button.
        // Something else on top fails the command, as a player could not reach the button either.
        if (!top || top->path.rfind(button->path, 0) != 0)
            return fmt::format("{} is covered by {}", button->path, top ? top->path : std::string("nothing"));
        if (!button->interactable) return fmt::format("{} is disabled", button->path);
        // From here a tap by name continues exactly as a tap at coordinates. A drag by name has
        // only this one point, so it ends in the usage message.
        numbers = {centre.x, centre.y};
        if (w[0] == "press") {
            // No matching up is sent, so the pointer stays down across later commands until a
            // release. Both pass 1 where tap and drag pass 0, so the two have to be changed
            // together.
            input.Inject(input.Clock(), {InputEvent::Kind::PointerDown, "", 1, centre});
            return RunFor(2 * FrameSeconds);
        }
        if (w[0] == "release") {
            input.Inject(input.Clock(), {InputEvent::Kind::PointerUp, "", 1, centre});
            return RunFor(2 * FrameSeconds);
        }
    } else {
        for (size_t i = 1; i < w.size(); ++i) {
            auto n = Number(w[i]);
            if (!n) return fmt::format("'{}': give a button's name or X Y", command.text);
            numbers.push_back(*n);
        }
    }
    // Reads the pair starting at i: at(0) is the first point and at(2) the second. It does not
    // check the range, so callers test the size of numbers first.
    auto at = [&](size_t i) { return Vec2{static_cast<float>(numbers[i]), static_cast<float>(numbers[i + 1])}; };
    const double now = input.Clock();
    if (w[0] == "tap" && numbers.size() == 2) {
        input.Inject(now, {InputEvent::Kind::PointerDown, "", 0, at(0)});
        // The up comes one frame after the down, so the game sees a frame with the pointer held.
        // Three frames are run to cover both events and what follows from them.
        input.Inject(now + FrameSeconds, {InputEvent::Kind::PointerUp, "", 0, at(0)});
        return RunFor(3 * FrameSeconds);
    }
    if (w[0] == "drag" && numbers.size() == 4) {
        constexpr int Steps = 12;
        input.Inject(now, {InputEvent::Kind::PointerDown, "", 0, at(0)});
        for (int i = 1; i <= Steps; ++i) {
            // The cast matters: whole-number division would give 0 for every step but the last.
            // Dragging from x 0 to x 120 moves to 10, 20 and so on up to 120, so the pointer is
            // already on the target when the up comes a frame later.
            const float t = static_cast<float>(i) / Steps;
            input.Inject(now + i * FrameSeconds, {InputEvent::Kind::PointerMove, "", 0, at(0) + (at(2) - at(0)) * t});
        }
        input.Inject(now + (Steps + 1) * FrameSeconds, {InputEvent::Kind::PointerUp, "", 0, at(2)});
        return RunFor((Steps + 3) * FrameSeconds);
    }
    return fmt::format("'{}': tap X Y, or drag X1 Y1 X2 Y2", command.text);
}

std::optional<std::string> Driver::Wheel(const Command& command) {
    // wheel NAME NOTCHES, or wheel X Y NOTCHES: the mouse over it, the wheel turned (positive away from the player).
    const auto& w = command.words;
    Vec2 at;
    if (w.size() == 3) {
        SceneObject* shown = FindShowing(w[1]);
        const RectTransform* rect = shown ? shown->Get<RectTransform>() : nullptr;
        const Canvas* canvas = shown ? shown->GetInParent<Canvas>() : nullptr;
        if (!rect || !canvas) return fmt::format("nothing named {} is showing", w[1]);
        // The rectangle is measured in canvas units but the mouse in pixels, so the centre is
        // converted through the root canvas. The X Y form below is used as pixels directly.
        at = canvas->RootCanvas().UnitsToPixels(rect->WorldRect().Center());
    } else {
        auto x = Number(w[1]), y = Number(w[2]);
        if (!x || !y) return std::string("wheel NAME NOTCHES, or wheel X Y NOTCHES");
        at = {static_cast<float>(*x), static_cast<float>(*y)};
    }
    auto notches = Number(w.back());
    if (!notches) return std::string("wheel NAME NOTCHES, or wheel X Y NOTCHES");
    Input& input = _application.GetInput();
    // The mouse is placed before the event is queued, so the wheel turns over the chosen point and
    // not wherever the mouse was left.
    input.SetMousePosition(at);
    input.Inject(input.Clock(), {InputEvent::Kind::Wheel, "", 0, Vec2{0, static_cast<float>(*notches)}});
    return RunFor(2 * FrameSeconds);
}

std::optional<std::string> Driver::Field(const Command& command) {
    const auto& w = command.words;
    const std::string& target = w[1];
    if (target.starts_with("profile.")) return ProfileField(command);
    if (target.starts_with("setting.")) return StoredSetting(command);
    if (target.starts_with("window.")) return WindowField(command);
    if (target == "focus") {
        // The control the keyboard and pads are on, by a path ending; "none" while no frame shows.
        const Selectable* focused = EventSystem::FocusShown() ? EventSystem::Focused() : nullptr;
        // With no focus showing, the path is the word "none", so a script can expect or wait for
        // "none" like any control.
        const std::string path = focused ? focused->Owner().Path() : "none";
        if (w[0] == "get") {
            fmt::print("focus = {}\n", path);
            return std::nullopt;
        }
        if (w[0] == "set") return std::string("the focus moves by keys and pads, and cannot be set");
        if (w.size() == 3 && PathEndsWith(path, w[2])) return std::nullopt;
        return fmt::format("the focus is on {}, not {}", path, w.size() > 2 ? w[2] : "");
    }
    // The last colon splits object from field, and the dot is looked for only after it, so dots in
    // an object's name do no harm. In "Arm1.2:Body.mass" the colon is at 6 and the dot at 11,
    // which gives the type "Body" and the field "mass".
    const size_t colon = target.rfind(':');
    const size_t dot = target.find('.', colon == std::string::npos ? 0 : colon);
    // "angle" and "active" have no dot.
    const bool ownWithoutDot =
        colon != std::string::npos && (target.ends_with(":angle") || target.ends_with(":active"));
    if (colon == std::string::npos || (dot == std::string::npos && !ownWithoutDot))
        return fmt::format("{} is not OBJECT:Component.field or OBJECT:position.x", target);
    const std::string objectName = target.substr(0, colon);
    // The object's own numbers, as animation names them: position.x, scale.y, angle, active.
    if (auto own = AnimatedProperty::Parse(target.substr(colon + 1)); own && !own->ComponentType()) {
        SceneObject* object = World::Find(objectName);
        if (!object) object = World::FindByPathEnding(objectName, true);
        if (!object) return fmt::format("there is no object {}", objectName);
        // The null stands for the component: these properties belong to the object itself, and the
        // condition above lets only such ones in.
        const std::string shown = fmt::format("{}", own->Get(*object, nullptr));
        if (w[0] == "get") {
            fmt::print("{} = {}\n", target, shown);
            return std::nullopt;
        }
        if (w[0] == "expect" && w.size() == 4 && (w[2] == ">" || w[2] == "<")) {
            // A bound rather than a value: where a body has moved to depends on every step of the physics.
            auto bound = Number(w[3]);
            if (!bound) return fmt::format("{} is compared with a number, not {}", target, w[3]);
            const double value = own->Get(*object, nullptr);
            if (w[2] == ">" ? value > *bound : value < *bound) return std::nullopt;
            return fmt::format("{} is {}, not {} {}", target, shown, w[2], w[3]);
        }
        if (w[0] == "expect") {
            auto expected = Number(w[2]);
            // Allows a difference under 0.001, since these are computed floats: 1.9995 passes for
            // 2. Component fields further down are compared as exact text instead.
            if (expected && std::abs(*expected - own->Get(*object, nullptr)) < 1e-3) return std::nullopt;
            return fmt::format("{} is {}, not {}", target, shown, w[2]);
        }
        auto value = Number(w[2]);
        if (!value) return fmt::format("{} takes a number", target);
        own->Set(*object, nullptr, static_cast<float>(*value));
        return std::nullopt;
    }
    const std::string typeName = target.substr(colon + 1, dot - colon - 1);
    const std::string fieldName = target.substr(dot + 1);
    SceneObject* object = World::Find(objectName);
    if (!object) object = World::FindByPathEnding(objectName, true);
    if (!object) return fmt::format("there is no object {}", objectName);
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type) return fmt::format("there is no type {}", typeName);
    Component* component = nullptr;
    for (auto& c : object->Components())
        if (c->GetType() && c->GetType()->IsA(*type)) component = c.get();
    if (!component) return fmt::format("{} has no {}", objectName, typeName);
    const FieldInfo* field = type->FindField(fieldName);
    if (!field) return fmt::format("{} has no field {}", typeName, fieldName);
    // The field may be declared by a base of the component's type. show and read take an untyped
    // pointer, so it has to point at the part that declares the field and not at the component as
    // a whole.
    void* part = field->declaredBy->Cast(*component);
    const std::string shown = field->show(part);
    if (w[0] == "get") {
        fmt::print("{} = {}\n", target, shown);
        return std::nullopt;
    }
    std::string value;
    for (size_t i = 2; i < w.size(); ++i) value += (i > 2 ? " " : "") + w[i];
    if (w[0] == "expect") {
        if (shown == value) return std::nullopt;
        return fmt::format("{} is {}, not {}", target, shown, value);
    }
    try {
        // The value is parsed as content, so a set takes the notation content files use, lists
        // included. The script's line number is given as the source name for messages.
        const ContentNode node = ContentNode::Parse(value, fmt::format("line {}", command.line));
        ReadContext context(object->Root());
        field->read(part, node, context);
        // Finishes what reading put off until the value was in place; without it, that part of the
        // set would not happen. It stays inside the try, so a content error raised here also fails
        // the command instead of escaping.
        context.RunDeferred();
    } catch (const ContentError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

std::optional<std::string> Driver::Call(const Command& command) {
    const auto& w = command.words;
    const size_t colon = w[1].rfind(':');
    const size_t dot = w[1].rfind('.');
    // The dot has to follow the colon: "Arm1.2:Body" contains a dot, but it belongs to the
    // object's name, so the text names no operation.
    if (colon == std::string::npos || dot == std::string::npos || dot < colon)
        return fmt::format("{} is not OBJECT:Component.Operation", w[1]);
    const std::string objectName = w[1].substr(0, colon);
    const TypeInfo* type = TypeInfo::Find(w[1].substr(colon + 1, dot - colon - 1));
    SceneObject* object = World::Find(objectName);
    if (!object) object = World::FindByPathEnding(objectName, true);
    if (!object || !type) return fmt::format("there is no {}", w[1].substr(0, dot));
    for (auto& c : object->Components())
        if (c->GetType() && c->GetType()->IsA(*type)) {
            // Only the first component of that type is asked. If it does not accept the operation,
            // the search stops and the command fails. A missing argument is passed as an empty
            // text.
            if (!c->Call(w[1].substr(dot + 1), w.size() == 3 ? w[2] : std::string())) break;
            // One frame runs before the command counts as done, so a fault logged by the operation
            // fails this command and not a later one.
            return RunFor(FrameSeconds);
        }
    return fmt::format("{} has no operation {}", w[1].substr(0, dot), w[1].substr(dot + 1));
}

}  // namespace kelto::drive
