/*
 * Checks the stepping itself: repeatable runs, even drawing between steps, fast bodies and
 * kinematic moves. The pile test runs the same seed twice and compares the poses exactly. The
 * drawing tests run frames whose length differs from the step and compare the interpolated pose
 * with the stepped one. The last two check where moving bodies end up and what speed they have
 * then.
 */
#include <cmath>

#include "engine/physics/physics_fixture.h"

namespace kelto {
namespace {

using testing::MakeBall;
using testing::MakeFloor;
using testing::RunSteps;

/// A pile of random boxes, balls and concave shapes dropped on a floor; the poses after three seconds.
std::vector<float> RunPile(uint64_t seed) {
    // Seeding comes before the first draw, so the whole pile follows from the seed.
    Random::Seed(seed);
    MakeFloor();
    std::vector<SceneObject*> pile;
    for (int i = 0; i < 24; ++i) {
        SceneObject& thing = SceneObject::Create("Thing");
        // Values in braces are evaluated left to right, so x is drawn before y with any compiler.
        // Plain function arguments carry no such promise, and the same seed could then build
        // another pile.
        thing.SetPosition({Random::Range(-100.f, 100.f), Random::Range(20.f, 300.f)});
        thing.SetAngle(Random::Range(0.f, 360.f));
        thing.Add<Rigidbody2D>().SetUseAutoMass(true);
        switch (Random::Range(0, 3)) {
            case 0: thing.Add<BoxCollider2D>().SetSize({Random::Range(5.f, 20.f), Random::Range(5.f, 20.f)}); break;
            case 1: thing.Add<CircleCollider2D>().SetRadius(Random::Range(3.f, 10.f)); break;
            // Concave: the middle of the top edge dips to 3 between two corners at 10.
            default: thing.Add<PolygonCollider2D>().SetPoints({{-10, 0}, {10, 0}, {10, 10}, {0, 3}, {-10, 10}});
        }
        pile.push_back(&thing);
    }
    RunSteps(150);
    std::vector<float> poses;
    for (SceneObject* thing : pile)
        poses.insert(poses.end(), {thing->Position().x, thing->Position().y, thing->Angle()});
    // The next run must start from an empty world. The poses are copied out first, since the
    // pointers in the pile are of no use after this.
    World::Clear();
    return poses;
}

TEST(Stepping, TheSameSeedGivesTheSameRunToTheBit) {
    const auto first = RunPile(11);
    const auto second = RunPile(11);
    // Each run gives 24 * 3 = 72 numbers; the check also guards the indexing in the loop.
    ASSERT_EQ(first.size(), second.size());
    // Plain equality on purpose: a tolerance would hide small differences between runs.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "at " << i;
    EXPECT_NE(RunPile(12), first) << "a different seed gives a different pile";
}

struct Motion {
    const char* name;
    friend void PrintTo(const Motion& c, std::ostream* out) { *out << c.name; }
    float timeScale;
    float fixedDelta;
};

class Interpolation : public ::testing::TestWithParam<Motion> {};

TEST_P(Interpolation, ABodyAtConstantSpeedIsDrawnMovingEvenly) {
    Physics2D::SetGravity({0, 0});
    Time::SetScale(GetParam().timeScale);
    Time::SetFixedDelta(GetParam().fixedDelta);
    SceneObject& puck = MakeBall("Puck", {0, 0}, 5);
    SceneObject& decal = SceneObject::Create("Decal", &puck);
    // A child without a body, set off by 10, shows that the drawn pose is handed down the
    // hierarchy.
    decal.SetLocalPosition({0, 10, 0});
    puck.Get<Rigidbody2D>()->SetVelocity({300, 0});
    constexpr float Frame = 1.f / 60;
    // By the end of these frames at least one step has run in each case: at half speed they cover
    // 0.025 s of game time against a step of 0.02 s.
    for (int i = 0; i < 3; ++i) World::Frame(Frame);

    // 5 units a frame at full speed, 2.5 at half speed and 1.25 in slow motion.
    const float expected = 300 * Frame * GetParam().timeScale;
    float drawn = Physics2D::InterpolatedLocalToWorld(decal).origin.x;
    float stepped = puck.Position().x;
    float steppedLeast = 1e9f, steppedMost = 0;
    for (int i = 0; i < 60; ++i) {
        World::Frame(Frame);
        const Matrix now = Physics2D::InterpolatedLocalToWorld(decal);
        EXPECT_NEAR(now.origin.x - drawn, expected, 1e-3f) << "frame " << i;
        EXPECT_NEAR(now.origin.y, 10, 1e-4f);
        EXPECT_NEAR(puck.Get<Rigidbody2D>()->DrawPose().position.x, now.origin.x, 1e-3f);
        drawn = now.origin.x;
        // The stepped pose moves only when a step runs: at full speed it stands still in some
        // frames and jumps 300 * 0.02 = 6 units in others, while the drawn one moves 5 every time.
        steppedLeast = std::min(steppedLeast, puck.Position().x - stepped);
        steppedMost = std::max(steppedMost, puck.Position().x - stepped);
        stepped = puck.Position().x;
    }
    // The stepped pose itself judders, which is why the drawn one is needed.
    EXPECT_GT(steppedMost - steppedLeast, expected / 2);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Interpolation,
                         ::testing::Values(Motion{"full_speed", 1, 0.02f}, Motion{"slow_motion", 0.25f, 0.005f},
                                           Motion{"half_speed_full_step", 0.5f, 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Stepping, AMovedBodyIsDrawnWhereItWasPut) {
    SceneObject& puck = MakeBall("Puck", {0, 0}, 5);
    RunSteps(3);
    puck.SetPosition({400, 0});
    // Checked before any frame runs, so the new place must count for drawing at once.
    EXPECT_NEAR(Physics2D::InterpolatedLocalToWorld(puck).origin.x, 400, 1e-3f);
    EXPECT_NEAR(puck.Get<Rigidbody2D>()->DrawPose().position.x, 400, 1e-3f);
    // Half a step long: blending the old pose with the new one would draw the puck somewhere
    // between 0 and 400.
    World::Frame(0.01f);
    EXPECT_NEAR(Physics2D::InterpolatedLocalToWorld(puck).origin.x, 400, 1e-3f) << "no smear from the old place";
}

TEST(Stepping, FastBodiesAreSplitAcrossSolvesAndKeepTheirSpeed) {
    // 3000 units/s is 3 m a step, past what Box2D lets a body travel in one solve.
    Physics2D::SetGravity({0, 0});
    SceneObject& shot = MakeBall("Shot", {0, 0}, 2);
    auto& body = *shot.Get<Rigidbody2D>();
    body.SetCollisionDetection(CollisionDetection2D::Continuous);
    body.SetVelocity({3000, 0});
    RunSteps(10);
    // 3000 * 0.02 = 60 units a step, so ten steps make 600. A cap on travel would leave the shot
    // short of that.
    EXPECT_NEAR(shot.Position().x, 600, 0.5f);
    EXPECT_NEAR(body.Velocity().x, 3000, 0.5f);
}

TEST(Stepping, KinematicMovesPushWhatIsInTheWay) {
    MakeFloor();
    SceneObject& pusher = SceneObject::Create("Pusher");
    pusher.SetPosition({0, 15});
    pusher.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    pusher.Add<BoxCollider2D>().SetSize({10, 30});
    // The ball's left edge is at 15 and the pusher's face at 5, so they meet only after some
    // moves.
    SceneObject& ball = MakeBall("Ball", {20, 5}, 5);
    auto& move = *pusher.Get<Rigidbody2D>();
    for (int i = 1; i <= 30; ++i) {
        // The target advances 2 units a step and ends at 60.
        move.MovePosition({i * 2.f, 15});
        RunSteps(1);
    }
    EXPECT_NEAR(pusher.Position().x, 60, 0.01f);
    EXPECT_NEAR(move.Velocity().x, 0, 1e-4f) << "a move leaves no speed behind";
    // The pusher's face ends at 65, so a ball centred beyond 64 was pushed along and not passed
    // through.
    EXPECT_GT(ball.Position().x, 64);
}

}  // namespace
}  // namespace kelto
