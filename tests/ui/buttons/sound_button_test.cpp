/*
 * Presses, drags and locks buttons on small screens built from text, and checks their sounds,
 * their content and the clicks they give. Stage replaces the shared sound function with a recorder
 * that notes each sound with its real time, and also collects what the button reports about being
 * interactable. Input goes through the UiStage, and a test looks at the result at once or after
 * some frames.
 */
#include "ui/buttons/sound_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "support/ui_stage.h"
#include "ui/buttons/button_sounds.h"
#include "ui/buttons/multi_image_button.h"

namespace kelto {
namespace {

struct Heard {
    std::string sound;
    double at;  // real seconds
};

/// A button in the middle of the screen whose label shows only while it can be pressed; `extra` goes on the button.
std::string Screen(const std::string& button = "SoundButton", const std::string& extra = "",
                   const std::string& downSound = "ui/down") {
    // The extra text lands inside the braces of the button's component, after other settings, so
    // it has to begin with a comma.
    return R"(
Canvas: {}
children:
  Buy:
    RectTransform: {sizeDelta: [80, 40]}
    Image: {}
    )" + button +
           R"(: {onButtonDownSound: ")" + downSound + R"(", onButtonUpSound: ui/up, buttonContent: Buy/Label,
                       contentOffset: [0, -3], pressedOffset: [0, 0])" +
           extra + R"(}
    children:
      Label: {RectTransform: {sizeDelta: [60, 20]}, Text: {text: Buy}, DisablingButtonContent: {}}
      Badge: {RectTransform: {sizeDelta: [10, 10]}}
)";
}
constexpr Vec2 Centre{227, 127.5f};

struct Stage {
    UiStage ui;
    SceneObject* screen = nullptr;
    SoundButton* button = nullptr;
    std::vector<Heard> heard;
    std::vector<bool> told;

    explicit Stage(const std::string& yaml = Screen()) {
        ButtonSounds::play = [this](std::string_view sound, bool) {
            heard.push_back({std::string(sound), Time::RealNow()});
        };
        screen = &ui.Build(yaml);
        button = screen->Find("Buy")->Get<SoundButton>();
        button->OnButtonInteractable.Add(&told, [this](bool interactable) { told.push_back(interactable); });
    }
    // The recorder holds this Stage's address; left in place, it would write into a dead vector at
    // the next sound.
    ~Stage() { ButtonSounds::play = &ButtonSounds::PlayEffect; }
    SceneObject& Label() const { return *screen->Find("Buy/Label"); }
    float BadgeY() const { return screen->Find("Buy/Badge")->Get<RectTransform>()->anchoredPosition.y; }
    float LabelY() const { return Label().Get<RectTransform>()->anchoredPosition.y; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) ui.Frame();
    }
};

TEST(SoundButton, TheReleaseSoundComesNoSoonerThanAGapAfterThePressSound) {
    Stage stage;
    stage.ui.Down(Centre);
    stage.ui.Up(Centre);  // a frame, about 0.017 s, later
    // 12 frames are 0.2 s, room for the delayed release sound.
    stage.Run(12);
    ASSERT_EQ(stage.heard.size(), 2u);
    EXPECT_EQ(stage.heard[0].sound, "ui/down");
    EXPECT_EQ(stage.heard[1].sound, "ui/up");
    // The sound can start only on a frame, hence the tolerance of one frame.
    EXPECT_NEAR(stage.heard[1].at - stage.heard[0].at, SoundButton::MinimumSoundGap, 1.f / 60);
}

TEST(SoundButton, ItsContentSinksWhileHeldAlsoWithoutAPressSound) {
    for (const char* sound : {"ui/down", ""}) {
        Stage stage(Screen("SoundButton", "", sound));
        stage.ui.Down(Centre);
        // Down runs a frame itself, so the label is read without another.
        EXPECT_FLOAT_EQ(stage.LabelY(), -3) << sound;
        stage.ui.Up(Centre);
        EXPECT_FLOAT_EQ(stage.LabelY(), 0) << sound;
    }
}

TEST(SoundButton, TellsOnceWhenItLocksAndAgainWhenItOpensHidingItsContentMeanwhile) {
    Stage stage;
    stage.button->interactable = false;
    stage.Run(3);
    // Three locked frames give one report, not three.
    EXPECT_EQ(stage.told, std::vector<bool>{false});
    EXPECT_FALSE(stage.Label().ActiveSelf());
    stage.button->interactable = true;
    stage.Run(1);
    EXPECT_EQ(stage.told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(stage.Label().ActiveSelf());
}

TEST(SoundButton, OpenedUnderAHeldFingerItShowsItsContentAtOnce) {
    Stage stage;
    stage.button->interactable = false;
    // No frame runs between the lock and the touch, so the frame inside Down has to hide the
    // label.
    stage.ui.Down(Centre);  // held on the locked button: over it, not pressing it
    EXPECT_FALSE(stage.Label().ActiveSelf());
    stage.button->interactable = true;
    stage.Run(1);
    // The finger came down while the button was locked, so opening it gives Highlighted and not a
    // press, and the label must not wait for the finger to lift.
    EXPECT_EQ(stage.button->State(), SelectionState::Highlighted);
    EXPECT_TRUE(stage.Label().ActiveSelf());
}

TEST(SoundButton, ADragThatStartsOnItScrollsTheListBehindAndDoesNotPressIt) {
    UiStage ui;
    // Rows is 300 high in a list of 100, which leaves 200 units to scroll. Row's centre lies 50
    // below the top, which is the middle of the list and so under the finger.
    SceneObject& screen = ui.Build(R"(
Canvas: {}
children:
  List:
    RectTransform: {sizeDelta: [200, 100]}
    Image: {}
    ScrollRect: {content: List/Rows, horizontal: false}
    children:
      Rows:
        RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 300]}
        children:
          Row: {RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -50], sizeDelta: [100, 40]}, Image: {}, SoundButton: {}}
)");
    int clicks = 0;
    screen.Find("List/Rows/Row")->Get<SoundButton>()->onClick.Add(&clicks, [&clicks] { ++clicks; });
    ui.Down(Centre);
    // Ten moves of 8 units add up to 80; the check below asks for 60, leaving room for what is
    // spent before the drag starts.
    for (int i = 1; i <= 10; ++i) ui.Move(Centre + Vec2{0, 8.f * static_cast<float>(i)});
    ui.Up(Centre + Vec2{0, 80});
    EXPECT_GE(screen.Find("List/Rows")->Get<RectTransform>()->anchoredPosition.y, 60);
    EXPECT_EQ(clicks, 0);
}

TEST(MultiImageButton, SwapsSpritesAndMovesObjectsWithItsStateAndFallsBackToNormalWhenHighlighted) {
    Stage stage(Screen("MultiImageButton", R"(,
        otherImagesToSwap: [{image: Buy, normalSprite: ui/up, pressedSprite: ui/down}],
        objectsToOffset: [{obj: Buy/Badge, normalPos: [0, 0], pressedPos: [0, -5], highlightedPos: [0, 2]}])"));
    UiImage& image = *stage.screen->Find("Buy")->Get<UiImage>();
    stage.ui.Down(Centre);
    EXPECT_EQ(image.sprite, "ui/down");
    EXPECT_FLOAT_EQ(stage.BadgeY(), -5);
    stage.ui.Up(Centre);
    EXPECT_EQ(image.sprite, "ui/up");
    // A finger that comes onto the button from beside it highlights it.
    stage.ui.Down(Centre + Vec2{100, 0});
    // The finger went down 100 units aside, past the button's half width of 40, so coming onto it
    // does not press it.
    stage.ui.Move(Centre);
    EXPECT_EQ(stage.button->State(), SelectionState::Highlighted);
    // A sprite the button is not set up with, so the last sprite check proves that entering writes
    // the normal one anew.
    image.sprite = "ui/other";
    stage.ui.Move(Centre + Vec2{100, 0});
    stage.ui.Move(Centre);
    EXPECT_EQ(image.sprite, "ui/up") << "no highlighted sprite: the normal one";
    // The badge does have a highlighted position, so it goes to 2 and not back to 0.
    EXPECT_FLOAT_EQ(stage.BadgeY(), 2);
}

}  // namespace
}  // namespace kelto
