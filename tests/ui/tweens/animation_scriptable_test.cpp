/*
 * Checks tween assets by playing them as routines on a host component. AnimationRoutine takes the
 * target, a delay and the callbacks; Start runs the routine to its first wait, and each
 * World::Frame then carries it on by 1/60 s. The tests count the callbacks and read the scale,
 * position, angle or alpha that the target is left with. The progress of a play belongs to its
 * routine and not to the asset, so one tween can play on several targets at once.
 */
#include "ui/tweens/animation_scriptable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

// Has no behaviour of its own; it is there because a routine is started on a component.
struct Host : Component {};

/// What the callbacks of one play saw.
struct Calls {
    int starts = 0, steps = 0, completes = 0;
    // The lambdas hold this, so a Calls object must stay where it is for as long as its play can
    // still run.
    TweenCallbacks Callbacks() {
        return {[this] { ++starts; }, [this] { ++steps; }, [this] { ++completes; }};
    }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetContentFolder("test-content");
        World::Frame(Frame);  // so that the frame time is known when a play starts
    }
    static const AnimationScriptable& Tween(std::string_view name) {
        const auto* tween = Assets::Load<AnimationScriptable>(std::string("Test/Tweens/") + std::string(name));
        // Ends the test with an error instead of dereferencing null when the asset is not found.
        if (!tween) throw std::logic_error("no tween");
        return *tween;
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) World::Frame(Frame);
    }
    SceneObject& target = SceneObject::Create("Target");
    Host& host = SceneObject::Create("Host").Add<Host>();
};

TEST_F(TweenTest, AScaleSamplesInsideItsStartThenEachFrameAndEndsExactlyOnItsLastKey) {
    Calls calls;
    host.Start(Tween("Grow").AnimationRoutine(target, 0, calls.Callbacks()));
    // No frame has run since Start, so the start callback came from inside that call.
    EXPECT_EQ(calls.starts, 1);
    // One frame is a sixth of the 0.1 s, so x is already about 0.167.
    EXPECT_NEAR(target.LocalScale().x, Frame / 0.1f, 1e-4f);  // the starting frame's time is already in
    Run(10);
    // Compared exactly, because the last value must be the key itself and not a sample close to
    // it. Ten frames are more than the six that the tween takes.
    EXPECT_EQ(target.LocalScale(), Vec3(1, 2, 1));
    EXPECT_EQ(calls.completes, 1);
    EXPECT_EQ(calls.steps, 5);  // six samples at 1/60 s over 0.1 s; no step after the last
}

TEST_F(TweenTest, PlayedBackwardItEndsOnTheCurvesStart) {
    host.Start(Tween("Shrink").AnimationRoutine(target, 0, {}));
    // Still high after the first sample, so the play came from the curve's end; played forward it
    // would be near 0.
    EXPECT_GT(target.LocalScale().x, 0.8f);
    Run(10);
    EXPECT_EQ(target.LocalScale(), Vec3(0, 0, 1));
}

TEST_F(TweenTest, TweensPlayOnRealTimeWhileTheGameIsPausedAndShowAHiddenTarget) {
    // With game time stopped, whatever moves from here on moves by real time.
    Time::SetScale(0);
    target.SetActive(false);
    Calls calls;
    // The delay of 0.05 s is three frames long, so nothing has started when the call returns, and
    // the four frames below are enough to pass it.
    host.Start(Tween("Grow").AnimationRoutine(target, 0.05f, calls.Callbacks()));
    EXPECT_EQ(calls.starts, 0);
    Run(4);
    // Nothing in the test shows the target again; the play does so itself.
    EXPECT_TRUE(target.ActiveSelf());
    EXPECT_EQ(calls.starts, 1);
    Run(8);
    EXPECT_EQ(calls.completes, 1);
}

TEST_F(TweenTest, ACanvasGroupFadeWaitsItsDelayInGameTime) {
    auto& group = target.Add<CanvasGroup>();
    Time::SetScale(0);
    Calls calls;
    host.Start(Tween("GroupFade").AnimationRoutine(target, 0.05f, calls.Callbacks()));
    // Half a second of real time goes by, ten times the delay, and still the fade has not started.
    Run(30);
    EXPECT_EQ(calls.starts, 0);
    Time::SetScale(1);
    // Four frames of game time are about 0.067 s, just past the delay of 0.05 s.
    Run(4);
    EXPECT_EQ(calls.starts, 1);
    Time::SetScale(0);  // the fade itself goes on in real time
    Run(8);
    EXPECT_FLOAT_EQ(group.alpha, 0.8f);
    EXPECT_EQ(calls.completes, 1);
}

TEST_F(TweenTest, FadesKeepTheColourTheirTargetHadAndSetOnlyItsAlpha) {
    // The three channels differ, so a fade that reset or swapped them would be caught.
    const Color blue{0.1f, 0.2f, 0.9f, 1};
    SceneObject& image = SceneObject::Create("Image");
    image.Add<UiImage>().color = blue;
    SceneObject& sprite = SceneObject::Create("Sprite");
    sprite.Add<SpriteRenderer>().color = blue;
    // One host carries both plays at the same time.
    host.Start(Tween("GraphicFade").AnimationRoutine(image, 0, {}));
    host.Start(Tween("SpriteFade").AnimationRoutine(sprite, 0, {}));
    Run(10);
    EXPECT_EQ(image.Get<UiImage>()->color, blue.WithAlpha(0.8f));
    EXPECT_EQ(sprite.Get<SpriteRenderer>()->color, blue.WithAlpha(0.8f));
}

TEST_F(TweenTest, AFadeWithoutItsComponentOrAScaleWithoutItsCurvesAppliesNothingAndNeverCompletes) {
    struct Case {
        const char* tween;
        int starts;  // the graphic and sprite fades give up before their start, the others after it
    };
    for (const Case c : {Case{"GroupFade", 1}, {"GraphicFade", 0}, {"SpriteFade", 0}, {"NoCurve", 1}}) {
        SceneObject& bare = SceneObject::Create("Bare");
        Calls calls;
        host.Start(Tween(c.tween).AnimationRoutine(bare, 0, calls.Callbacks()));
        Run(10);
        EXPECT_EQ(calls.starts, c.starts) << c.tween;
        // Code that waits for the completion callback gets no call in these cases, not even after
        // a start was reported.
        EXPECT_EQ(calls.completes, 0) << c.tween;
        // A new object has scale 1 on each axis, so this shows that nothing was written to it.
        EXPECT_EQ(bare.LocalScale(), Vec3(1, 1, 1)) << c.tween;
    }
}

TEST_F(TweenTest, AMoveBringsItsTargetInAndEndsExactlyWhereItStood) {
    // The position is set before the play, which takes it as its end. The way from -20 to 40 is 60
    // units, and the first sample, a sixth of it, gives x = -10.
    target.SetPosition({40, 0, 0});
    host.Start(Tween("ComeIn").AnimationRoutine(target, 0, {}));
    // From start + (start - end point) = (-20, 0) towards the start.
    EXPECT_NEAR(target.Position().x, 40 - 60 * (1 - Frame / 0.1f), 1e-3f);
    EXPECT_EQ(target.Position().y, 0);
    Run(10);
    EXPECT_EQ(target.Position(), Vec3(40, 0, 0));
}

TEST_F(TweenTest, ARotationWithItsBoundsSwappedStillTurnsUpwardsByTheSpan) {
    host.Start(Tween("TurnBackward").AnimationRoutine(target, 0, {}));
    Run(10);
    // With the bounds 10 and -20 the span is 30, and it is added to the first bound: the angle
    // ends at 40, not at -20.
    EXPECT_NEAR(target.Angle(), 2 * 10 - (-20), 1e-3f);
}

TEST_F(TweenTest, WithoutLengthItCompletesAtOnceWithoutASingleStep) {
    Calls calls;
    host.Start(Tween("Instant").AnimationRoutine(target, 0, calls.Callbacks()));
    // No frame has run, so the whole play took place inside Start.
    EXPECT_EQ(calls.completes, 1);
    EXPECT_EQ(calls.steps, 0);
    // Even the curve's last key is not applied, so the target keeps the scale it had.
    EXPECT_EQ(target.LocalScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, OneAssetPlaysOnTwoTargetsApartAndAStoppedPlayNeverCompletes) {
    SceneObject& other = SceneObject::Create("Other");
    Calls first, second;
    RoutineHandle stopped = host.Start(Tween("Grow").AnimationRoutine(target, 0, first.Callbacks()));
    Run(2);
    host.Start(Tween("Grow").AnimationRoutine(other, 0, second.Callbacks()));
    stopped.Stop();
    // Three of the six samples are in, one from Start and two from the frames, so the scale is
    // about halfway and would change if the play went on.
    const Vec3 left = target.LocalScale();
    Run(10);
    EXPECT_EQ(target.LocalScale(), left);
    EXPECT_EQ(first.completes, 0);
    EXPECT_EQ(second.completes, 1);
    EXPECT_EQ(other.LocalScale(), Vec3(1, 2, 1));
}

TEST_F(TweenTest, TheBaseTweenWaitsAFrameAndTouchesNothing) {
    const AnimationScriptable base;
    Calls calls;
    RoutineHandle play = host.Start(base.AnimationRoutine(target, 0, calls.Callbacks()));
    EXPECT_TRUE(play.Running());
    Run(1);
    EXPECT_FALSE(play.Running());
    // Counts only go up, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(calls.starts + calls.steps + calls.completes, 0);
}

TEST(SharedTweens, EveryOneLoadsAndPlaysToItsEndOnAFittingTarget) {
    Assets::SetContentFolder("content");
    World::Frame(Frame);
    const std::vector<std::string> names = Assets::DataIn("Tweens/");
    // Keeps the loop from passing with nothing checked if the folder is empty or not found.
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        const auto* tween = Assets::Load<AnimationScriptable>(name);
        ASSERT_TRUE(tween) << name;
        SceneObject& target = SceneObject::Create("Target");
        // A group fade never completes without this component; the other tweens here must manage
        // with a plain object.
        target.Add<CanvasGroup>();
        int completes = 0;
        auto& host = SceneObject::Create("Host").Add<Host>();
        // The start and step callbacks may be null.
        host.Start(tween->AnimationRoutine(target, 0, {nullptr, nullptr, [&] { ++completes; }}));
        // 120 frames are 2 s, so each shared tween has to be over within that time.
        for (int i = 0; i < 120; ++i) World::Frame(Frame);
        EXPECT_EQ(completes, 1) << name;
    }
    // Read once after the loop, so a fault logged by any of the tweens fails the test.
    EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace kelto
