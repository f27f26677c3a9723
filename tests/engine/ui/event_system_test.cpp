/*
 * Drives taps and presses through the event system and checks which button or handler receives
 * them, what state the button then shows, and what the system reports as visible. Several tests
 * share one screen of two buttons and a counter, into which they splice their own YAML. A click is
 * observed either by a C++ listener on onClick or by an operation that the content names and
 * UiProbe carries out. Positions are given in canvas units and turned into pixels by the stage.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "support/ui_stage.h"

namespace kelto {

/// Counts what content's buttons call on it, and logs the pointer events it takes itself.
struct UiProbe : Component, IPointerDownHandler, IPointerUpHandler {
    int total = 0;
    std::vector<std::string> events;
    void Add(int amount) { total += amount; }
    void OnPointerDown(const PointerEvent& e) override { events.push_back("down " + std::to_string(e.pointerId)); }
    void OnPointerUp(const PointerEvent& e) override { events.push_back("up " + std::to_string(e.pointerId)); }
    // Content calls operations by name, so Add has to be registered here before an onClick can
    // refer to it; a name the target lacks makes the build throw.
    static void Describe(Type<UiProbe>& type) { type.Operation("Add", &UiProbe::Add); }
};
KELTO_COMPONENT(UiProbe);

namespace {

// Two buttons side by side; whatever a case adds goes over the left one.
std::string Screen(const std::string& extra, const std::string& leftButton = "{}") {
    // The extra text lands after Right, so its indentation decides what it becomes: two spaces
    // make it the last child of the canvas, drawn over the buttons, and none makes it a component
    // of the canvas object itself. leftButton follows its key on the same line, so it is written
    // as a YAML flow mapping.
    return R"(
Canvas: {}
children:
  Counter: {UiProbe: {}}
  Left:
    RectTransform: {anchoredPosition: [-100, 0], sizeDelta: [80, 40]}
    Image: {}
    Button: )" +
           leftButton + R"(
    children:
      Label:
        RectTransform: {sizeDelta: [60, 20]}
        Text: {text: Play}
  Right:
    RectTransform: {anchoredPosition: [100, 0], sizeDelta: [80, 40]}
    Image: {}
    Button: {onClick: [{target: /Screen/Counter, call: Add, argument: 10}]}
)" + extra;
}

// The canvas is 454 x 255 units, so its middle is (227, 127.5), and the buttons' anchored offsets
// of -100 and 100 are added to that.
constexpr Vec2 LeftCentre{227 - 100, 127.5f};
constexpr Vec2 RightCentre{227 + 100, 127.5f};

TEST(EventSystem, ATapReachesTheButtonUnlessItIsCoveredOrLocked) {
    struct Case {
        const char* what;
        std::string extra;
        std::string leftButton;
        int clicks;
    };
    // At 200 x 200 around the left button's centre, it hides that button whole and ends at the
    // canvas's middle, short of the right one. The closing newline lets a case add further
    // components at four spaces.
    const std::string cover = "  Cover:\n    RectTransform: {anchoredPosition: [-100, 0], sizeDelta: [200, 200]}\n";
    const Case cases[] = {
        {"a plain button", "", "{}", 1},
        {"a tap on its label bubbles up to it", "", "{}", 1},
        {"covered by a panel", cover + "    Image: {color: '#14162b'}\n", "{}", 0},
        {"covered by a panel that lets pointers through", cover + "    Image: {raycastTarget: false}\n", "{}", 1},
        {"covered by a panel scaled to nothing", cover + "    scale: [0, 0, 1]\n    Image: {}\n", "{}", 1},
        {"covered by a see-through group", cover + "    Image: {}\n    CanvasGroup: {blocksRaycasts: false}\n", "{}",
         1},
        {"disabled", "", "{interactable: false}", 0},
    };
    for (const Case& c : cases) {
        UiStage stage;
        SceneObject& screen = stage.Build(Screen(c.extra, c.leftButton));
        int clicks = 0;
        Button& left = *screen.Find("Left")->Get<Button>();
        left.onClick.Add(&clicks, [&clicks] { ++clicks; });
        stage.Tap(LeftCentre);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_TRUE(Log::TakeFaults().empty()) << c.what;
        // The listener holds a reference to this pass's clicks, so the screen goes while that
        // variable still exists.
        SceneObject::DestroyImmediately(screen);
    }
}

TEST(EventSystem, AGroupThatLocksItsChildrenStopsTheirButtons) {
    UiStage stage;
    // Without indentation the group sits on the root, so the lock has to reach the button from its
    // parent.
    SceneObject& screen = stage.Build(Screen("") + "CanvasGroup: {interactable: false}\n");
    int clicks = 0;
    screen.Find("Left")->Get<Button>()->onClick.Add(&clicks, [&clicks] { ++clicks; });
    stage.Tap(LeftCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(screen.Find("Left")->Get<Button>()->State(), SelectionState::Disabled);
}

TEST(EventSystem, ContentsCallsRunOnTheirTargetAndASlideOffCancelsTheTap) {
    UiStage stage;
    SceneObject& screen = stage.Build(Screen(""));
    UiProbe& counter = *screen.Find("Counter")->Get<UiProbe>();
    stage.Tap(RightCentre);
    EXPECT_EQ(counter.total, 10);
    // Pressed, slid off and lifted elsewhere: no tap.
    stage.Down(RightCentre);
    // Right spans 287 to 367 across, so lifting at 427 is outside it.
    stage.Up({RightCentre.x + 100, RightCentre.y});
    EXPECT_EQ(counter.total, 10);
    EXPECT_TRUE(Log::TakeFaults().empty());
    // A hidden target still takes its calls, as a button that shows a hidden panel needs; a disabled component
    // does not.
    screen.Find("Counter")->SetActive(false);
    stage.Tap(RightCentre);
    EXPECT_EQ(counter.total, 20);
    EXPECT_TRUE(Log::TakeFaults().empty());
    counter.SetEnabled(false);
    stage.Tap(RightCentre);
    EXPECT_EQ(counter.total, 20);
    // The refused call is reported as one fault, whereas the call on the hidden target logged
    // none.
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST(EventSystem, AButtonCallingAnOperationItsTargetLacksIsAnErrorOfItsLine) {
    UiStage stage;
    std::string error;
    try {
        Assets::Build(ContentNode::Parse("Canvas: {}\nchildren:\n  Counter: {UiProbe: {}}\n  Go:\n"
                                         "    Button: {onClick: [{target: /Screen/Counter, call: Subtract}]}\n",
                                         "screen.yaml"),
                      "Screen");
    } catch (const ContentError& e) {
        error = e.what();
    }
    // The name is checked while the content is built, without a click. Button stands on the fifth
    // line of the text. If the build did not throw, error would still be empty and fail here.
    EXPECT_EQ(error, "screen.yaml:5: nothing on 'Screen/Counter' has an operation 'Subtract'");
}

TEST(EventSystem, TwoPlayersHoldTwoButtonsAtOnce) {
    UiStage stage;
    SceneObject& screen = stage.Build(Screen(""));
    Button& left = *screen.Find("Left")->Get<Button>();
    Button& right = *screen.Find("Right")->Get<Button>();
    int leftClicks = 0;
    left.onClick.Add(&leftClicks, [&leftClicks] { ++leftClicks; });
    stage.Frame([&](Input& in) {
        in.PointerDown(7, stage.Pixels(LeftCentre));
        in.PointerDown(8, stage.Pixels(RightCentre));
    });
    stage.Frame();
    EXPECT_EQ(left.State(), SelectionState::Pressed);
    EXPECT_EQ(right.State(), SelectionState::Pressed);
    stage.Up(LeftCentre, 7);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(left.State(), SelectionState::Normal);
    EXPECT_EQ(right.State(), SelectionState::Pressed);  // the other finger still holds it
    // Right's call would add 10 on release, and its finger has not been lifted.
    EXPECT_EQ(screen.Find("Counter")->Get<UiProbe>()->total, 0);
}

TEST(EventSystem, APressedButtonSinksOntoItsLipAndTintsItsFace) {
    UiStage stage;
    SceneObject& screen =
        stage.Build(Screen("", "{pressedOffset: [0, -3], colors: {normal: '#ffffff', pressed: '#808080'}}"));
    SceneObject& left = *screen.Find("Left");
    const float resting = left.Position().y;
    stage.Down(LeftCentre);
    stage.Frame();
    EXPECT_FLOAT_EQ(left.Position().y, resting - 3);
    EXPECT_NEAR(left.Get<Graphic>()->DrawnColor(1).r, 128 / 255.f, 1e-4f);
    stage.Up(LeftCentre);
    stage.Frame();
    EXPECT_FLOAT_EQ(left.Position().y, resting);
    EXPECT_EQ(left.Get<Graphic>()->DrawnColor(1).r, 1);
}

TEST(EventSystem, LookListsWhatShowsWithItsRectangleInPixels) {
    UiStage stage;
    SceneObject& screen =
        stage.Build(Screen("  Hidden:\n    RectTransform: {}\n    CanvasGroup: {alpha: 0}\n    Text: {text: Boo}\n"));
    const std::vector<ShownElement> shown = EventSystem::Showing();
    std::vector<std::string> paths;
    for (const ShownElement& e : shown) paths.push_back(e.path);
    // Counter has no graphic and Hidden is at alpha 0, so neither is listed; the rest come in tree
    // order, parent before child.
    EXPECT_EQ(paths, (std::vector<std::string>{"Screen/Left", "Screen/Left/Label", "Screen/Right"}));
    const float scale = 2;  // 908 x 510 pixels for 454 x 255 units
    // The button has no Text itself; the word comes from its Label child.
    EXPECT_EQ(shown[0].text, "Play");
    EXPECT_NEAR(shown[0].screenRect.min.x, (LeftCentre.x - 40) * scale, 1e-2f);
    EXPECT_NEAR(shown[0].screenRect.max.y, (LeftCentre.y + 20) * scale, 1e-2f);
    auto at = EventSystem::ElementAt(stage.Pixels(RightCentre));
    ASSERT_TRUE(at);
    EXPECT_EQ(at->path, "Screen/Right");
    EXPECT_FALSE(EventSystem::ElementAt(stage.Pixels({5, 5})));
    screen.Find("Left")->Get<Button>()->interactable = false;
    EXPECT_FALSE(EventSystem::Showing()[0].interactable);
}

TEST(EventSystem, AHandlerOnAParentTakesWhatItsChildrenDoNot) {
    UiStage stage;
    SceneObject& screen = stage.Build(R"(
Canvas: {}
UiProbe: {}
children:
  Panel:
    RectTransform: {sizeDelta: [100, 100]}
    Image: {}
)");
    UiProbe& probe = *screen.Get<UiProbe>();
    stage.Tap({227, 127});
    stage.Tap({10, 10});  // on the canvas, but on no graphic
    // Panel has an Image but no handler, so its tap climbs to the probe on the canvas. The second
    // tap is outside Panel, which starts at x = 177, and adds no events although the probe's own
    // object is the canvas.
    EXPECT_EQ(probe.events, (std::vector<std::string>{"down 0", "up 0"}));
}

}  // namespace
}  // namespace kelto
