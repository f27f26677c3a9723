/*
 * Turns a ring of plain cards by finger, mouse and direct calls, and checks where the cards stand
 * and which one ends at the front. Ring makes its cards in CreateList, hands them out by index and
 * is its own listener, so a selection lands in its selected list. Stage builds the screen, adds
 * the ring and runs one frame, so a test starts with the ring laid out. Moves are awaited by
 * counting frames of a sixtieth of a second.
 */
#include "ui/carousels/ring_view_behavior.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas.h"
#include "support/ui_stage.h"
#include "ui/carousels/scroll_view_item.h"

namespace kelto {
namespace {

/// A card that remembers how faint the ring last made it.
struct Card : ScrollViewItem {
    float opacity = -1;
    void SetOpacity(float value) override { opacity = value; }
};

class Ring : public RingViewBehavior, public RingViewBehavior::Listener {
public:
    explicit Ring(int count) : _count(count) {}
    std::vector<int> selected;
    std::vector<Ref<SceneObject>> items;

    void ItemSelected(SceneObject& item, RingViewBehavior&) override {
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (items[i] == &item) selected.push_back(i);
    }

private:
    void CreateList() override {
        for (int i = 0; i < _count; ++i) {
            SceneObject& item = SceneObject::Create("Card" + std::to_string(i), &Owner());
            item.Add<Card>();
            item.Add<Canvas>();
            items.emplace_back(&item);
        }
        itemCount = _count;
        SetListener(this);
    }
    void AfterStart() override { SetCurrentItem(0); }
    SceneObject* ObjectAtIndex(int index, bool) override {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, _count);
        // A bad index fails the test but returns null, so the vector is not read out of bounds.
        return index >= 0 && index < _count ? items[index].Get() : nullptr;
    }
    void ObjectHidden(SceneObject&) override {}
    int _count;
};

constexpr const char* Screen = R"(
Canvas: {}
children:
  Ring:
    RectTransform: {sizeDelta: [300, 100]}
)";
constexpr Vec2 Centre{227, 127.5f};

struct Stage {
    UiStage ui;
    Ring* ring = nullptr;

    explicit Stage(int count) {
        SceneObject& screen = ui.Build(Screen);
        ring = &screen.Find("Ring")->Add<Ring>(count);
        ui.Frame();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) ui.Frame();
    }
    float RestOf(int item) const {
        // The position at which this card stands at the front: one spring length for card 0, then
        // one step more for each further card.
        return ring->SpringLength() + ring->DistanceBetweenItems() * static_cast<float>(item);
    }
};

TEST(RingViewBehavior, ItemsStandOnTheEllipseShrinkingFadingAndSortingTowardsTheBack) {
    Stage stage(10);
    // Ten cards stand 36° apart on an ellipse 300 wide: 150 × sin 36° = 88.17.
    EXPECT_NEAR(stage.ring->DistanceBetweenItems(), 88.17f, 0.01f);
    struct Case {
        int item;
        Vec3 at;
        float scale, opacity;
        int sortOrder;
    };
    // Card 1 worked out: y is -40 × cos 36° = -32.36, and the scale, which goes from 1 at the
    // front to 0.5 at the back, is 0.5 + 0.5 × (1 + cos 36°) / 2 = 0.9523. Card 5 stands opposite
    // card 0.
    for (const Case& c : {Case{0, {0, -40, 1}, 1, 1, -500}, Case{1, {88.17f, -32.36f, 1}, 0.9523f, 0.95f, -524},
                          Case{5, {0, 40, 1}, 0.5f, 0.5f, -750}}) {
        const SceneObject& item = *stage.ring->items[c.item];
        EXPECT_NEAR(item.LocalPosition().x, c.at.x, 0.01f) << c.item;
        EXPECT_NEAR(item.LocalPosition().y, c.at.y, 0.01f) << c.item;
        EXPECT_NEAR(item.LocalScale().x, c.scale, 1e-3f) << c.item;
        EXPECT_NEAR(item.Get<Card>()->opacity, c.opacity, 1e-3f) << c.item;
        EXPECT_EQ(item.Get<Canvas>()->sortOrder, c.sortOrder) << c.item;
    }
}

TEST(RingViewBehavior, AFingerDraggedByOneStepAndLiftedSlowlyBringsTheNextCardExactlyToTheFront) {
    // 0 is a finger and -1 the mouse; both have to drag alike.
    for (int finger : {0, -1}) {
        Stage stage(6);
        const float d = stage.ring->DistanceBetweenItems();
        stage.ui.Down(Centre, finger);
        for (int i = 1; i <= 10; ++i) stage.ui.Move(Centre + Vec2{-d * 1.1f * static_cast<float>(i) / 10, 0}, finger);
        // Six still frames take the speed out of the drag, so the lift is not a flick.
        stage.Run(6);
        stage.ui.Up(Centre + Vec2{-d * 1.1f, 0}, finger);
        stage.Run(20);
        EXPECT_EQ(stage.ring->CurrentItem(), 1);
        // A move whose last frame passes its time still ends on the card, not beyond it.
        EXPECT_NEAR(stage.ring->Position(), stage.RestOf(1), 1e-3f) << finger;
        EXPECT_EQ(stage.ring->State(), RingViewBehavior::ScrollState::None);
        EXPECT_EQ(stage.ring->selected, (std::vector<int>{0, 1}));
    }
}

TEST(RingViewBehavior, AFlickTurnsTheRingOnAndItSnapsToACard) {
    Stage stage(20);
    // Without repeating, the index does not wrap, so a larger index means further along.
    stage.ring->repeating = false;
    stage.ui.Down(Centre);
    for (int i = 1; i <= 4; ++i) stage.ui.Move(Centre + Vec2{-30.f * static_cast<float>(i), 0});
    stage.ui.Up(Centre + Vec2{-120, 0});
    EXPECT_EQ(stage.ring->State(), RingViewBehavior::ScrollState::Sliding);
    stage.Run(240);
    EXPECT_GT(stage.ring->CurrentItem(), 2) << "further than the finger's 120 units";
    EXPECT_NEAR(stage.ring->Position(), stage.RestOf(stage.ring->CurrentItem()), 1e-3f);
}

TEST(RingViewBehavior, GoingToACardTurnsTheFewerStepsATieForwards) {
    struct Case {
        int to;
        bool forwards;
    };
    // Of 6 cards, 3 is three steps either way and goes forwards; 4 is two back against four on, so
    // it goes backwards.
    for (const Case& c : {Case{3, true}, Case{4, false}, Case{1, true}, Case{5, false}}) {
        Stage stage(6);
        stage.ring->GoToItem(c.to, 0.2f);
        stage.Run(1);
        EXPECT_EQ(stage.ring->Position() > stage.RestOf(0), c.forwards) << c.to;
        stage.Run(15);
        EXPECT_EQ(stage.ring->CurrentItem(), c.to);
        EXPECT_EQ(stage.ring->State(), RingViewBehavior::ScrollState::None);
    }
}

TEST(RingViewBehavior, AMoveWhoseLastFrameIsLongEndsOnItsCard) {
    Stage stage(6);
    stage.ring->GoToItem(1, 0.2f);
    stage.Run(9);  // 0.15 s of the 0.2 s move
    // 0.15 s plus 0.1 s is 0.25 s, which is 0.05 s beyond the move's end. The long frame is made
    // by hand, input first and then the world.
    stage.ui.input.BeginFrame(0.1f);
    World::Frame(0.1f);
    EXPECT_EQ(stage.ring->State(), RingViewBehavior::ScrollState::None);
    EXPECT_NEAR(stage.ring->Position(), stage.RestOf(1), 1e-3f);
}

TEST(RingViewBehavior, AWaitedMoveStartsAfterItsDelayUnlessAFingerComesDown) {
    Stage waited(6);
    waited.ring->GoToItemAfterTime(2, 0.2f, 0.5f);
    // 25 frames are 0.42 s, still inside the 0.5 s wait; 55 are 0.92 s, past both the wait and the
    // 0.2 s move.
    waited.Run(25);
    EXPECT_EQ(waited.ring->CurrentItem(), 0);
    waited.Run(30);
    EXPECT_EQ(waited.ring->CurrentItem(), 2);

    Stage touched(6);
    touched.ring->GoToItemAfterTime(2, 0.2f, 0.5f);
    // The tap falls inside the wait and cancels it; a second later the ring is still on card 0.
    touched.ui.Down(Centre);
    touched.ui.Up(Centre);
    touched.Run(60);
    EXPECT_EQ(touched.ring->CurrentItem(), 0);
}

TEST(RingViewBehavior, WithFewerCardsThanSlotsEveryCardAlwaysShows) {
    Stage stage(3);
    for (int step = 0; step < 3; ++step) {
        // Goes to cards 1, 2 and 0, a full turn.
        stage.ring->GoToItem((step + 1) % 3);
        stage.Run(15);
        for (const auto& item : stage.ring->items) EXPECT_TRUE(item->ActiveSelf()) << step;
    }
    EXPECT_EQ(stage.ring->Owner().ChildCount(), 3);
}

}  // namespace
}  // namespace kelto
