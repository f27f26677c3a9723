#include "ui/carousels/scroll_view_behavior.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

/// A picker of plain items made up front, that writes down what it is told.
class Picker : public ScrollViewBehavior, public ScrollViewBehavior::Listener {
public:
    explicit Picker(int count) : _count(count) {}
    std::vector<int> selected;
    std::vector<Ref<SceneObject>> items;

    void ItemSelected(SceneObject& item, ScrollViewBehavior&) override {
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (items[i] == &item) selected.push_back(i);
    }

private:
    void CreateList() override {
        // Items of a screen, which the layout places by their anchors.
        for (int i = 0; i < _count; ++i) {
            SceneObject& item = SceneObject::Create("Item" + std::to_string(i), &Owner());
            item.Add<RectTransform>().sizeDelta = {40, 40};
            items.emplace_back(&item);
        }
        itemCount = _count;
        SetListener(this);
    }
    SceneObject* ObjectAtIndex(int index, bool) override {
        // An index outside the list is a fault of the carousel, and shows here as a failed test.
        EXPECT_GE(index, 0);
        EXPECT_LT(index, _count);
        return index >= 0 && index < _count ? items[index].Get() : nullptr;
    }
    void ObjectHidden(SceneObject&) override {}
    int _count;
};

constexpr const char* Screen = R"(
Canvas: {}
children:
  Carousel:
    RectTransform: {sizeDelta: [300, 100]}
)";
constexpr Vec2 Centre{227, 127.5f};
constexpr float S = 30, D = 70;

struct Stage {
    UiStage ui;
    Picker* picker = nullptr;

    explicit Stage(int count, bool repeating = true) {
        SceneObject& screen = ui.Build(Screen);
        picker = &screen.Find("Carousel")->Add<Picker>(count);
        picker->repeating = repeating;
        ui.Frame();
    }
    /// A finger (or the mouse) drags by `by` over `steps` frames, holds still, and lets go.
    void Drag(float by, int finger = 0, int steps = 10, int holdFrames = 0) {
        ui.Down(Centre, finger);
        for (int i = 1; i <= steps; ++i) ui.Move(Centre + Vec2{by * static_cast<float>(i) / steps, 0}, finger);
        for (int i = 0; i < holdFrames; ++i) ui.Frame();
        ui.Up(Centre + Vec2{by, 0}, finger);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) ui.Frame();
    }
};

TEST(ScrollViewBehavior, EachNotchOfTheWheelOverItStepsOneItemAndNoneElsewhere) {
    Stage stage(5, false);
    const auto turn = [&](Vec2 at, Vec2 notches) {
        stage.ui.Frame([&](Input& in) {
            in.SetMousePosition(stage.ui.Pixels(at));
            in.ScrollWheel(notches);
        });
        stage.Run(30);
    };
    turn(Centre, {0, -1});  // towards the player: the next item
    EXPECT_EQ(stage.picker->CurrentItem(), 1);
    turn(Centre, {1, 0});  // to the right: the next
    EXPECT_EQ(stage.picker->CurrentItem(), 2);
    turn(Centre, {0, 1});
    EXPECT_EQ(stage.picker->CurrentItem(), 1);
    turn(Centre + Vec2{0, 90}, {0, -1});  // above the carousel
    EXPECT_EQ(stage.picker->CurrentItem(), 1);
}

TEST(ScrollViewBehavior, ADragHeldStillSelectsTheItemUnderTheCentreAndSettlesThere) {
    for (int finger : {0, Pointer::Mouse}) {
        Stage stage(5, false);
        EXPECT_EQ(stage.picker->selected, std::vector<int>{0}) << "told of the first item on the first frame";
        // Two items' worth to the left, held still for six frames: no flick.
        stage.Drag(-2 * D, finger, 10, 6);
        stage.Run(30);
        EXPECT_EQ(stage.picker->CurrentItem(), 2) << finger;
        EXPECT_NEAR(stage.picker->Position(), S + 2 * D, 1e-3f);
        EXPECT_EQ(stage.picker->State(), ScrollViewBehavior::ScrollState::None);
        EXPECT_EQ(stage.picker->selected, (std::vector<int>{0, 1, 2})) << "heard while dragging";
    }
}

TEST(ScrollViewBehavior, AFlickSlidesOnAndSnapsToAnItemButATapNeverScrolls) {
    Stage flicked(10, false);
    flicked.Drag(-70, 0, 3);  // fast: about 23 units a frame
    flicked.Run(2);
    EXPECT_EQ(flicked.picker->State(), ScrollViewBehavior::ScrollState::Sliding);
    flicked.Run(200);
    EXPECT_GT(flicked.picker->CurrentItem(), 1) << "slid past where the finger left it";
    EXPECT_NEAR(flicked.picker->Position(), S + D * static_cast<float>(flicked.picker->CurrentItem()), 1e-3f);

    Stage tapped(5, false);
    tapped.Drag(-3, 0, 1);  // within the 3 units that start a drag
    tapped.Run(30);
    EXPECT_EQ(tapped.picker->CurrentItem(), 0);
    EXPECT_FLOAT_EQ(tapped.picker->Position(), S);
}

TEST(ScrollViewBehavior, AFlickFasterThanTheCapSlidesAsIfAtTheCap) {
    for (float by : {-300.f, -180.f}) {  // 150 and 90 units a frame
        Stage stage(20, false);
        stage.Drag(by, 0, 2);
        // The release frame already slows it by 3 × its speed × dt.
        EXPECT_FLOAT_EQ(stage.picker->SwipingDelta(), ScrollViewBehavior::MaxScrollSwipingDelta * (1 - 3.f / 60)) << by;
    }
}

TEST(ScrollViewBehavior, APlainListShowsItsSpringPastAnEndAndReturns) {
    struct Case {
        float pull;
        float held;  // the list position while held
        int restsOn;
    };
    // Well past item 0, or past the last of 5 (the drag starts at the first move, a tenth of the pull): exactly S
    // of overshoot either way.
    for (const Case& c : {Case{250, S - S, 0}, Case{-300 - 4 * D, S + 4 * D + S, 4}}) {
        Stage stage(5, false);
        stage.ui.Down(Centre);
        for (int i = 1; i <= 10; ++i) stage.ui.Move(Centre + Vec2{c.pull * static_cast<float>(i) / 10, 0});
        stage.Run(6);
        EXPECT_NEAR(stage.picker->Position(), c.held, 1e-3f) << c.pull;
        EXPECT_EQ(stage.picker->CurrentItem(), c.restsOn) << "the index stays inside the list";
        stage.ui.Up(Centre + Vec2{c.pull, 0});
        stage.Run(120);
        EXPECT_NEAR(stage.picker->Position(), S + D * static_cast<float>(c.restsOn), 1e-3f) << c.pull;
    }
}

TEST(ScrollViewBehavior, ARepeatingListGoesTheShortWayRoundTheSeam) {
    Stage stage(4);
    stage.picker->GoToItem(3);
    stage.Run(1);
    EXPECT_LT(stage.picker->Position(), S) << "one step back across the seam, not three forward";
    stage.Run(20);
    EXPECT_EQ(stage.picker->CurrentItem(), 3);
    EXPECT_NEAR(stage.picker->Position(), S + 3 * D, 1e-3f);
    // After the last item comes the first again.
    stage.picker->OnRightClick();
    stage.Run(20);
    EXPECT_EQ(stage.picker->CurrentItem(), 0);
}

TEST(ScrollViewBehavior, ADragOfManyTurnsKeepsTheIndexInsideTheList) {
    for (int extra = 0; extra < 4; ++extra) {
        Stage stage(4);
        // Five turns and some backwards in one move, which the ends wrap by only one turn.
        const float by = 5 * 4 * D + 20 + D * static_cast<float>(extra);
        stage.ui.Down(Centre);
        stage.ui.Move(Centre + Vec2{5, 0});  // starts the drag
        stage.ui.Move(Centre + Vec2{5 + by, 0});
        stage.Run(6);
        stage.ui.Up(Centre + Vec2{5 + by, 0});
        for (int i = 0; i < 30; ++i) {
            stage.Run(1);
            ASSERT_GE(stage.picker->CurrentItem(), 0) << extra;
            ASSERT_LT(stage.picker->CurrentItem(), 4) << extra;
        }
    }
}

TEST(ScrollViewBehavior, ASpringLongerThanHalfAStepStillSelectsTheLastItem) {
    Stage stage(3, false);
    stage.picker->SetSpringLength(60);  // the clamp then lets the centre pass half-way beyond the last item
    stage.picker->SetCurrentItem(2);
    stage.Drag(-400, 0, 10, 6);
    EXPECT_EQ(stage.picker->CurrentItem(), 2);
}

TEST(ScrollViewBehavior, SettingTheItemClampsAndReportsAtOnce) {
    Stage stage(5);
    stage.picker->SetCurrentItem(10);
    EXPECT_EQ(stage.picker->CurrentItem(), 4);
    EXPECT_EQ(stage.picker->selected.back(), 4);
    EXPECT_FLOAT_EQ(stage.picker->Position(), S + 4 * D);
}

TEST(ScrollViewBehavior, ItemsShrinkWithDistanceAndHideOutOfRange) {
    Stage stage(5, false);
    const auto& items = stage.picker->items;
    EXPECT_EQ(items[0]->LocalPosition(), (Vec3{0, 0, 1}));
    EXPECT_FLOAT_EQ(items[0]->LocalScale().x, 1);
    // 70 away: between the full-size 50 and the smallest 100.
    EXPECT_EQ(items[1]->LocalPosition(), (Vec3{D, 0, 1}));
    EXPECT_FLOAT_EQ(items[1]->LocalScale().x, 0.8f);
    EXPECT_FALSE(items[2]->ActiveSelf()) << "140 away, past the visible 100";
    stage.picker->SetCurrentItem(2);
    EXPECT_TRUE(items[2]->ActiveSelf());
    EXPECT_FALSE(items[0]->ActiveSelf());
}

}  // namespace
}  // namespace kelto
