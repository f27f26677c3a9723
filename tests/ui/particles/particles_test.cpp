#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/world.h"
#include "ui/particles/particle_system_sequencer.h"
#include "ui/particles/particle_system_wrapper.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) World::Frame(Frame);
}

/// Which of the three effects show, as "S", "I" and "E".
std::string Showing(SceneObject& root) {
    std::string shown;
    for (const char* name : {"Start", "Idle", "Exit"})
        if (root.Find(name)->ActiveSelf()) shown += name[0];
    return shown;
}

TEST(ParticleSystemSequencer, PhasesHandOverAndTheIdleOneWaitsForAnExitAndItsLeastTime) {
    Assets::SetContentFolder("test-content");
    SceneObject& root = *Assets::Instantiate("Test/Effects/Sequence");
    auto& sequencer = *root.Get<ParticleSystemSequencer>();
    sequencer.StartNow();
    // A start triple of nothing: the start effect comes and goes within the call, and the idle one takes over.
    EXPECT_EQ(Showing(root), "I");
    RunFrames(3);
    sequencer.ExitNow();
    // Frame by frame: when the exit shows, when the idle effect goes and when the exit goes.
    int exitShows = 0, idleGoes = 0, exitGoes = 0;
    for (int frame = 4; frame < 80; ++frame) {
        RunFrames(1);
        const std::string shown = Showing(root);
        if (!exitShows && shown.find('E') != std::string::npos) exitShows = frame;
        if (!idleGoes && shown.find('I') == std::string::npos) idleGoes = frame;
        if (exitShows && !exitGoes && shown.empty()) exitGoes = frame;
    }
    // The idle effect shows 0.1 s, then waits for the exit until 0.5 s more have passed: 36 frames at 60 a second.
    EXPECT_NEAR(exitShows, 36, 1);
    EXPECT_NEAR(idleGoes - exitShows, 3, 1);  // it stays 0.05 s into the exit
    EXPECT_NEAR(exitGoes - exitShows, 6, 1);
}

TEST(ParticleSystemSequencer, WithoutAnExitTheIdleEffectShowsForEver) {
    Assets::SetContentFolder("test-content");
    SceneObject& root = *Assets::Instantiate("Test/Effects/Sequence");
    root.Get<ParticleSystemSequencer>()->StartNow();
    RunFrames(600);
    EXPECT_EQ(Showing(root), "I");
}

class WrapperTest : public ::testing::Test {
protected:
    // Before the members below, which need the test content.
    const bool content = (Assets::SetContentFolder("test-content"), true);
    const Template& splash = *Assets::FindTemplate("Test/Effects/Splash");
    ParticleSystemWrapper& wrapper = SceneObject::Create("Pooled").Add<ParticleSystemWrapper>();
    ParticleSystem& System() { return *wrapper.Owner().GetInChildren<ParticleSystem>(true); }
};

TEST_F(WrapperTest, APooledWrapperScalesFromItsTemplateEachTimeItIsInitialised) {
    wrapper.Init(splash, false, 0, false, 0, 0.5f);
    wrapper.Init(splash, false, 0, false, 0, 0.5f);
    EXPECT_EQ(System().rateOverTime, 100);
    EXPECT_EQ(System().startSpeed.min, 20);
    EXPECT_EQ(System().startSpeed.max, 30);
    wrapper.Init(splash, false, 0, false, 0, 2);
    EXPECT_EQ(System().rateOverTime, 400);
    EXPECT_EQ(wrapper.Owner().ChildCount(), 1);  // one system, made on the first call
}

TEST_F(WrapperTest, ParticlesBelowTheWaterDieAtOnceAndTheRestTurnWithTheirFlight) {
    wrapper.Init(splash, true, 90, true, -5, 1);
    wrapper.Emit({0, 0, 0});
    EXPECT_TRUE(wrapper.IsPlaying());
    RunFrames(4);
    ASSERT_GT(System().ParticleCount(), 0);
    for (const Particle& particle : System().GetParticles()) {
        const float flight = std::atan2(particle.velocity.y, particle.velocity.x) * -57.29578f - 90;
        EXPECT_NEAR(particle.rotation, flight, 1e-3f);
    }
    wrapper.Emit({0, -20, 0});  // under the water: what it lets go now dies as it appears
    RunFrames(1);
    for (const Particle& particle : System().GetParticles()) EXPECT_GE(particle.position.y, -5);
}

TEST_F(WrapperTest, ItStopsPlayingOnceTheSystemHasStoppedAndIsEmpty) {
    wrapper.Init(splash, false, 0, false, 0, 1);
    wrapper.Emit({0, 0, 0});
    RunFrames(20);
    EXPECT_TRUE(wrapper.IsPlaying());  // particles live half a second
    RunFrames(40);
    EXPECT_FALSE(wrapper.IsPlaying());
}

TEST(PlayParticleEffectOnCollision, LetsGoOneParticleForEachListedTagOfWhatHitsIt) {
    SceneObject& floor = Assets::Build(ContentNode::Parse(R"(
active: false
BoxCollider2D: {size: [200, 10]}
PlayParticleEffectOnCollision: {collidingTags: [Car, Car, Ball]}
children:
  Sparks: {ParticleSystem: {playOnAwake: false, rateOverTime: 0, startLifetime: [5, 5]}}
)",
                                                          "floor.yaml"),
                                       "Floor");
    floor.SetActive(true);
    SceneObject& car = Assets::Build(
        ContentNode::Parse("active: false\ntag: Car\nat: [0, 20]\nRigidbody2D: {}\nCircleCollider2D: {radius: 4}",
                           "car.yaml"),
        "Car");
    car.SetActive(true);
    for (int i = 0; i < 60; ++i) World::Frame(0.02f);
    EXPECT_EQ(floor.Find("Sparks")->Get<ParticleSystem>()->ParticleCount(), 2);  // a tag listed twice counts twice
}

}  // namespace
}  // namespace kelto
