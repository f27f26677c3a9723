/*
 * Drives the frame animation components over a tiny sprite index written to a temporary folder and
 * reads back which sprite is on show after each world frame. Four numbered frames serve nearly all
 * the tests, so a whole playback can be compared as a short list of digits. The components differ
 * in what moves them on: a timer in game or real time, a curve's value, or the speed of a target
 * object.
 */
#include "ui/sprites/frame_animations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/base/log.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

// Gives each test its own sprite index and fails it if a fault was logged, even when its own
// expectations all held.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The unnamed stream closes at the end of this statement, so the index is complete on disk
        // before its folder is announced.
        std::ofstream(folder / "fx.json") << R"({"pages": ["fx-0.png"], "sprites": {
            "f0": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4}, "f1": {"page": 0, "x": 4, "y": 0, "w": 4, "h": 4},
            "f2": {"page": 0, "x": 8, "y": 0, "w": 4, "h": 4}, "f3": {"page": 0, "x": 12, "y": 0, "w": 4, "h": 4},
            "glow_blue": {"page": 0, "x": 0, "y": 4, "w": 4, "h": 4},
            "glow_red": {"page": 0, "x": 4, "y": 4, "w": 4, "h": 4}}})";
        SetSpriteIndexFolder(folder.Path());
        World::Frame(Frame);
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }
    /// Built hidden, so that its hooks see the fields, then shown.
    static SceneObject& Build(const std::string& yaml) {
        SceneObject& object = Assets::Build(ContentNode::Parse("active: false\n" + yaml, "frames.yaml"), "Frames");
        object.SetActive(true);
        return object;
    }
    /// The frame shown after each of `frames` frames, by the number in its name ("f2" is 2).
    static std::vector<int> Shown(SceneObject& object, int frames) {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            World::Frame(Frame);
            const std::string& name = object.Get<SpriteRenderer>()->sprite.name;
            // Reads a single digit, so it suits only names that end in one; -1 means that the
            // renderer has no sprite.
            shown.push_back(name.empty() ? -1 : name.back() - '0');
        }
        return shown;
    }
    // A member, so that the folder exists before SetUp writes into it and lasts until after
    // TearDown.
    testing::TemporaryFolder folder;
};

constexpr const char* FourFrames = "[fx/f0, fx/f1, fx/f2, fx/f3]";

TEST_F(FrameTest, SimpleFramesPlayOnceThenPauseAndUnpausingPlaysOneMoreCycle) {
    SceneObject& object = Build(std::string("SpriteRenderer: {}\nSimpleFrameAnimation: {timeBetweenFrames: 0, "
                                            "animationFrames: ") +
                                FourFrames + "}");
    auto& animation = *object.Get<SimpleFrameAnimation>();
    animation.PlayOnce();
    // With no time between frames each world frame is a step: four steps show 0 to 3, then the
    // pause holds the last one.
    EXPECT_EQ(Shown(object, 6), (std::vector<int>{0, 1, 2, 3, 3, 3}));
    // The next frame has already wrapped to 0, which is why unpausing starts the cycle from the
    // beginning.
    EXPECT_EQ(animation.GetNextFrame(), 0);
    animation.UnPause();
    EXPECT_EQ(Shown(object, 5), (std::vector<int>{0, 1, 2, 3, 3}));
    // A jump shows the frame at once, and the next timed step shows it again before moving on.
    animation.ChangeFrameTo(2);
    EXPECT_EQ(object.Get<SpriteRenderer>()->sprite.name, "fx/f2");
    animation.UnPause();
    EXPECT_EQ(Shown(object, 2), (std::vector<int>{2, 3}));
}

TEST_F(FrameTest, ARedSpriteTakesTheRedFrames) {
    // The list names only the blue frame, yet a red sprite must not turn blue.
    SceneObject& object =
        Build("SpriteRenderer: {sprite: fx/glow_red}\nSimpleFrameAnimation: {animationFrames: [fx/glow_blue]}");
    World::Frame(Frame);
    EXPECT_EQ(object.Get<SpriteRenderer>()->sprite.name, "fx/glow_red");
}

TEST_F(FrameTest, SpriteFramesLoopPingPongOrPlayOnce) {
    struct Case {
        const char* flags;
        std::vector<int> shown;
    };
    // Each list starts at 1 because frame 0 is on show before the first step. Ping-pong shows each
    // end once before turning, plain looping wraps from 3 to 0, and playing once holds 3. With
    // both flags it neither stops nor returns to 0 but goes back and forth between the last two
    // frames.
    const Case cases[] = {
        {"PingPong: true", {1, 2, 3, 2, 1, 0, 1, 2}},
        {"PlayOnce: true", {1, 2, 3, 3, 3, 3, 3, 3}},
        {"PlayOnce: true, PingPong: true", {1, 2, 3, 2, 3, 2, 3, 2}},
        {"PingPong: false", {1, 2, 3, 0, 1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        // A step each frame: the time left goes below 0 on every frame of 1/60 s.
        SceneObject& object = Build(std::string("SpriteRenderer: {}\nSpriteRendererFrameAnimation: {FrameStepTime: "
                                                "0.001, AnimationFrames: ") +
                                    FourFrames + ", " + c.flags + "}");
        EXPECT_EQ(object.Get<SpriteRenderer>()->sprite.name, "fx/f0") << c.flags;
        EXPECT_EQ(Shown(object, 8), c.shown) << c.flags;
    }
}

TEST_F(FrameTest, AFramePlayThatDiesRemovesItsObjectAfterItsLastFrame) {
    SceneObject& object = Build(std::string("SpriteRenderer: {}\nSpriteRendererFrameAnimation: {FrameStepTime: 0.001, "
                                            "PlayOnce: true, DieAfterAnimation: true, AnimationFrames: ") +
                                FourFrames + "}");
    // The plain reference must not be used once the object is gone; the Ref turns false then and
    // can still be asked.
    Ref<SceneObject> kept(object);
    // Shown reads the renderer after each frame, so it may cover only the three frames the object
    // survives, showing 1, 2 and 3; the fourth is run directly.
    Shown(object, 3);
    EXPECT_TRUE(kept);
    World::Frame(Frame);
    EXPECT_FALSE(kept);
}

TEST_F(FrameTest, ImageFramesGoOnWhileTheGameIsPausedAndCanHideAtTheEnd) {
    SceneObject& object = Build(std::string("Image: {}\nImageFrameAnimation: {timeBetweenFrames: 0.001, Loop: false, "
                                            "DisableAfterAnimation: true, animationFrames: ") +
                                FourFrames + "}");
    Time::SetScale(0);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        World::Frame(Frame);
        // An image keeps its sprite as a plain name, and Shown reads a SpriteRenderer, so the
        // names are gathered here. The last one stays in place after the object has hidden itself.
        shown.push_back(object.Get<UiImage>()->sprite);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"fx/f1", "fx/f2", "fx/f3", "fx/f3", "fx/f3"}));
    EXPECT_FALSE(object.ActiveSelf());
    Time::SetScale(1);
}

TEST_F(FrameTest, ACurveShowsTheNearestFrameWithHalvesToEvenWithinTheFrames) {
    struct Case {
        float value;
        int shown;
    };
    // 2.5 lies halfway and goes to the even 2, where rounding up would give 3; 1.6 goes to 2; 9
    // and -4 are held to the last and first frames. At 0.4, which rounds to 0, the renderer is
    // still without a sprite after this one frame, hence -1.
    for (const Case c : {Case{2.5f, 2}, {1.6f, 2}, {9, 3}, {-4, 0}, {0.4f, -1}}) {
        // Two keys of equal value with flat tangents make the curve constant, so it does not
        // matter at what time it is read.
        SceneObject& object =
            Build("SpriteRenderer: {}\nCurveFrameAnimation: {frameCurve: [[0, " + std::to_string(c.value) +
                  ", 0, 0], [1, " + std::to_string(c.value) + ", 0, 0]], frames: " + FourFrames + "}");
        EXPECT_EQ(Shown(object, 1).back(), c.shown) << c.value;
    }
}

/// Moves its object sideways at a steady speed.
struct Slider : Component {
    float speed = 0;  // units a game second
    // Moves by game time, so the speed holds whatever the length of a frame.
    void OnFrame() override { Owner().SetPosition(Owner().Position() + Vec3{speed * Time::Delta(), 0, 0}); }
};

TEST_F(FrameTest, FramesTurnAtTheShortestTimeAboveTheTopSpeedAndStandStillWhenTheCurveSaysOverASecond) {
    for (const float speed : {0.f, 300.f}) {
        // The curve gives 2 throughout, which is over a second and means standing still; that is
        // the case at speed 0. At 300, above the maximum of 100, the shortest time is used instead
        // of the curve.
        SceneObject& object =
            Build(std::string("SpriteRenderer: {}\nFrameAnimationByVelocity: {Target: ., Frames: ") + FourFrames +
                  ", FrameChangingSpeed: [[0, 2, 0, 0], [1, 2, 0, 0]], "
                  "ShortestTimeBetweenFrames: 0.055, MaximumVelocity: 100}");
        object.Add<Slider>().speed = speed;
        Shown(object, 13);  // until a sample, 0.2 s after the first, has seen it move
        const std::vector<int> shown = Shown(object, 25);
        // 0.055 s is 3.3 frames, so a turn comes on every fourth; 25 samples have 24 gaps between
        // them, which makes 6 changes wherever in the cycle the sampling starts.
        int changes = 0;
        for (size_t i = 1; i < shown.size(); ++i) changes += shown[i] != shown[i - 1];
        // Past 0.055 s: every fourth frame at 60 a second.
        EXPECT_EQ(changes, speed == 0 ? 0 : 6) << speed;
    }
}

}  // namespace
}  // namespace kelto
