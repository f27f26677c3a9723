/*
 * Builds small elements from inline content and checks how their tweens start, stop and take over
 * from each other. Most checks read the object's scale or its group's alpha after a counted number
 * of frames. Tweens that write the same scale overwrite one another, so the value left at the end
 * tells which of them was still running. The fixture sets the content folder that the named tweens
 * are loaded from.
 */
#include "ui/elements/animated_element.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_curve.h"
#include "engine/assets/content_node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "ui/elements/animated_game_object.h"
#include "ui/elements/animated_play_icon.h"
#include "ui/elements/hidable_element.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) World::Frame(Frame);
}

// An empty component, needed just as an owner to start a play on.
struct Host : Component {};

class ElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetContentFolder("test-content");
        World::Frame(Frame);
    }
    static SceneObject& Build(std::string_view yaml) {
        return Assets::Build(ContentNode::Parse(yaml, "element.yaml"), "Element");
    }
};

TEST_F(ElementTest, AskingForAnAnimationEndsTheIdleLoopButNotAPlayACallerStartedOnItself) {
    SceneObject& object = Build("AnimatedElement: {inAnimation: Test/Tweens/Grow, idleAnimation: Test/Tweens/Shrink}");
    auto& element = *object.Get<AnimatedElement>();
    element.PlayIdleAnimation();
    RunFrames(3);
    const float idleScale = object.LocalScale().x;
    // Makes sure that the idle loop is really shrinking the object; otherwise the final check
    // could not tell that it had ended.
    ASSERT_LT(idleScale, 1);
    // The play belongs to this component on another object, so when the element stops its own idle
    // loop it does not stop this play.
    auto& screen = SceneObject::Create("Screen").Add<Host>();
    int completes = 0;
    screen.Start(*element.GetInAnimation(0, {nullptr, nullptr, [&] { ++completes; }}));
    // Asking again, even for a tween the element lacks, leaves the screen's play running.
    EXPECT_FALSE(element.GetOutAnimation(0));
    RunFrames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(object.LocalScale(), Vec3(1, 2, 1));  // the in-tween's end: no idle cycle came back over it
}

TEST_F(ElementTest, TheIdleLoopPlaysItsTweenAgainAndAgain) {
    SceneObject& object = Build("AnimatedElement: {idleAnimation: Test/Tweens/Grow}");
    object.Get<AnimatedElement>()->PlayIdleAnimation();
    // A new cycle begins in the frame the last one ends, so its first sample is what shows then.
    bool grown = false, again = false;
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        if (object.LocalScale().x > 0.8f) grown = true;
        // A small scale counts only after a large one, as the first cycle also starts small.
        if (grown && object.LocalScale().x < 0.3f) again = true;
    }
    EXPECT_TRUE(again);
}

TEST_F(ElementTest, AHidableElementFadesFromWhereverTheLastFadeStoppedAndSnapsToItsEnd) {
    SceneObject& object = Build(R"(
HidableElement: {inAnimationVariables: Test/Tweens/FullIn, outAnimationVariables: Test/Tweens/HalfOut}
children:
  Content: {CanvasGroup: {}}
)");
    auto& element = *object.Get<HidableElement>();
    CanvasGroup& group = element.GetCanvasGroupComonent();
    EXPECT_EQ(&group, object.Find("Content")->Get<CanvasGroup>());
    element.AnimateElementOUT();
    RunFrames(2);
    const float reached = group.alpha;
    // The call itself takes the first sample, and two frames add two more. Each is a sixth of the
    // 0.1 s fade, so alpha is 1 - 3/6 = 0.5.
    EXPECT_NEAR(reached, 1 - 3 * Frame / 0.1f, 1e-4f);
    element.AnimateElementIN();
    // Checked before any frame: the fade in starts at the alpha reached and covers a sixth of the
    // way to 1, so 0.5 becomes about 0.583.
    EXPECT_NEAR(group.alpha, reached + Frame / 0.1f * (1 - reached), 1e-4f);
    RunFrames(6);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(ElementTest, AHidableElementWithoutAGroupMakesOneOnItself) {
    SceneObject& object = Build("HidableElement: {}");
    object.Get<HidableElement>()->HideElement();
    ASSERT_TRUE(object.Get<CanvasGroup>());
    EXPECT_EQ(object.Get<CanvasGroup>()->alpha, 0);
}

TEST_F(ElementTest, SquashAndStretchKeepsAMirroredObjectsSign) {
    SceneObject& object = Build("scale: [-2, 1, 1]\nAnimatedGameObject: {}");
    // Width and height add up to 2 + 1 = 3 throughout: when the height drops to 0.9, x is -2.1.
    // The sign has to survive, or the object would flip over.
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        EXPECT_LT(object.LocalScale().x, 0);
        // The width gives what the height takes.
        EXPECT_NEAR(-object.LocalScale().x + object.LocalScale().y, 3, 1e-4f);
    }
}

TEST_F(ElementTest, APlayIconRestsHalfASecondBetweenPlaysAndHidesWhileItsButtonTakesNoPresses) {
    SceneObject& icon = Build("active: false\nAnimatedPlayIcon: {animations: [Test/Tweens/Grow, Test/Tweens/Shrink]}");
    icon.SetActive(true);
    RunFrames(8);  // both tweens are over; the shrink, started last, has the last word
    EXPECT_EQ(icon.LocalScale(), Vec3(0, 0, 1));
    // Frame 33, still within the rest of 30 frames that follows the tweens.
    RunFrames(25);
    EXPECT_EQ(icon.LocalScale(), Vec3(0, 0, 1));  // resting
    bool again = false;
    for (int i = 0; i < 10; ++i) {
        RunFrames(1);
        again = again || icon.LocalScale() != Vec3(0, 0, 1);
    }
    EXPECT_TRUE(again);
    auto& play = *icon.Get<AnimatedPlayIcon>();
    RunFrames(6);
    // From here on a z of 0 marks the hidden icon, whereas the end of the shrink leaves z at 1.
    play.OnButtonInteractable(false);  // during the rest
    // Over three times the rest, so a play still pending would have shown itself.
    RunFrames(100);
    EXPECT_EQ(icon.LocalScale(), Vec3(0, 0, 0));
    play.OnButtonInteractable(true);
    // No frame runs in between: the icon has to be back as soon as the button takes presses.
    EXPECT_NE(icon.LocalScale(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace kelto
