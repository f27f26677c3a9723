/*
 * Steps the world in frames of a sixtieth of a second and checks how flashes, pulses, entrances
 * and a sprite wheel look at chosen moments. Most objects come from templates in the test content
 * folder, the others are built in place. The expected values follow from frame counts, so changing
 * a duration in a component or a template shifts them. The checks just before and just after a
 * change pin its timing to a few frames.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/effects/entrance_animations.h"
#include "ui/effects/white_flashes.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) World::Frame(Frame);
}

SceneObject& Make(std::string_view name) {
    Assets::SetContentFolder("test-content");
    SceneObject* made = Assets::Instantiate(name);
    // Fails here with a clear reason, where a null template would otherwise be dereferenced.
    if (!made) throw std::logic_error("no template");
    return *made;
}

float Alpha(SceneObject& object) {
    return object.Get<UiImage>()->color.a;
}

TEST(FlashWhite, FadesOutInTwentyFramesAndAFlashDuringTheFadeStartsItOver) {
    SceneObject& root = Make("Test/Effects/Flashes");
    SceneObject& flash = *root.Find("Flash");
    RunFrames(1);
    EXPECT_EQ(Alpha(flash), 0);
    flash.Get<FlashWhite>()->Flash();
    RunFrames(10);
    EXPECT_NEAR(Alpha(flash), 0.5f, 1e-4f);
    // Comes at half fade. Without a restart the flash would be gone 10 frames later, so being
    // visible after 19 proves that the fade began anew.
    flash.Get<FlashWhite>()->Flash();
    RunFrames(19);
    EXPECT_GT(Alpha(flash), 0);
    RunFrames(1);
    EXPECT_EQ(Alpha(flash), 0);
}

TEST(PulseWhite, SwellsFadesRestsRisesToHalfAndSwellsAgainUntilStopped) {
    SceneObject& root = Make("Test/Effects/Flashes");
    SceneObject& badge = *root.Find("Badge");
    SceneObject& overlay = *root.Find("Badge/Pulse");
    auto& pulse = *overlay.Get<PulseWhite>();
    RunFrames(1);
    pulse.Flash();
    EXPECT_EQ(Alpha(overlay), 1);
    // The pulse sits on the overlay but swells its parent, the badge, from a resting scale of 2 to
    // 2.1.
    EXPECT_NEAR(badge.LocalScale().x, 2.1f, 1e-4f);
    RunFrames(25);  // 1 / 1.2 s of fading is 50 frames: half way
    EXPECT_NEAR(Alpha(overlay), 0.5f, 0.02f);
    // The scale falls together with the alpha: half of the extra 0.1 is left at half fade.
    EXPECT_NEAR(badge.LocalScale().x, 2.05f, 0.002f);
    // 51 frames in all, one past the 50 of the fade, to allow for rounding.
    RunFrames(26);
    EXPECT_EQ(Alpha(overlay), 0);
    EXPECT_NEAR(badge.LocalScale().x, 2, 1e-4f);
    RunFrames(85);  // most of the 1.5 s rest
    EXPECT_EQ(Alpha(overlay), 0);
    bool swelled = false;
    // About five frames of the rest remain, then the rise. The exact moment of the next swell is
    // left open, within 30 frames.
    for (int i = 0; i < 30 && !swelled; ++i) {
        RunFrames(1);
        swelled = Alpha(overlay) == 1;
        if (!swelled) {
            // The rise has to stay under one half; the next swell then jumps straight to 1.
            EXPECT_LT(Alpha(overlay), 0.5f);
        }
    }
    EXPECT_TRUE(swelled);
    EXPECT_NEAR(badge.LocalScale().x, 2.1f, 1e-4f);
    pulse.Stop();
    // Longer than a full cycle, which the steps above bound at 51 + 85 + 30 = 166 frames.
    RunFrames(200);
    EXPECT_EQ(Alpha(overlay), 0);
    EXPECT_EQ(badge.LocalScale().x, 2);
}

TEST(Entrances, EachBringsItsElementHomeFromItsStart) {
    SceneObject& root = Make("Test/Effects/Entrances");
    auto at = [&](const char* name) { return root.Find(name)->Get<RectTransform>()->anchoredPosition; };
    // Already at its start before any frame has run, 600 units above its home at (10, 20), so it
    // never shows at home first.
    EXPECT_EQ(at("Slide"), Vec2(10, 620));
    EXPECT_EQ(root.Find("Zoom")->LocalScale(), Vec3(0.5f, 0.5f, 0));
    RunFrames(1);
    EXPECT_EQ(Alpha(*root.Find("Fade")), 0);
    RunFrames(10);
    EXPECT_EQ(at("Slide"), Vec2(10, 20));
    EXPECT_EQ(at("Move"), Vec2(30, -10));
    EXPECT_EQ(root.Find("Zoom")->LocalScale(), Vec3(1, 1, 1));
    // The wide tolerance allows for a fade that has not quite finished by now.
    EXPECT_NEAR(Alpha(*root.Find("Fade")), 1, 0.2f);
}

TEST(Entrances, EnabledAgainTheyReplayExceptThoseThatPlayOnce) {
    SceneObject& root = Make("Test/Effects/Entrances");
    SceneObject& slide = *root.Find("Slide");
    SceneObject& move = *root.Find("Move");
    SceneObject& fade = *root.Find("Fade");
    RunFrames(2);
    // Cut short: the slide goes home, and the move jumps to its end on the next enabling.
    slide.SetActive(false);
    move.SetActive(false);
    // No frame runs in between, so disabling itself must put the slide home.
    EXPECT_EQ(slide.Get<RectTransform>()->anchoredPosition, Vec2(10, 20));
    slide.SetActive(true);
    move.SetActive(true);
    EXPECT_EQ(slide.Get<RectTransform>()->anchoredPosition, Vec2(10, 620));
    EXPECT_EQ(move.Get<RectTransform>()->anchoredPosition, Vec2(30, -10));
    RunFrames(20);
    // A marker value: a replayed fade would write its own alpha over the 0.3.
    fade.Get<UiImage>()->color.a = 0.3f;
    fade.SetActive(false);
    fade.SetActive(true);
    RunFrames(10);
    EXPECT_EQ(Alpha(fade), 0.3f);  // it plays once in its life
}

TEST(ZoomInText, ARoundStartPutsItBackScaledToNothingAndHidden) {
    Event<int> states;
    // The event lives on this test's stack, so the static pointer to it has to be cleared before
    // the test returns.
    ZoomInText::UseGameStateEvent(&states);
    ZoomInText::isMultiplayerMatch = [] { return true; };
    SceneObject& text = SceneObject::Create("Zoom");
    text.SetPosition({5, 7, 0});
    text.Add<ZoomInText>();
    RunFrames(3);
    states.Raise(0);
    // State 0 leaves the text showing, so it is the round start that hides it and not just any
    // state.
    EXPECT_TRUE(text.ActiveSelf());
    states.Raise(ZoomInText::RoundStarted);
    EXPECT_FALSE(text.ActiveSelf());
    EXPECT_EQ(text.Position(), Vec3(5, 7, 0));
    EXPECT_EQ(text.LocalScale(), Vec3(0, 0, 0));
    ZoomInText::UseGameStateEvent(nullptr);
}

TEST(ZoomInOutWheel, HoldsEachSpriteThenFadesOutSwapsAndFadesIn) {
    SceneObject& wheel = Assets::Build(
        ContentNode::Parse("Image: {sprite: a/one}\nZoomInOutWheel: {currentImage: ., imgArray: [a/one, a/two], "
                           "stayStillTime: 0.5}",
                           "wheel.yaml"),
        "Wheel");
    auto& image = *wheel.Get<UiImage>();
    RunFrames(30);  // held opaque for half a game second
    EXPECT_EQ(image.color.a, 1);
    RunFrames(5);
    EXPECT_NEAR(image.color.a, 0.6f, 0.11f);
    // Frame 43 in all: the fade-out is over, and the sprite has moved on from the first entry of
    // imgArray to the second.
    RunFrames(8);
    EXPECT_EQ(image.sprite, "a/two");  // swapped while clear
    RunFrames(10);
    EXPECT_EQ(image.color.a, 1);
}

}  // namespace
}  // namespace kelto
