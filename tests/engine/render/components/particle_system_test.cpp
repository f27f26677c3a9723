/*
 * Steps particle systems and a trail through whole world frames of a sixtieth of a second and
 * checks their counts, lifetimes and motion. The fixture makes one system away from the origin
 * with no steady rate and lives of one second, and the tests change its settings before running
 * frames. Where exact particles matter, a test turns off playOnAwake, runs a frame and emits by
 * hand.
 */
#include "engine/render/components/particle_system.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/components/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes random choices repeat from run to run.
        Random::Seed(7);
        SceneObject& object = SceneObject::Create("Sparks");
        object.SetPosition({100, 50});
        system = &object.Add<ParticleSystem>();
        // With no rate, particles come only from bursts and Emit unless a test sets one.
        system->rateOverTime = 0;
        system->startLifetime = {1, 1};
    }
    void TearDown() override {
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) World::Frame(Frame);
    }

    // Belongs to the scene object, so it must not be used once TearDown has cleared the world.
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, EmitsBurstsAndTheRateEachCycleUpToTheLimit) {
    system->duration = 1;
    system->rateOverTime = 30;
    // Nothing dies during the two seconds of this test, so the count equals all that was emitted.
    system->startLifetime = {10, 10};
    system->bursts = {{0, 5}, {0.5f, 3}};
    RunFrames(1);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 5);  // the first burst; the rate owes half a particle
    RunFrames(59);
    EXPECT_EQ(system->ParticleCount(), 5 + 3 + 30);
    RunFrames(60);  // a looping system's second cycle bursts again
    EXPECT_EQ(system->ParticleCount(), 2 * (5 + 3 + 30));
    system->maxParticles = 80;
    // 76 are alive, so only 4 of these 10 fit under the limit.
    system->Emit(10);
    EXPECT_EQ(system->ParticleCount(), 80);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndAStoppedSystemEnds) {
    system->looping = false;
    system->duration = 0.1f;
    system->bursts = {{0, 4}};
    system->startLifetime = {0.25f, 0.25f};
    RunFrames(1);
    EXPECT_EQ(system->ParticleCount(), 4);
    // Eleven frames are about 0.18 s: past the duration of 0.1 but short of the 0.25 lifetime.
    RunFrames(10);
    EXPECT_FALSE(system->IsPlaying());  // past its duration
    EXPECT_TRUE(system->IsAlive());     // while its particles live
    // Seventeen frames are about 0.28 s, so the particles from the first frame have died.
    RunFrames(6);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    // Emit still works on a system that has ended.
    system->Emit(2);
    EXPECT_EQ(system->ParticleCount(), 2);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesReadAndWrittenOneByOneMoveOnFromWhatWasWritten) {
    system->playOnAwake = false;
    system->startSpeed = {0, 0};
    RunFrames(1);
    system->Emit(3);
    // This is a copy; edits reach the system only through SetParticles.
    std::vector<Particle> particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 3u);
    particles[1].position = {1, 2, 0};
    particles[1].velocity = {60, 0, 0};
    particles[1].color = {0, 1, 0, 1};
    particles[2].remainingLifetime = 0;  // written dead: dropped
    system->SetParticles(particles);
    ASSERT_EQ(system->ParticleCount(), 2);
    EXPECT_EQ(system->GetParticles()[1].color, (Color{0, 1, 0, 1}));
    RunFrames(1);
    const Particle& moved = system->GetParticles()[1];
    // At 60 units a second one frame moves it from 1 to 2. The object's own position of (100, 50)
    // does not enter, as these coordinates are relative to it.
    EXPECT_NEAR(moved.position.x, 2, 1e-4f);
    EXPECT_NEAR(moved.remainingLifetime, 1 - Frame, 1e-5f);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStartAtTheObjectAndFallWithGravity) {
    system->playOnAwake = false;
    system->simulationSpace = SimulationSpace::World;
    system->shape.shape = ParticleShape::Point;
    system->startSpeed = {0, 0};
    system->gravityModifier = 1;
    RunFrames(1);
    system->Emit(1);
    EXPECT_EQ(system->GetParticles()[0].position, (Vec3{100, 50, 0}));
    RunFrames(30);
    // Thirty frames are half a second of falling from rest, hence half of Gravity.
    EXPECT_NEAR(system->GetParticles()[0].velocity.y, -ParticleSystem::Gravity * 0.5f, 1e-2f);
    EXPECT_LT(system->GetParticles()[0].position.y, 50);
}

TEST(TrailRendererTest, TakesPointsAsItsObjectMovesAndLetsThemGoAfterItsTime) {
    SceneObject& object = SceneObject::Create("Ball");
    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 1;
    for (int frame = 0; frame < 10; ++frame) {
        // x runs from 0 to 4.5, and a point is laid at 0, 1, 2, 3 and 4. Ten frames are too short
        // for the first to expire.
        object.SetPosition({frame * 0.5f, 0});  // a point every other frame
        World::Frame(Frame);
    }
    EXPECT_EQ(trail.PointCount(), 5);
    trail.emitting = false;
    // Half a second passes, so even the newest point outlives its time.
    for (int frame = 0; frame < 30; ++frame) World::Frame(Frame);
    EXPECT_EQ(trail.PointCount(), 0);
    trail.emitting = true;
    World::Frame(Frame);
    EXPECT_EQ(trail.PointCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
    // This test has no fixture, so it clears the world and checks for faults itself.
    World::Clear();
    EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace kelto
