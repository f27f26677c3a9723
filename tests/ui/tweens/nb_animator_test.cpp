/*
 * Checks an animator that runs a curve over a length of time, hands each value to a function and
 * reports how the animation ended, along with ready-made scalings and fades. The fixture records
 * values and reports in order, so a test can compare whole sequences. Animate applies a first
 * value inside the call, and each World::Frame brings the next one.
 */
#include "ui/tweens/nb_animator.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "ui/tweens/color_target.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {
namespace {

// A quarter is exact in binary floating point, so the sums up to 1 can be compared with equality.
constexpr float Frame = 0.25f;
using Event = NBAnimator::AnimationEventType;

struct Animations : ::testing::Test {
    NBAnimator* animator = &SceneObject::Create("Animator").Add<NBAnimator>();
    SceneObject& target = SceneObject::Create("Target");
    std::vector<float> values;
    std::vector<Event> reports;
    // The function holds this and ignores the object it is given, so it records values whatever
    // the target is.
    NBAnimator::NBAnimation Record() {
        return [this](Object*, float v) { values.push_back(v); };
    }
    NBAnimator::NBAnimationEvent Report() {
        return [this](Event e) { reports.push_back(e); };
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) World::Frame(Frame);
    }
};

TEST_F(Animations, AppliesTheCurveFromZeroInsideTheCallToOneAtTheEndAndReportsFinished) {
    Run(1);  // started inside a frame, as the game does, whose delta its first step counts
    const int64_t id = animator->Animate(&target, 1, NBBasicAnimations::Linear(0, 1), Record(), Report());
    EXPECT_EQ(id, 1);
    EXPECT_EQ(values, std::vector<float>{0});
    Run(4);
    // The value from the call itself is followed by four frames of 0.25 s, which make up the
    // length of 1.
    EXPECT_EQ(values, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(reports, std::vector<Event>{Event::AnimationFinished});
    EXPECT_FALSE(animator->IsRunning(id));
    animator->StopAnimation(id);  // already over: nothing
    Run(2);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Animations, ANoLengthAnimationEndsInsideTheCallAndIdsAreNeverReused) {
    const int64_t first = animator->Animate(&target, 0, NBBasicAnimations::Linear(0, 1), Record(), Report());
    // With no length the curve is read at its end alone: 1 is applied, and 0 never is.
    EXPECT_EQ(values, std::vector<float>{1});
    EXPECT_EQ(reports, std::vector<Event>{Event::AnimationFinished});
    EXPECT_FALSE(animator->IsRunning(first));
    // The report function may be left out. The id goes up although the first animation is already
    // over.
    EXPECT_EQ(animator->Animate(&target, 0, NBBasicAnimations::Linear(0, 1), Record()), first + 1);
}

TEST_F(Animations, AStoppedAnimationSkipsItsLastValueAndTimeScaleZeroHoldsIt) {
    Time::SetScale(0);
    const int64_t id = animator->Animate(&target, 1, NBBasicAnimations::Linear(0, 1), Record(), Report());
    Run(3);
    // One value comes from the call and one from each of the three frames: at time scale 0 the
    // curve is still applied, but stays at its start.
    EXPECT_EQ(values, (std::vector<float>{0, 0, 0, 0}));
    // Time runs again before the stop, so an animation that was still alive would move in the next
    // two frames.
    Time::SetScale(1);
    animator->StopAnimation(id);
    Run(2);
    EXPECT_EQ(values.back(), 0);
    // A stop reports a cancellation once, and no finish follows it.
    EXPECT_EQ(reports, std::vector<Event>{Event::AnimationCancelled});
}

/// Stands in for the canvas's image.
struct Tinted : Component, ColorTarget {
    Color color;
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
};

TEST_F(Animations, TheBasicAnimationsScaleAndFadeAndTheFadeInShowsTheObjectFromItsFirstPositiveValue) {
    Run(1);
    NBBasicAnimations::SimpleTransformScaling(&target, 1);
    EXPECT_EQ(target.LocalScale(), Vec3::All(0));
    // One frame more than the four that a length of 1 needs.
    Run(5);
    EXPECT_EQ(target.LocalScale(), Vec3::All(1));

    SceneObject& image = SceneObject::Create("Image");
    auto& tint = image.Add<Tinted>();
    NBBasicAnimations::SimpleImageFadeIn(&image, 1);
    // The first value is 0, which leaves the image hidden; the next frame gives 0.25 and shows it.
    EXPECT_FALSE(image.ActiveSelf());
    Run(1);
    EXPECT_TRUE(image.ActiveSelf());
    EXPECT_EQ(tint.color.a, 0.25f);
    Run(4);
    NBBasicAnimations::SimpleImageFadeOut(&image, 1);
    Run(5);
    // The fade out also deactivates the object once it has reached its end.
    EXPECT_FALSE(image.ActiveSelf());
    EXPECT_EQ(tint.color.a, 0);

    SceneObject::Destroy(image);
    NBBasicAnimations::SimpleImageFadeIn(&image, 1);
    Run(6);  // a gone object is left alone
}

}  // namespace
}  // namespace kelto
