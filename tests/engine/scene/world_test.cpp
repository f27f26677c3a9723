/*
 * Checks two timing promises of the World: a newly loaded scene takes its physics steps on the
 * same frames whatever ran before, and a component starts once, on the first frame that finds it
 * enabled and active. The first is tested by recording a scene's steps, running some other
 * history, then recording again and comparing. The second counts OnStart calls while switches are
 * flipped between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

constexpr float FrameSeconds = 1.f / 60;

/// Writes down the frames its physics steps fall on.
struct StepClock : Component {
    // Has to be set before the first physics step, which writes through it unchecked.
    std::vector<int64_t>* frames = nullptr;
    void OnPhysicsStep() override { frames->push_back(Time::FrameCount()); }
};

struct Before {
    const char* name;
    // Lets gtest print a case by its name in place of its raw bytes.
    friend void PrintTo(const Before& c, std::ostream* out) { *out << c.name; }
    int frames;
    float timeScale;
};

class SceneLoad : public ::testing::TestWithParam<Before> {};

/// The frames, counted from the load, that the first second of a scene's physics steps fall on.
std::vector<int64_t> StepsOfANewScene() {
    std::vector<int64_t> frames;
    World::SetSceneBuilder(
        [&](const std::string&, Scene&) { SceneObject::Create("Clock").Add<StepClock>().frames = &frames; });
    World::LoadSceneNow("Match");
    const int64_t loaded = Time::FrameCount();
    for (int i = 0; i < 60; ++i) World::Frame(FrameSeconds);
    // The clock points at the local vector and the builder captured it by reference, so both are
    // dropped before returning.
    World::Clear();
    World::SetSceneBuilder({});
    for (int64_t& frame : frames) frame -= loaded;
    return frames;
}

// Step time left over from earlier frames must not carry into the new scene. Slow motion runs 13
// frames at 0.3, or 0.065 s: three steps of 0.02 s with 0.005 s left, which would shift the later
// steps if kept.
TEST_P(SceneLoad, ASceneStepsOnTheSameFramesWhateverRanBeforeIt) {
    const std::vector<int64_t> fresh = StepsOfANewScene();
    ASSERT_EQ(fresh.size(), 50u);  // 50 steps a second
    SceneObject::Create("Menu");
    Time::SetScale(GetParam().timeScale);
    for (int i = 0; i < GetParam().frames; ++i) World::Frame(FrameSeconds);
    // Back to normal speed before the second recording, so that only the history differs.
    Time::SetScale(1);
    EXPECT_EQ(StepsOfANewScene(), fresh);
}

// The last argument builds the test names, which gtest needs to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Histories, SceneLoad,
                         ::testing::Values(Before{"SomeFrames", 7, 1}, Before{"ManyFrames", 4001, 1},
                                           Before{"SlowMotion", 13, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Counts its starts.
struct Starter : Component {
    int starts = 0;
    void OnStart() override { ++starts; }
};

TEST(ComponentStart, AWaitingComponentStartsOnTheFrameItComesToBeEnabledAndActiveWhateverElseIsToggled) {
    // Enabling what has started already (a panel shown, a burst) goes on every frame beside the waiting ones.
    SceneObject& busy = SceneObject::Create("Busy");
    Starter& toggled = busy.Add<Starter>();
    SceneObject& disabledHere = SceneObject::Create("DisabledHere");
    Starter& laterEnabled = disabledHere.Add<Starter>();
    // Disabled before any frame has run, so it is still waiting to start.
    laterEnabled.SetEnabled(false);
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("Child");
    child.SetParent(&parent);
    Starter& underInactive = child.Add<Starter>();
    // Switches the busy component off and on before each frame. Its count must stay at 1 over all
    // six frames, so enabling again does not start it again.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            toggled.SetEnabled(false);
            toggled.SetEnabled(true);
            World::Frame(FrameSeconds);
        }
    };
    frames(3);
    EXPECT_EQ(toggled.starts, 1);
    EXPECT_EQ(laterEnabled.starts, 0);
    EXPECT_EQ(underInactive.starts, 0);
    laterEnabled.SetEnabled(true);
    frames(1);
    EXPECT_EQ(laterEnabled.starts, 1);
    EXPECT_EQ(underInactive.starts, 0);
    // The child itself was never switched off; only its parent held it back. The second frame
    // shows that the start is not repeated.
    parent.SetActive(true);
    frames(2);
    EXPECT_EQ(underInactive.starts, 1);
    EXPECT_EQ(toggled.starts, 1);
    EXPECT_EQ(laterEnabled.starts, 1);
    World::Clear();
}

}  // namespace
}  // namespace kelto
