/*
 * Checks where and how hard an AimBot kicks for a given shot charge. The fixture sets up a goal
 * and a car, takes the kicker from the car's children, and KickAt then puts down a fresh ball,
 * kicks it and returns its velocity. The expected velocities are worked out from forces, so
 * BallMass has to agree with the mass of the ball that is kicked.
 */
#include "ballgames/supersoccer/aim_bot.h"
#include "core/game/match_settings.h"

#include <cmath>

#include "ballgames/supersoccer/super_soccer_football.h"
#include "super_soccer_stage.h"

namespace kelto {
namespace {

using testing::FloorY;
using testing::Step;
using testing::SuperSoccerStage;

constexpr float BallMass = 60;

/// A car of player 1 at x 0 facing the red goal at x 260, and its kicker; the ball is put where each case says.
struct Kicker : SuperSoccerStage {
    SecretSoccerCarBehaviour* car = nullptr;
    AimBot* kicker = nullptr;

    // The goal is in place before the car, and half a second is played before the kicker is looked
    // up. The strength applies to computer cars and runs backwards: a higher number is a weaker
    // driver.
    void Make(bool ai = false, int tournamentStrength = 2) {
        match.tournament = tournamentStrength;
        MatchSettings::Current().p1AIOn = ai;
        SceneObject& goal = SceneObject::Create("RedGoal");
        goal.SetTag("FootballGoal");
        goal.SetPosition({260, FloorY, 0});
        car = &PlaceSuper(1, 0, ai);
        Run(0.5f);
        kicker = car->Owner().GetInChildren<AimBot>();
        ASSERT_NE(kicker, nullptr);
    }
    /// The ball's velocity after a kick from `offset` to the kicker at this shot charge.
    Vec2 KickAt(Vec2 offset, float charge, SceneObject** kicked = nullptr) {
        car->SetShootCharge(charge);
        const Vec3 k = kicker->Owner().Position();
        SceneObject& ball = Ball({k.x + offset.x, k.y + offset.y});
        // The ball starts with a speed of its own, which no expected value contains, so a kick
        // that added to the old velocity instead of replacing it would show.
        ball.Get<Rigidbody2D>()->SetVelocity({-50, -50});
        kicker->Kick(ball);
        if (kicked) *kicked = &ball;
        return ball.Get<Rigidbody2D>()->Velocity();
    }
    // Turns a force into the speed it gives the ball, in the direction of the line: 10000 on a
    // mass of 60 is about 166.7. The two points must differ, as their distance is divided by.
    static Vec2 Along(Vec2 from, Vec2 to, float force) {
        Vec2 d = to - from;
        return d * (force / BallMass / d.Length());
    }
};

TEST_F(Kicker, TheShotFollowsTheChargeAndTheSide) {
    Make();
    const Vec3 k3 = kicker->Owner().Position();
    const Vec2 k{k3.x, k3.y};
    EXPECT_EQ(kicker->Player(), 1);
    ASSERT_TRUE(kicker->HasGoalTarget());
    const Vec2 goal{260, FloorY + 50};
    const Vec2 offset{20, 10};
    struct Case {
        float charge;
        Vec2 velocity;
        const char* what;
    } cases[] = {
        {0, Along(k, k + offset, 10000), "no charge: along the line to the ball, base force"},
        {0.39f, Along(k, k + offset, 10000 + 0.39f * 20000), "below 0.4 still at the ball"},
        {0.4f, Vec2{1, 0.25f} * ((10000 + 0.4f * 20000) / BallMass), "from 0.4 flat forward, not normalised"},
        {0.8f, Along(k, goal, 26000), "from 0.8 straight at 50 above the goal"},
        {1, Along(k, goal, 30000), "full charge"},
    };
    for (const Case& c : cases) {
        const Vec2 v = KickAt(offset, c.charge);
        EXPECT_NEAR(v.x, c.velocity.x, 1) << c.what;
        EXPECT_NEAR(v.y, c.velocity.y, 1) << c.what;
    }
}

TEST_F(Kicker, ABallBehindIsLobbedAndOneLevelIsKicked) {
    Make();
    // Even at full charge a ball behind the kicker is not aimed at the goal. It leaves at about
    // (66.7, 333.3), steeply up and a little forward.
    Vec2 v = KickAt({-5, 0}, 1);
    EXPECT_NEAR(v.x, 0.2f * 20000 / BallMass, 1);
    EXPECT_NEAR(v.y, 20000 / BallMass, 1);
    // An x offset of exactly 0 is the edge case and does not count as behind.
    v = KickAt({0, 15}, 0);
    EXPECT_NEAR(v.x, 0, 1) << "straight up the line to the ball, not the lob";
    EXPECT_NEAR(v.y, 10000 / BallMass, 1);
}

TEST_F(Kicker, OnlyAChargeAboveTheFullShotSuperChargesTheBall) {
    Make();
    SceneObject* ball = nullptr;
    KickAt({20, 0}, 0.8f, &ball);
    EXPECT_FALSE(ball->Get<SuperSoccerFootball>()->IsSuperCharged()) << "0.8 aims at the goal but needs more";
    KickAt({20, 0}, 0.81f, &ball);
    auto* charged = ball->Get<SuperSoccerFootball>();
    EXPECT_TRUE(charged->IsSuperCharged());
    EXPECT_EQ(charged->ExplosionTimer(), 4);
    car->SetShootCharge(0.1f);
    kicker->Kick(*ball);
    EXPECT_FALSE(charged->IsSuperCharged()) << "a later kick sets the state from the charge again";
}

// The two strengths lie on either side of the limit. At charge 0.5 an aimed kick goes flat forward
// with a slope of 0.25, while one at the ball follows the offset, 10 / 20 = 0.5.
TEST_F(Kicker, AWeakComputerKicksAtTheBallAStrongOneAimsLikeAPlayer) {
    for (auto [strength, aiming] : {std::pair{1000, false}, {999, true}}) {
        Make(true, strength);
        EXPECT_EQ(kicker->AIAiming(), aiming) << strength;
        const Vec2 v = KickAt({20, 10}, 0.5f);
        if (aiming)
            EXPECT_NEAR(v.y / v.x, 0.25f, 1e-3) << strength;
        else
            EXPECT_NEAR(v.y / v.x, 0.5f, 1e-3) << strength;
        // GoogleTest calls SetUp once for a test, so the second case clears the world and the list
        // of cars and builds the stage again by hand.
        World::Clear();
        match.cars.clear();
        SetUp();
    }
}

TEST_F(Kicker, OnlyBallsAreKicked) {
    Make();
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetPosition(kicker->Owner().Position() + Vec3{20, 0, 0});
    auto& body = crate.Add<Rigidbody2D>();
    body.SetGravityScale(0);
    kicker->Kick(crate);
    EXPECT_EQ(body.Velocity().x, 0);
}

}  // namespace
}  // namespace kelto
