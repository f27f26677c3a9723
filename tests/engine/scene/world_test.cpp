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
    std::vector<int64_t>* frames = nullptr;
    void OnPhysicsStep() override { frames->push_back(Time::FrameCount()); }
};

struct Before {
    const char* name;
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
    World::Clear();
    World::SetSceneBuilder({});
    for (int64_t& frame : frames) frame -= loaded;
    return frames;
}

TEST_P(SceneLoad, ASceneStepsOnTheSameFramesWhateverRanBeforeIt) {
    const std::vector<int64_t> fresh = StepsOfANewScene();
    ASSERT_EQ(fresh.size(), 50u);  // 50 steps a second
    SceneObject::Create("Menu");
    Time::SetScale(GetParam().timeScale);
    for (int i = 0; i < GetParam().frames; ++i) World::Frame(FrameSeconds);
    Time::SetScale(1);
    EXPECT_EQ(StepsOfANewScene(), fresh);
}

INSTANTIATE_TEST_SUITE_P(Histories, SceneLoad,
                         ::testing::Values(Before{"SomeFrames", 7, 1}, Before{"ManyFrames", 4001, 1},
                                           Before{"SlowMotion", 13, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelto
