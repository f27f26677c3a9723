/*
 * Tests named axes and buttons that a YAML text binds to keys and pads, or that code drives as
 * on-screen controls do. Player joins an Input with a VirtualInput and steps them in the order the
 * checks rely on: begin the frame, let events happen, then update. Raw axis values and button
 * states follow the input at once, while the smoothed value of a key-driven axis moves only in
 * Update. Faults go to a log shared by the tests, and TakeFaults is how they are read back.
 */
#include "engine/input/virtual_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace kelto {
namespace {

constexpr float FrameSeconds = 1 / 60.f;

// The bindings take several shapes on purpose: a single key or a list, one pad entry or several,
// and a pad axis or a pair of pad buttons. "w" serves both Vertical1 and Jump1. Only Vertical1
// sets a sensitivity, so Horizontal1 shows the default.
constexpr std::string_view Bindings = R"(
axes:
  Horizontal1: {negative: [a], positive: [d], gamepad: {index: 0, axis: leftx}}
  Vertical1:
    negative: s
    positive: [w]
    gamepad: [{index: 0, axis: lefty, invert: true}, {index: 0, negative: dpdown, positive: dpup}]
    sensitivity: 6
buttons:
  Jump1: {keys: [w, space], gamepad: {index: 0, button: a}}
  Boost2: {keys: [right shift], gamepad: {index: 1, button: rightshoulder}}
)";

/// The input of a game, stepped frame by frame as the engine's loop does.
struct Player {
    // Has to stand before `axes`, which is built from it: members are constructed in the order
    // they are declared.
    Input input;
    VirtualInput axes{input};

    Player() { EXPECT_TRUE(axes.LoadText(Bindings, "input.yaml")); }

    /// One frame, with `events` as what happened in it.
    void Frame(const std::function<void(Input&)>& events = {}) {
        // The order matters. BeginFrame clears the last frame's edges, so events before it would
        // lose theirs, and Update comes last so that smoothing already sees this frame's input.
        input.BeginFrame(FrameSeconds);
        if (events) events(input);
        axes.Update();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

TEST(VirtualInput, KeysDriveAxesAndGlideInAndOut) {
    Player player;
    player.Frame([](Input& in) { in.PressKey("d"); });
    EXPECT_EQ(player.axes.GetAxisRaw("Horizontal1"), 1);
    // The default sensitivity is 3 a second, so one frame of 1/60 s moves the axis by 0.05.
    EXPECT_NEAR(player.axes.GetAxis("Horizontal1"), 3 * FrameSeconds, 1e-5f);
    // With the first frame that makes twenty, and 20 * 0.05 = 1, where the value stops.
    player.Frames(19);
    EXPECT_EQ(player.axes.GetAxis("Horizontal1"), 1) << "full after a third of a second";

    player.Frame([](Input& in) { in.PressKey("a"); });
    EXPECT_EQ(player.axes.GetAxisRaw("Horizontal1"), 0) << "both ways at once point nowhere";
    player.Frame([](Input& in) { in.ReleaseKey("d"); });
    EXPECT_EQ(player.axes.GetAxisRaw("Horizontal1"), -1);
    // Just before, the axis was close to 1. Gliding alone would need about twenty frames to cross
    // 0, so a negative value after a single frame shows the snap.
    EXPECT_LT(player.axes.GetAxis("Horizontal1"), 0) << "snaps through 0 when turned about";

    player.Frame([](Input& in) { in.ReleaseKey("a"); });
    // More than the twenty frames a full glide takes, so the axis has come to rest at exactly 0
    // and does not swing past it.
    player.Frames(30);
    EXPECT_EQ(player.axes.GetAxis("Horizontal1"), 0);
    EXPECT_EQ(player.axes.GetAxisRaw("Horizontal1"), 0);

    // Each axis reads its own keys, and a key may drive an axis and a button.
    player.Frame([](Input& in) { in.PressKey("w"); });
    // Vertical1 has a sensitivity of 6, so its first frame gives 0.1, twice the step of
    // Horizontal1.
    EXPECT_NEAR(player.axes.GetAxis("Vertical1"), 6 * FrameSeconds, 1e-5f);
    EXPECT_TRUE(player.axes.GetButtonDown("Jump1"));
    EXPECT_EQ(player.axes.GetAxisRaw("Horizontal1"), 0);
}

TEST(VirtualInput, AnAxisReadWhileNothingIsHeldHearsTheNextPressAtOnce) {
    struct Case {
        const char* source;
        const char* axis;
        std::function<void(Input&)> press, release;
    };
    // A key and a pad button reach the axis by different ways, and each must end the state in
    // which nothing is held.
    const Case cases[] = {
        {"key", "Horizontal1", [](Input& in) { in.PressKey("d"); }, [](Input& in) { in.ReleaseKey("d"); }},
        {"pad button", "Vertical1", [](Input& in) { in.SetGamepadButton(7, GamepadButton::DpadUp, true); },
         [](Input& in) { in.SetGamepadButton(7, GamepadButton::DpadUp, false); }},
    };
    for (const Case& c : cases) {
        Player player;
        // Pad 7 is connected in both cases, so it gets index 0, the one Vertical1 is bound to. A
        // connected pad with nothing pressed still counts as nothing held.
        player.Frame([](Input& in) { in.GamepadConnected(7); });
        const char* axis = c.axis;
        EXPECT_EQ(player.axes.GetAxisRaw(axis), 0) << c.source;
        EXPECT_TRUE(player.input.NothingHeld()) << c.source;
        // Within the same frame, after the axis was read.
        c.press(player.input);
        EXPECT_FALSE(player.input.NothingHeld()) << c.source;
        // The axis was read as 0 earlier in this same frame. An answer remembered from then, while
        // nothing was held, would be wrong now, so the press has to count without waiting for a
        // new frame or an Update.
        EXPECT_EQ(player.axes.GetAxisRaw(axis), 1) << c.source;
        player.Frame();
        EXPECT_EQ(player.axes.GetAxisRaw(axis), 1) << c.source << " held on";
        c.release(player.input);
        // The same holds the other way: the release is seen before the next frame begins.
        EXPECT_EQ(player.axes.GetAxisRaw(axis), 0) << c.source << " let go";
        player.Frame();
        EXPECT_TRUE(player.input.NothingHeld()) << c.source;
    }
}

TEST(VirtualInput, PadsDriveAxesAndButtons) {
    Player player;
    player.Frame([](Input& in) {
        in.GamepadConnected(31);
        // Travel past the dead zone is stretched to the full range: (0.6 - 0.2) / (1 - 0.2) = 0.5,
        // with the sign kept.
        in.SetGamepadAxis(31, GamepadAxis::LeftX, -0.6f);
        in.SetGamepadAxis(31, GamepadAxis::LeftY, 0.1f);  // inside the dead zone
        in.SetGamepadButton(31, GamepadButton::DpadUp, true);
        in.SetGamepadButton(31, GamepadButton::A, true);
    });
    EXPECT_NEAR(player.axes.GetAxis("Horizontal1"), -0.5f, 1e-5f) << "0.6 of travel past a dead zone of 0.2";
    // The raw value gives only the direction, so half a push of the stick still reads -1.
    EXPECT_EQ(player.axes.GetAxisRaw("Horizontal1"), -1);
    // The stick rests within its dead zone and adds nothing, so the second pad entry of Vertical1
    // decides.
    EXPECT_EQ(player.axes.GetAxisRaw("Vertical1"), 1) << "from the pad's up button";
    EXPECT_TRUE(player.axes.GetButtonDown("Jump1"));
    EXPECT_FALSE(player.axes.GetButton("Boost2")) << "bound to the second pad";
    player.Frame([](Input& in) { in.SetGamepadAxis(31, GamepadAxis::LeftY, -1); });
    // The stick reads -1 when pushed up, which `invert` turns into +1. It counts in full at once,
    // whereas the button alone would have glided to only about 0.2 by this second frame.
    EXPECT_GT(player.axes.GetAxis("Vertical1"), 1 - 1e-5f) << "inverted stick up, plus the button";
}

TEST(VirtualInput, EdgesLastExactlyOneFrame) {
    struct Case {
        const char* source;
        std::function<void(Player&)> press, release;
    };
    // The three ways to hold a button: a bound key, a bound pad button, and code as on-screen
    // controls use it. All must show the same edges.
    const Case cases[] = {
        {"key", [](Player& p) { p.input.PressKey("space"); }, [](Player& p) { p.input.ReleaseKey("space"); }},
        {"pad",
         [](Player& p) {
             // Each case presses twice, so the pad is connected a second time while already
             // plugged in. It has to keep index 0, or Jump1 would not hear the second press.
             p.input.GamepadConnected(5);
             p.input.SetGamepadButton(5, GamepadButton::A, true);
         },
         [](Player& p) { p.input.SetGamepadButton(5, GamepadButton::A, false); }},
        {"code", [](Player& p) { p.axes.PressButton("Jump1"); }, [](Player& p) { p.axes.ReleaseButton("Jump1"); }},
    };
    for (const Case& c : cases) {
        Player player;
        // The press happens between BeginFrame and Update, as real events do.
        player.Frame([&](Input&) { c.press(player); });
        EXPECT_TRUE(player.axes.GetButtonDown("Jump1")) << c.source;
        EXPECT_TRUE(player.axes.GetButton("Jump1")) << c.source;
        player.Frame();
        EXPECT_FALSE(player.axes.GetButtonDown("Jump1")) << c.source;
        EXPECT_TRUE(player.axes.GetButton("Jump1")) << c.source;
        player.Frame([&](Input&) { c.release(player); });
        EXPECT_TRUE(player.axes.GetButtonUp("Jump1")) << c.source;
        EXPECT_FALSE(player.axes.GetButton("Jump1")) << c.source;
        player.Frame();
        EXPECT_FALSE(player.axes.GetButtonUp("Jump1")) << c.source;

        // A tap within one frame is both a press and a release.
        player.Frame([&](Input&) {
            c.press(player);
            c.release(player);
        });
        // Both edges have to be remembered for the frame, since the state at its end is the same
        // as before the tap.
        EXPECT_TRUE(player.axes.GetButtonDown("Jump1") && player.axes.GetButtonUp("Jump1")) << c.source;
        EXPECT_FALSE(player.axes.GetButton("Jump1")) << c.source;
    }
}

TEST(VirtualInput, ASecondKeyOnAHeldButtonIsNoNewPress) {
    Player player;
    player.Frame([](Input& in) { in.PressKey("w"); });
    player.Frame([](Input& in) { in.PressKey("space"); });
    // Edges belong to the button as a whole and not to its keys: it was already held by "w", so
    // "space" changes nothing.
    EXPECT_FALSE(player.axes.GetButtonDown("Jump1"));
    player.Frame([](Input& in) { in.ReleaseKey("w"); });
    EXPECT_FALSE(player.axes.GetButtonUp("Jump1")) << "space still holds it";
    EXPECT_TRUE(player.axes.GetButton("Jump1"));
}

TEST(VirtualInput, TwoPlayersHoldOnScreenControlsAtOnce) {
    Player player;
    // Steer2 is not in the bindings, so code has to register it before driving it.
    player.axes.RegisterAxis("Steer2");
    player.Frame([&](Input&) {
        player.axes.PressButton("Jump1");
        player.axes.PressButton("Boost2");
        player.axes.SetAxisNegative("Steer2");
        player.axes.SetAxisPositive("Horizontal1");
    });
    EXPECT_TRUE(player.axes.GetButton("Jump1") && player.axes.GetButton("Boost2"));
    EXPECT_TRUE(player.axes.GetButtonDown("Jump1") && player.axes.GetButtonDown("Boost2"));
    // Horizontal1 would move by only 0.05 in a frame if a key drove it; set by code it stands at 1
    // at once.
    EXPECT_EQ(player.axes.GetAxis("Steer2"), -1) << "set by code, with no gliding";
    EXPECT_EQ(player.axes.GetAxis("Horizontal1"), 1);

    player.Frame([&](Input&) { player.axes.ReleaseButton("Jump1"); });
    EXPECT_FALSE(player.axes.GetButton("Jump1"));
    EXPECT_TRUE(player.axes.GetButton("Boost2")) << "one player letting go does not release the other";
    EXPECT_TRUE(player.axes.GetButtonUp("Jump1"));
    EXPECT_FALSE(player.axes.GetButtonUp("Boost2"));

    // Removing the on-screen controls keeps the keys.
    player.axes.RemoveAxis("Horizontal1");
    player.axes.RemoveAxis("Steer2");
    EXPECT_FALSE(player.axes.HasAxis("Steer2"));
    player.Frame([](Input& in) { in.PressKey("d"); });
    EXPECT_EQ(player.axes.GetAxisRaw("Horizontal1"), 1);
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST(VirtualInput, AnUnpluggedPadReleasesItsControls) {
    Player player;
    player.Frame([](Input& in) {
        // The first pad connected gets index 0 and the second index 1, which are the indexes Jump1
        // and Boost2 are bound to.
        in.GamepadConnected(7);
        in.GamepadConnected(8);
        in.SetGamepadButton(7, GamepadButton::A, true);
        in.SetGamepadAxis(7, GamepadAxis::LeftX, 1);
        in.SetGamepadButton(8, GamepadButton::RightShoulder, true);
    });
    ASSERT_TRUE(player.axes.GetButton("Jump1") && player.axes.GetButton("Boost2"));
    ASSERT_EQ(player.axes.GetAxis("Horizontal1"), 1);

    player.Frame([](Input& in) {
        in.GamepadDisconnected(7);
        // Must have no effect: the B button would otherwise count as a press of the back key,
        // checked below.
        in.SetGamepadButton(7, GamepadButton::B, true);  // a late event of the pad that is gone
    });
    EXPECT_FALSE(player.axes.GetButton("Jump1"));
    EXPECT_TRUE(player.axes.GetButtonUp("Jump1"));
    // A stick that is gone leaves its axis at 0 in the same frame, with no gliding out.
    EXPECT_EQ(player.axes.GetAxis("Horizontal1"), 0);
    EXPECT_FALSE(player.input.BackPressed());
    EXPECT_TRUE(player.axes.GetButton("Boost2")) << "the other player's pad is untouched";
    player.Frame();
    // The release that came with the unplugging lasts one frame, like any other.
    EXPECT_FALSE(player.axes.GetButtonUp("Jump1"));

    // Plugged in again, it takes the free index back.
    player.Frame([](Input& in) { EXPECT_EQ(in.GamepadConnected(9), 0); });
    EXPECT_FALSE(player.axes.GetButton("Jump1"));
}

TEST(VirtualInput, MistakesInTheFileNameItsLine) {
    struct Case {
        const char* yaml;
        const char* fault;
    };
    for (const Case& c : {
             Case{"axes:\n  Steer: {negative: [a], positive: [banana]}\n", "input.yaml:2: unknown key banana"},
             Case{"buttons:\n  Jump:\n    keys: [w]\n    gamepad: {index: 0, button: z}\n",
                  "input.yaml:4: unknown gamepad button z"},
             Case{"buttons:\n  Jump: {keys: [w], colour: red}\n", "input.yaml:2: unknown field colour"},
             Case{"axes:\n  Steer: {gamepad: {index: 0, axis: sideways}}\n", "input.yaml:2: unknown gamepad axis"},
             Case{"axes: [unclosed\n", "input.yaml:"},
         }) {
        Input input;
        VirtualInput axes(input);
        EXPECT_FALSE(axes.LoadText(c.yaml, "input.yaml")) << c.yaml;
        // Taking the faults also empties the log, so each case counts its own only.
        const auto faults = Log::TakeFaults();
        // Exactly one fault for one mistake, and an ASSERT because the next line reads faults[0].
        ASSERT_EQ(faults.size(), 1u) << c.yaml;
        // rfind with position 0 looks only at the start of the text, so this asks whether the
        // message begins with the expected words.
        EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
    }
    Input input;
    VirtualInput axes(input);
    // An unknown name reads as not pressed, or 0, and is logged each time: one fault for the
    // button and one for the axis.
    EXPECT_FALSE(axes.GetButton("Nothing"));
    EXPECT_EQ(axes.GetAxis("Nothing"), 0);
    EXPECT_EQ(Log::TakeFaults().size(), 2u) << "reading an unknown name is a fault";
}

TEST(VirtualInput, TheGamesBindingsKeepThePlayersApart) {
    Input input;
    VirtualInput axes(input);
    // The bindings the game itself uses, by a path relative to the working directory. If they do
    // not load, the checks below mean nothing.
    ASSERT_TRUE(axes.Load("content/input.yaml"));
    input.BeginFrame(FrameSeconds);
    input.PressKey("right");
    input.PressKey("up");
    input.GamepadConnected(1);
    // The pad's id is 1 but it is the only one connected, so it gets index 0 and steers the first
    // player, the opposite way to the arrow key.
    input.SetGamepadAxis(1, GamepadAxis::LeftX, -1);
    EXPECT_EQ(axes.GetAxisRaw("Horizontal1"), -1) << "the first pad";
    // No Update has run: raw values and button edges are read straight from the input. Player
    // two's keys move only Horizontal2 and Jump2, and the pad moves only Horizontal1.
    EXPECT_EQ(axes.GetAxisRaw("Horizontal2"), 1);
    EXPECT_FALSE(axes.GetButton("Jump1"));
    EXPECT_TRUE(axes.GetButtonDown("Jump2"));
    EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace kelto
