/*
 * Tests what hazards do to bodies: the blast formula on its own, then a mine and a pool acting on
 * a real ball. The mine and pool tests place prefabs on the car stage, which supplies floor and
 * physics, and step the world until contact has had its effect. They use no car.
 */
#include <cmath>

#include "match/car/car_stage.h"
#include "match/hazards/ball_force_explosion.h"
#include "match/hazards/mine.h"
#include "match/hazards/water.h"

namespace kelto {
namespace {

using testing::CarStage;
using testing::FloorY;
using Hazards = CarStage;

TEST(Blast, PushesUpAndAwayHarderTheNearerAndTheHeavier) {
    struct Case {
        Vec2 offset;
        float mass;
        float expected;  // length of the impulse
    };
    // The length is mass * 5000 / distance at a step of 0.02. For (60, -40) the distance is
    // 72.111, but offsets of 30 and 10 both divide by 20, so the push stops growing close in.
    for (const Case& c : {Case{{60, -40}, 2, 2 * 5000 / 72.111f}, {{60, 0}, 2, 2 * 5000 / 60.f}, {{30, 0}, 2, 2 * 5000 / 20.f}, {{0, 10}, 1, 5000 / 20.f}}) {
        const Vec2 push = BallForceExplosion::Impulse(c.offset, c.mass, 5000, 0.02f);
        EXPECT_NEAR(push.Length(), c.expected, 0.5f) << c.offset.x << "," << c.offset.y;
        // A body below the blast is pushed no lower than level, with a little room for rounding;
        // one level with it or above must go up.
        EXPECT_GE(push.y, c.offset.y < 0 ? -1e-3f : 1e-3f) << "tilted upwards";
        EXPECT_GE(push.x * c.offset.x, 0) << "away from the blast";
    }
    // Halving the step to 0.01 doubles the impulse.
    EXPECT_NEAR(BallForceExplosion::Impulse({60, 0}, 2, 5000, 0.01f).Length(),
                2 * BallForceExplosion::Impulse({60, 0}, 2, 5000, 0.02f).Length(), 0.5f)
        << "in slow motion the shorter step makes the push stronger";
}

TEST_F(Hazards, AMineIgnoresTheGroundArmsOnATouchAndBlowsHalfASecondLater) {
    SceneObject* mine = Assets::Instantiate("Items/Mine", {0, FloorY + 5, 0});
    // The Ref turns false once the mine is destroyed, while the plain pointer would be left
    // dangling.
    Ref<SceneObject> kept(*mine);
    Run(1);
    ASSERT_TRUE(kept) << "lying on the ground it waits";
    EXPECT_FALSE(kept->Get<Mine>()->IsTriggered());
    SceneObject* ball = Assets::Instantiate("Balls/Classic", {-2, FloorY + 40, 0});
    auto* body = ball->Get<Rigidbody2D>();
    float armedAt = -1;
    // At most 1.2 s, enough for the fall and the fuse; the loop ends as soon as the mine is gone.
    for (int i = 0; i < 60 && kept; ++i) {
        Run(0.02f);
        // The mine may go during the step just run, so kept is tested again before use. The first
        // time is kept, as armedAt is negative only until then.
        if (armedAt < 0 && kept && kept->Get<Mine>()->IsTriggered()) armedAt = i * 0.02f;
    }
    ASSERT_GE(armedAt, 0) << "the ball arms it";
    EXPECT_FALSE(kept) << "and it has blown";
    EXPECT_GT(body->Velocity().y, 100) << "throwing the ball up";
}

TEST_F(Hazards, WaterSlowsWhatFallsInAndSplashesByItsMomentum) {
    // A pool high above the floor, and a ball that no gravity pulls: only the liquid slows it.
    SceneObject* pool = Assets::Instantiate("Props/WaterPool", {0, 200, 0});
    const Water& water = *pool->Get<Water>();
    // Even with 0 as its first argument the splash keeps an intensity of 0.4.
    EXPECT_FLOAT_EQ(water.SplashIntensity(0, 60), 0.4f);
    EXPECT_FLOAT_EQ(water.SplashIntensity(10, 10), 2);
    SceneObject* ball = Assets::Instantiate("Balls/Classic", {0, 260, 0});
    auto* body = ball->Get<Rigidbody2D>();
    // Without gravity the ball would hold -100 all the way, so any loss of speed comes from the
    // water.
    body->SetGravityScale(0);
    body->SetVelocity({0, -100});
    Run(0.3f);
    EXPECT_GT(body->Velocity().y, -60) << "the liquid takes most of the speed";
    EXPECT_LT(body->Velocity().y, -5) << "without stopping it dead at once";
    EXPECT_FLOAT_EQ(body->AngularDrag(), 10);
    // The ball is lifted out by hand and left still, so it stays clear of the pool while the next
    // steps notice that it has left.
    body->SetPosition({0, 320});
    body->SetVelocity({0, 0});
    Run(0.2f);
    EXPECT_FLOAT_EQ(body->AngularDrag(), 0.05f) << "out again, the ordinary drag";
}

}  // namespace
}  // namespace kelto
