/*
 * Builds a small mascot from an inline content tree and follows a promotion from the player's
 * profile into the figure's speech bubble, then from the bubble's button to the menu screen. Every
 * test makes its own Stage, whose profile starts with no promotion able to pass, and then opens
 * one in the profile or hands one straight to the bubble. The tests move time on through
 * Stage::Run, so a check that directly follows a call sees the state before another frame. Where a
 * button leads is read back from the recording screen on the root object.
 */
#include <gtest/gtest.h>

#include "characters/mascot/bobblehead_bubble.h"
#include "characters/mascot/bobblehead_controller.h"
#include "characters/mascot/promotion_manager.h"
#include "core/game_phase.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/scene/type.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "support/recording_menu_screen.h"

namespace kelto {

/// A menu screen on an object, that only remembers where it was sent.
struct TestMascotScreen : Component, testing::RecordingMenuScreen {
    static void Describe(Type<TestMascotScreen>&) {}
};
// The Figure tree names this component by its type name, so the engine has to know it before Stage
// builds the tree.
KELTO_COMPONENT(TestMascotScreen);

namespace {

// The paths inside the components start from the root, as in Mascot/Bubble/One, so renaming or
// moving a node means changing them too. The figure starts inactive. The two buttons stand at x 30
// and -30, off the middle, so that a test can see a lone button being moved.
constexpr const char* Figure = R"(
Canvas: {}
TestMascotScreen: {}
children:
  Mascot:
    active: false
    BobbleheadController: {rotationPoint: Mascot/Body, handRotationPoint: Mascot/Hand, bubble: Mascot/Bubble, appearTime: 0.4,
                           startRotation: -90, endRotation: 0, handStartRotation: 40, handEndRotation: 0}
    children:
      Body: {}
      Hand: {}
      Bubble:
        RectTransform: {sizeDelta: [120, 60]}
        BobbleheadBubble: {textElement: Mascot/Bubble/Label, button1: Mascot/Bubble/One,
                           button1Text: Mascot/Bubble/One/Label, button2: Mascot/Bubble/Two, useScaleAnimation: true, scaleSpeed: 2,
                           replayImage: Mascot/Bubble/Replay, replayText: Mascot/Bubble/Replay/Title}
        children:
          Replay:
            RawImage: {}
            ConstantWiggleMovement: {curve: easeInOut}
            children: {Title: {Text: {text: "", font: Body, size: 10}}}
          Label: {Text: {text: "", font: Body, size: 10}}
          One:
            at: [30, -20]
            children: {Label: {Text: {text: "", font: Body, size: 10}}}
          Two: {at: [-30, -20]}
)";

// The members initialise in the order they are declared, and each one needs those above it: the
// boot gives the game, the tree is built into the running menus, and the components are then
// looked up in the tree.
struct Stage {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    SceneObject& root = Assets::Build(ContentNode::Parse(Figure, "mascot.yaml"), "Menus");
    SceneObject& mascot = *root.Find("Mascot");
    BobbleheadController& figure = *mascot.Get<BobbleheadController>();
    BobbleheadBubble& bubble = *mascot.Find("Bubble")->Get<BobbleheadBubble>();

    Stage() {
        PlayerDataObject& p = game.PlayerData();
        // Together these values close the promotions' own conditions: no new level (101), like
        // reward already taken (102), no coins (103) and no upgrade points (104). A test that
        // wants a promotion reopens one of them.
        p.gamePhase = GamePhase::SkippedFlow;
        p.waitingForNewLevel = true;
        p.fbLikeRewardReclaimed = true;
        p.SetCoins(0);
        p.characterUpgradePoints.emplace();
        p.seenPromotionItems.reset();
    }
    void Run(float seconds) {
        // Time passes in whole frames, so a run can last up to about one frame longer than asked.
        // Checks should keep some distance from the exact end of an animation.
        for (float t = 0; t < seconds; t += testing::GameBoot::Frame) World::Frame(testing::GameBoot::Frame);
    }
};

TEST(BobbleheadController, WithNoPromotionToShowTheFigureStaysAway) {
    Stage stage;
    stage.figure.AppearAnimation();
    EXPECT_FALSE(stage.mascot.ActiveSelf());
    EXPECT_TRUE(stage.figure.Hidden());
}

// The figure shows the onboarding's tickets reward; dismissing the promotion takes bubble and figure away.
TEST(BobbleheadController, ThePromotionShowsInTheBubbleAndDismissingItTakesTheFigureAway) {
    Stage stage;
    // In this phase the tickets reward passes its condition, so AppearAnimation has something to
    // show.
    stage.game.PlayerData().gamePhase = GamePhase::NodeUnlocked;
    stage.figure.AppearAnimation();
    ASSERT_TRUE(stage.mascot.ActiveSelf());
    ASSERT_NE(stage.bubble.Item(), nullptr);
    EXPECT_EQ(stage.bubble.Item()->id, PromotionData::TicketsRewardId);
    EXPECT_FALSE(stage.mascot.Find("Bubble/Label")->Get<Text>()->text.empty());
    // At speed 2 the bubble needs 1 / 2 = 0.5 s to reach full scale; 0.6 s leaves a margin for
    // frame rounding.
    stage.Run(0.6f);
    EXPECT_FLOAT_EQ(stage.mascot.Find("Bubble")->LocalScale().x, 1) << "grown in half a second at speed 2";
    EXPECT_FALSE(stage.mascot.Find("Bubble/One")->ActiveSelf()) << "the reward has no button";

    stage.figure.DismissSelected();  // the reward may not be dismissed
    EXPECT_FALSE(stage.figure.Hidden());
    // The dismissal goes to the manager, not to the figure. The figure still counts as hidden at
    // once, before a frame has run, while its objects stay active until their animations end.
    PromotionManager::Of(stage.game).DismissPromotionItem();
    EXPECT_TRUE(stage.figure.Hidden());
    // Shrinking at twice the speed takes 1 / 4 = 0.25 s, and the swing has an appearTime of 0.4 s.
    // After 0.3 s the bubble is therefore gone but the figure still active; the second run brings
    // the total to 0.6 s, past both.
    stage.Run(0.3f);
    EXPECT_FALSE(stage.mascot.Find("Bubble")->ActiveSelf()) << "it shrinks twice as fast as it grew";
    EXPECT_TRUE(stage.mascot.ActiveSelf());
    stage.Run(0.3f);
    EXPECT_FALSE(stage.mascot.ActiveSelf()) << "swung out";
}

// The spend-coins promotion has one button, set in the middle, which takes the screen to the slot machine.
TEST(BobbleheadBubble, ALoneButtonSitsInTheMiddleAndSendsTheScreenOn) {
    Stage stage;
    for (const PromotionItem& item : PromotionData::PromotionItems()) {
        if (item.id != 103) continue;
        // The tree starts the figure inactive, so it is switched on by hand. With the scale
        // animation off, the buttons can be checked directly after Refresh, without running
        // frames.
        stage.mascot.SetActive(true);
        stage.bubble.useScaleAnimation = false;
        stage.bubble.Refresh(item);
    }
    SceneObject& one = *stage.mascot.Find("Bubble/One");
    EXPECT_TRUE(one.ActiveSelf());
    // The tree puts this button at x 30; Refresh moves it to 0 and leaves the height of -20 alone.
    EXPECT_EQ(one.LocalPosition().x, 0);
    EXPECT_EQ(one.LocalPosition().y, -20);
    EXPECT_FALSE(stage.mascot.Find("Bubble/Two")->ActiveSelf());
    stage.bubble.Btn1Selected();
    EXPECT_EQ(stage.root.Get<TestMascotScreen>()->went, std::vector<Menus>{Menus::Casino});
}

// A promotion that carries a loaded gallery video shows its thumbnail and title once the bubble has grown; one
// without shows no replay picture.
TEST(BobbleheadBubble, ALoadedGalleryVideoShowsItsThumbnailAndTitle) {
    Stage stage;
    PromotionItem item = PromotionItem::ItemWithAction([](PromotionItem& p) {
        p.textKeys = {"ok"};
        p.video = ReplayVideoRequest{};
        p.loadedVideo = ReplayVideo{.title = "Over the bar", .thumbImage = "replays/thumb/3"};
    });
    SceneObject& replay = *stage.mascot.Find("Bubble/Replay");
    stage.mascot.SetActive(true);
    stage.bubble.Refresh(item);
    EXPECT_FALSE(replay.ActiveSelf()) << "hidden while the bubble grows";
    stage.Run(0.6f);
    ASSERT_TRUE(replay.ActiveSelf());
    EXPECT_EQ(replay.Get<RawImage>()->texture, "replays/thumb/3");
    EXPECT_EQ(stage.mascot.Find("Bubble/Replay/Title")->Get<Text>()->text, "Over the bar");

    item.loadedVideo.reset();  // only a request: nothing loaded to show
    // The same bubble is refreshed while its picture is still showing, so this also proves that an
    // earlier video's picture is taken away again.
    stage.bubble.Refresh(item);
    stage.Run(0.6f);
    EXPECT_FALSE(replay.ActiveSelf());
}

}  // namespace
}  // namespace kelto
