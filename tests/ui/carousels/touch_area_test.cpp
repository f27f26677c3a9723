/*
 * Sends finger and mouse input to a region and compares the calls it makes, in order, as short
 * strings such as "moved 0 20,5". Recorder writes the call's name, the pointer's id and, except
 * for a cancel, a position counted from the region's pivot; updates are counted apart. Down, Move
 * and Up run a frame themselves, so the calls can be checked directly after them.
 */
#include "ui/carousels/touch_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

/// Writes down every call, with positions rounded to whole units.
class Recorder : public TouchArea {
public:
    std::vector<std::string> calls;
    int updates = 0;

private:
    void Note(const char* what, int id, Vec2 at) {
        calls.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(RoundToInt(at.x)) + "," +
                        std::to_string(RoundToInt(at.y)));
    }
    void ScrollUpdate() override { ++updates; }
    void TouchBegan(int id, Vec2 at) override { Note("began", id, at); }
    void TouchMoved(int id, Vec2 at) override { Note("moved", id, at); }
    void TouchEnded(int id, Vec2 at) override { Note("ended", id, at); }
    void TouchCanceled(int id) override { calls.push_back("canceled " + std::to_string(id)); }
};

// A region 100 × 50 in the middle of the screen, its pivot at its centre.
constexpr const char* Screen = R"(
Canvas: {}
children:
  Area:
    RectTransform: {sizeDelta: [100, 50]}
)";
constexpr Vec2 Centre{227, 127.5f};

struct Stage {
    UiStage ui;
    Recorder* area = nullptr;
    Stage() { area = &ui.Build(Screen).Find("Area")->Add<Recorder>(); }
};

TEST(TouchArea, FingersInsideBeginGesturesInTheRegionsOwnUnits) {
    Stage stage;
    stage.ui.Down(Centre + Vec2{10, 5});
    stage.ui.Move(Centre + Vec2{20, 5});
    stage.ui.Frame();  // a finger held still says nothing
    stage.ui.Up(Centre + Vec2{30, 5});
    EXPECT_EQ(stage.area->calls, (std::vector<std::string>{"began 0 10,5", "moved 0 20,5", "ended 0 30,5"}));
}

TEST(TouchArea, AFingerThatBeginsOutsideIsStillFollowedButStartsNothing) {
    Stage stage;
    // 80 is past the half width of 50, so the press itself leaves no entry.
    stage.ui.Down(Centre + Vec2{80, 0});
    stage.ui.Move(Centre + Vec2{0, 0});
    stage.ui.Up(Centre);
    EXPECT_EQ(stage.area->calls, (std::vector<std::string>{"moved 0 0,0", "ended 0 0,0"}));
    // Its end was counted down although its start was not, so no finger is held and the mouse works.
    stage.area->calls.clear();
    stage.ui.Down(Centre, Pointer::Mouse);
    // The mouse gives a moved in the same frame as its began, which a finger in the test above
    // does not.
    EXPECT_EQ(stage.area->calls, (std::vector<std::string>{"began -1 0,0", "moved -1 0,0"}));
}

TEST(TouchArea, TheMouseStandsInOnlyWhileNoFingerIsDown) {
    Stage stage;
    stage.ui.Down(Centre, 0);
    // Drops the finger's own began, so an entry found below could come only from the mouse's press
    // and lift.
    stage.area->calls.clear();
    stage.ui.Down(Centre + Vec2{5, 0}, Pointer::Mouse);
    stage.ui.Up(Centre + Vec2{5, 0}, Pointer::Mouse);
    EXPECT_TRUE(stage.area->calls.empty());
}

TEST(TouchArea, WithTouchOffOnlyTheUpdateRuns) {
    Stage stage;
    stage.area->touchEnabled = false;
    const int before = stage.area->updates;
    stage.ui.Down(Centre);
    stage.ui.Up(Centre);
    EXPECT_TRUE(stage.area->calls.empty());
    // One frame for the press and one for the lift.
    EXPECT_EQ(stage.area->updates, before + 2);
}

TEST(TouchArea, AllowedFromAnywhereAFingerOutsideBegins) {
    Stage stage;
    stage.area->allowTouchFromAnywhere = true;
    // 150 is well outside the region, and the position is still counted from its pivot.
    stage.ui.Down(Centre + Vec2{150, 0});
    EXPECT_EQ(stage.area->calls, (std::vector<std::string>{"began 0 150,0"}));
}

}  // namespace
}  // namespace kelto
