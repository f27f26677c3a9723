/*
 * Tests how raw events become the state a game reads each frame. SDL events are built by hand and
 * given to SdlInput, which translates them into calls on Input; other tests inject events straight
 * into Input at a time on its clock. BeginFrame comes first in a frame: it clears the edges of the
 * last one, such as presses, releases and movement, and brings in the injected events that are
 * due. What is handled after it belongs to that frame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/internal/sdl_input.h"

namespace kelto {
namespace {

constexpr float FrameSeconds = 1 / 60.f;

// Like the other builders here, it zeroes the whole event first, so fields a test does not set
// have a known value.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

// SDL gives finger positions as parts of the window from 0 to 1, with y downwards, unlike the
// mouse, which comes in pixels.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// `which` tells a real mouse from one SDL makes up out of a touch; the latter carries
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// `pad` is SDL's instance id, not the index a game uses; Input hands out the index when the pad is
// connected.
SDL_Event PadButton(Uint32 type, SDL_JoystickID pad, SDL_GameControllerButton button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

TEST(Input, TheMouseAndSeveralFingersArePointers) {
    Input input;
    internal::SdlInput sdl(input);
    // The size is needed both to scale fingers to pixels and to turn y over, so it is set before
    // any pointer event.
    sdl.SetWindowSize(800, 600);
    input.BeginFrame(FrameSeconds);
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 9002, 0.75f, 0.75f));
    // Adds no pointer: the finger has already been reported, and counting it again would give one
    // touch two pointers.
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 450, SDL_TOUCH_MOUSEID));  // the same touch, as a mouse
    ASSERT_EQ(input.Pointers().size(), 3u);
    // Fingers are numbered from 0 in the order they come down, whatever ids SDL gives them; the
    // mouse has its own number.
    const Pointer* mouse = input.FindPointer(Pointer::Mouse);
    const Pointer* first = input.FindPointer(0);
    const Pointer* second = input.FindPointer(1);
    ASSERT_TRUE(mouse && first && second);
    // y is turned over: 600 - 50 = 550. For the first finger 0.25 * 800 = 200 and 600 - 0.5 * 600
    // = 300.
    EXPECT_EQ(mouse->position, (Vec2{100, 550})) << "pixels from the bottom left";
    EXPECT_EQ(first->position, (Vec2{200, 300}));
    EXPECT_EQ(second->position, (Vec2{600, 150}));
    EXPECT_TRUE(first->down && second->down && mouse->down);

    input.BeginFrame(FrameSeconds);
    sdl.Handle(FingerEvent(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
    sdl.Handle(FingerEvent(SDL_FINGERUP, 9002, 0.75f, 0.75f));
    // Looked up again after BeginFrame, since the list of pointers changes from frame to frame.
    first = input.FindPointer(0);
    second = input.FindPointer(1);
    EXPECT_FALSE(first->down);
    EXPECT_TRUE(first->moved);
    // `delta` is the way moved, (0.5 - 0.25) * 800 = 200 pixels, while `start` stays where the
    // finger came down.
    EXPECT_EQ(first->delta, (Vec2{200, 0}));
    EXPECT_EQ(first->start, (Vec2{200, 300}));
    EXPECT_TRUE(second->up) << "listed for the frame it was lifted in";

    input.BeginFrame(FrameSeconds);
    // A lifted pointer stays for the frame of its release, so a game can see `up`, and is gone in
    // the next.
    EXPECT_EQ(input.FindPointer(1), nullptr);
    EXPECT_FALSE(input.FindPointer(0)->moved);
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 9003, 0.1f, 0.1f));
    EXPECT_NE(input.FindPointer(1), nullptr) << "a new finger takes the free number";
    // The mouse, finger 0 and the new finger 1; the lifted one is not counted.
    EXPECT_EQ(input.Pointers().size(), 3u);
}

TEST(Input, AfterTheWindowIsResizedPointersArePlacedOnTheNewSize) {
    Input input;
    internal::SdlInput sdl(input);
    sdl.SetWindowSize(800, 600);
    // A window event carries the new width and height in data1 and data2.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 1024;
    resized.window.data2 = 768;
    sdl.Handle(resized);
    input.BeginFrame(FrameSeconds);
    sdl.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    sdl.Handle(FingerEvent(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    // 768 - 50 = 718 with the new height; the old one would give 550. The finger lands at 0.5 *
    // 1024 = 512 and 768 - 0.25 * 768 = 576.
    EXPECT_EQ(input.FindPointer(Pointer::Mouse)->position, (Vec2{100, 718})) << "from the new bottom";
    EXPECT_EQ(input.FindPointer(0)->position, (Vec2{512, 576}));
}

TEST(Input, KeysComeByTheNameOfTheirPlace) {
    Input input;
    internal::SdlInput sdl(input);
    input.BeginFrame(FrameSeconds);
    sdl.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    sdl.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
    // Names are matched without regard to case, so "space" and "Space" are one key.
    EXPECT_TRUE(input.GetKeyDown("space") && input.GetKey("Space"));
    EXPECT_TRUE(input.GetKey("left shift"));
    input.BeginFrame(FrameSeconds);
    sdl.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true));
    EXPECT_FALSE(input.GetKeyDown("space")) << "a key's repeat is no new press";
    sdl.Handle(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    EXPECT_TRUE(input.GetKeyUp("space"));

    // No key-up is sent for the shift key in this test, so the loss of focus alone has to release
    // it. Otherwise it would stay held after the player switched windows.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.Handle(focus);
    EXPECT_FALSE(input.GetKey("left shift")) << "let go of when the window loses the focus";
}

TEST(Input, TheBackKeyIsEscapeThePhonesBackOrAPadsB) {
    struct Case {
        const char* what;
        SDL_Event event;
        bool back;
    };
    for (const Case& c : {Case{"escape", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), true},
                          Case{"phone", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), true},
                          Case{"pad b", PadButton(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_B), true},
                          Case{"pad back", PadButton(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_BACK), true},
                          Case{"pad a", PadButton(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_A), false},
                          Case{"space", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE), false}}) {
        // A new Input for each case, so a press from one cannot answer for the next.
        Input input;
        internal::SdlInput sdl(input);
        // Pad events name the pad by its instance id, so pad 3 has to be known before its buttons
        // count.
        input.GamepadConnected(3);
        input.BeginFrame(FrameSeconds);
        sdl.Handle(c.event);
        EXPECT_EQ(input.BackPressed(), c.back) << c.what;
        input.BeginFrame(FrameSeconds);
        // Like other presses, the back key answers for one frame only, though nothing here has let
        // go of it.
        EXPECT_FALSE(input.BackPressed()) << c.what;
    }
}

TEST(Input, APadPulledOutIsReleasedAndItsIndexFreed) {
    Input input;
    internal::SdlInput sdl(input);
    // The ids 40 and 41 get the indexes 0 and 1: the lowest free one is given, whatever the id.
    ASSERT_EQ(input.GamepadConnected(40), 0);
    ASSERT_EQ(input.GamepadConnected(41), 1);
    input.BeginFrame(FrameSeconds);
    sdl.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, 40, SDL_CONTROLLER_BUTTON_X));
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.which = 40;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // The largest value an SDL axis has, which becomes 1.
    stick.caxis.value = 32767;
    sdl.Handle(stick);
    EXPECT_TRUE(input.GetGamepadButton(0, GamepadButton::X));
    EXPECT_EQ(input.GetGamepadAxis(0, GamepadAxis::RightTrigger), 1);

    input.BeginFrame(FrameSeconds);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 40;
    sdl.Handle(removed);
    EXPECT_FALSE(input.IsGamepadConnected(0));
    EXPECT_TRUE(input.IsGamepadConnected(1));
    // Pulling the pad out counts as letting go, so a game waiting for the release still gets it
    // although the index is no longer connected.
    EXPECT_TRUE(input.GetGamepadButtonUp(0, GamepadButton::X));
    EXPECT_EQ(input.GetGamepadAxis(0, GamepadAxis::RightTrigger), 0);
    sdl.Handle(removed);  // twice is harmless
    // The new pad takes the freed index 0, while pad 41 keeps 1: indexes do not move up when a pad
    // goes.
    EXPECT_EQ(input.GamepadConnected(42), 0);
}

TEST(Input, LosingTheFocusLetsGoOfPadsAndAPadPluggedBackInDrivesAgain) {
    // Pad events as the driver injects them: the same finger number for the same pad.
    Input input;
    // Injected at time 0, these wait until the first BeginFrame and then happen in the order
    // given, so the pad is plugged in before its button and stick are used.
    input.Inject(0, {InputEvent::Kind::PadPlugged, "", 7});
    input.Inject(0, {InputEvent::Kind::PadButtonDown, "a", 7});
    input.Inject(0, {InputEvent::Kind::PadAxis, "leftx", 7, {0.9f, 0}});
    input.BeginFrame(FrameSeconds);
    ASSERT_TRUE(input.IsGamepadConnected(0));
    EXPECT_TRUE(input.GetGamepadButton(0, GamepadButton::A));
    EXPECT_GT(input.GetGamepadAxis(0, GamepadAxis::LeftX), 0.8f);

    // The window loses the focus with the pad held: its release never comes, so nothing may stay held after.
    input.BeginFrame(FrameSeconds);
    // Called after BeginFrame so that the release falls within this frame and can be seen as an
    // edge; the frame after shows neither button nor stick.
    input.ReleaseAll();
    EXPECT_TRUE(input.GetGamepadButtonUp(0, GamepadButton::A));
    input.BeginFrame(FrameSeconds);
    EXPECT_FALSE(input.GetGamepadButton(0, GamepadButton::A));
    EXPECT_EQ(input.GetGamepadAxis(0, GamepadAxis::LeftX), 0);
    EXPECT_TRUE(input.IsGamepadConnected(0)) << "the pad itself stays";

    // An event injected at the present clock time is due at once and happens in the next
    // BeginFrame.
    input.Inject(input.Clock(), {InputEvent::Kind::PadUnplugged, "", 7});
    input.BeginFrame(FrameSeconds);
    EXPECT_FALSE(input.IsGamepadConnected(0));
    // The same pad returns to index 0, and a press that arrives in the same frame as the plug
    // already counts.
    input.Inject(input.Clock(), {InputEvent::Kind::PadPlugged, "", 7});
    input.Inject(input.Clock(), {InputEvent::Kind::PadButtonDown, "start", 7});
    input.BeginFrame(FrameSeconds);
    EXPECT_TRUE(input.IsGamepadConnected(0));
    EXPECT_TRUE(input.GetGamepadButtonDown(0, GamepadButton::Start));
}

TEST(Input, InjectedEventsHappenOnTheSimulatedClock) {
    Input input;
    input.Inject(0.05, {InputEvent::Kind::KeyDown, "space"});
    input.Inject(0.05, {InputEvent::Kind::KeyUp, "space"});  // a tap inside one frame
    input.Inject(0.1, {InputEvent::Kind::PointerDown, "", 2, {10, 20}});
    input.Inject(0.1, {InputEvent::Kind::PointerMove, "", 2, {30, 20}});
    input.Inject(0.12, {InputEvent::Kind::PointerUp, "", 2, {30, 40}});
    int frame = 0;
    // Begins one frame and gives its number. In the loops below the last call has already begun
    // the frame that ends the loop, so the checks after `step() < 3` look at frame 3.
    const auto step = [&] {
        input.BeginFrame(FrameSeconds);
        return ++frame;
    };
    while (step() < 3) EXPECT_FALSE(input.GetKeyDown("space")) << frame;
    // Frame 3 ends at 3 / 60 = 0.05 s. Both events fall in it, and neither edge may be lost
    // although the key is up again by then.
    EXPECT_TRUE(input.GetKeyDown("space") && input.GetKeyUp("space")) << "at 0.05 s, the third frame";
    while (step() < 6) EXPECT_TRUE(input.Pointers().empty()) << frame;
    ASSERT_EQ(input.Pointers().size(), 1u) << "at 0.1 s, the sixth frame";
    // Down and move come in one frame: both flags are set and the position is the last one.
    EXPECT_TRUE(input.Pointers()[0].down && input.Pointers()[0].moved);
    EXPECT_EQ(input.Pointers()[0].position, (Vec2{30, 20}));
    step();
    // Frame 7 ends at 0.117 s, before the release at 0.12; frame 8 ends at 0.133 s and brings it.
    EXPECT_FALSE(input.Pointers()[0].up);
    step();
    EXPECT_TRUE(input.Pointers()[0].up);
    EXPECT_EQ(input.Pointers()[0].position, (Vec2{30, 40}));
}

}  // namespace
}  // namespace kelto
