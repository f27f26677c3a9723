/*
 * Checks the ball's looks at speed and the countdown of its blast. Speed is set by hand for each
 * frame, and the stretch and the trail are read after it; the blast is started through
 * SetSuperCharged and then runs down as frames are stepped.
 */
#include "ballgames/supersoccer/super_soccer_football.h"

#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "super_soccer_stage.h"

namespace kelto {
namespace {

using testing::FloorY;
using testing::Step;
using testing::SuperSoccerStage;

struct SuperBall : SuperSoccerStage {
    SceneObject* ball = nullptr;
    SuperSoccerFootball* football = nullptr;
    void Make() {
        ball = &Ball({0, 200});
        football = ball->Get<SuperSoccerFootball>();
        ASSERT_NE(football, nullptr);
    }
    // Sets the speed anew before the one frame it steps, so drag or gravity from earlier frames
    // cannot pull it off the threshold under test.
    void Fly(float speed) {
        ball->Get<Rigidbody2D>()->SetVelocity({speed, 0});
        World::Frame(Step);
    }
    Vec3 SpriteScale() const { return ball->Find("Sprite")->LocalScale(); }
};

TEST_F(SuperBall, ItStretchesFromTheThresholdOnAndItsTrailShrinksOnceSlow) {
    Make();
    const float full = ball->Get<TrailRenderer>()->time;
    // The trail has to be long enough that the first slow frame shortens it without using it up.
    ASSERT_GT(full, 0.2f);
    Fly(399.9f);
    EXPECT_FLOAT_EQ(SpriteScale().x, 1);
    Fly(400);
    EXPECT_FLOAT_EQ(SpriteScale().x, 0.6f) << "400 itself stretches";
    EXPECT_FLOAT_EQ(SpriteScale().y, 1.4f);
    EXPECT_FLOAT_EQ(football->TrailTime(), full);
    Fly(100);
    EXPECT_NEAR(football->TrailTime(), full - 5 * Step, 1e-4) << "5 s of trail lost a second";
    for (int i = 0; i < 20; ++i) Fly(100);
    EXPECT_EQ(football->TrailTime(), 0) << "and never below none";
    EXPECT_EQ(ball->Get<TrailRenderer>()->time, 0);
}

TEST_F(SuperBall, TheBlastRunsFourSecondsAndANewChargeDoesNotRestartIt) {
    Make();
    SceneObject* blaze = ball->Find("Blaze");
    EXPECT_FALSE(blaze->ActiveSelf());
    football->SetSuperCharged(true);
    EXPECT_TRUE(blaze->ActiveSelf());
    Run(1);
    const float left = football->ExplosionTimer();
    EXPECT_NEAR(left, 3, 0.05f);
    football->SetSuperCharged(true);
    EXPECT_FLOAT_EQ(football->ExplosionTimer(), left);
    const float alpha = ball->Find("Shadow")->Get<SpriteRenderer>()->color.a;
    // The fade covers the 2.5 s from 4 down to 1.5. With 3 s left, 1.5 / 2.5 of the starting 0.3
    // remains, which is 0.18.
    EXPECT_NEAR(alpha, 0.3f * (3 - 1.5f) / 2.5f, 0.01f) << "the shadow fades out 1.5 s before the end";
    // Together with the first second this makes 4.1 s, just past the end of the blast.
    Run(3.1f);
    EXPECT_FALSE(blaze->ActiveSelf());
    football->SetSuperCharged(false);
    Run(0.2f);
    football->SetSuperCharged(true);
    EXPECT_TRUE(blaze->ActiveSelf()) << "over, a new charge starts the next one";
}

}  // namespace
}  // namespace kelto
