/*
 * Checks who owns a ball after touches by cars, shots and a new serve, and how that owner shows in
 * the goal's scorer and in the ball's colour, tag and layer. The fixture builds a world without
 * gravity, collects in `goals` the player each goal reports, and after each test clears the world
 * and fails on any logged fault. Tests either roll the ball into static objects, where the order
 * of the rolls decides the owner, or call the touch methods directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ballgames/balls/last_toucher_ball.h"
#include "ballgames/goals/football_goal.h"
#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/world.h"
#include "match/car/bullet_behaviour.h"
#include "match/car/car_behavior.h"
#include "match/car/car_stage.h"
#include "match/car/turret_behaviour.h"

namespace kelto {
namespace {

// Seconds given to each frame, so 50 frames make one second.
constexpr float Step = 0.02f;

/// The golf ball of the game's content in a world without gravity, a car of each player parked as a bare body part,
/// and a goal trigger that reports who it counted for.
struct LastToucher : ::testing::Test {
    testing::TestMatch match;
    std::vector<int> goals;
    // Only its address is used: it names this fixture's listeners, and removing one takes the same
    // address that added it.
    const int key = 0;

    void SetUp() override {
        Assets::SetContentFolder("content");
        Assets::Load<PhysicsSettings2D>("Physics")->Apply();
        // Comes after the settings are applied, so the zero holds whatever gravity they carry.
        Physics2D::SetGravity({0, 0});
        SceneObject::Create("Events").Add<NBKeltoEventManager>();
        FootballGoal::OnGoal.Add(&key, [this](int player) { goals.push_back(player); });
    }
    void TearDown() override {
        // The event is static and outlives the fixture while its handler captures `this`, so a
        // handler left behind would write into a destroyed `goals` in the next test.
        FootballGoal::OnGoal.Remove(&key);
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }

    static void Run(int steps) {
        for (int i = 0; i < steps; ++i) World::Frame(Step);
    }
    /// A car of `player` whose body, tagged `tag`, stands at `at`.
    static SceneObject& Car(int player, Vec2 at, const char* tag = "Body") {
        SceneObject& car = SceneObject::Create("Car" + std::to_string(player));
        car.SetTag("Car");
        car.Add<CarBehavior>().SetPlayer(player, 0, player);
        SceneObject& part = SceneObject::Create("Part", &car);
        part.SetTag(tag);
        part.SetPosition(at);
        part.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
        part.Add<BoxCollider2D>().SetSize({20, 20});
        // Hands back the body part and not the car: its position is where the ball has to be
        // rolled, and the CarBehavior is found from it through its parent.
        return part;
    }
    /// A goal trigger at `at`, which counts for player 1 unless the ball says otherwise.
    static void Goal(Vec2 at) {
        SceneObject& goal = SceneObject::Create("Goal");
        goal.SetPosition(at);
        auto& box = goal.Add<BoxCollider2D>();
        box.SetSize({20, 20});
        box.SetTrigger(true);
        goal.Add<FootballGoal>();
    }
    static SceneObject& Ball(Vec2 at) {
        SceneObject* ball = Assets::Instantiate("Balls/GolfBall", Vec3{at.x, at.y, 0});
        EXPECT_TRUE(ball);
        return *ball;
    }
    /// Rolls the ball into the object at `to` from the left.
    static void Roll(SceneObject& ball, Vec2 to) {
        // From 40 units to the left, 200 units/s covers 4 units a frame, so with nothing in the
        // way 20 frames carry the ball 80 units, to 40 past the object. That takes it right
        // through a trigger, while a solid body stops it on the way.
        ball.SetPosition(Vec2{to.x - 40, to.y});
        ball.Get<Rigidbody2D>()->SetVelocity({200, 0});
        Run(20);
    }
};

TEST_F(LastToucher, AGoalCountsForWhoeverTouchedTheBallLastInEitherGoal) {
    Goal({0, 0});
    // The goal and the cars lie 200 units apart in y with boxes only 20 high, so a roll along x at
    // one of them does not meet the others.
    SceneObject& blueCar = Car(1, {0, 200});
    SceneObject& redCar = Car(2, {0, 400});
    SceneObject& ball = Ball({-300, 0});
    auto& golf = *ball.Get<GolfBall>();

    Roll(ball, {0, 0});
    EXPECT_TRUE(goals.empty()) << "no car has touched the ball yet";
    EXPECT_EQ(ball.Tag(), "UntaggedBall");

    // Blue first, then red: a ball that kept its first toucher would report 1 below, not 2.
    Roll(ball, blueCar.Position().XY());
    Roll(ball, redCar.Position().XY());
    EXPECT_EQ(golf.LastTouchedPlayer(), 2);
    EXPECT_EQ(ball.Tag(), "Football");
    EXPECT_EQ(ball.Layer(), Physics2D::LayerFromName("Football"));
    Roll(ball, {0, 0});
    EXPECT_EQ(goals, std::vector<int>{2}) << "player 2 scores in the goal that counts for player 1";
}

TEST_F(LastToucher, APuttLightsTheHoleInTheScorersColourForASecond) {
    SceneObject* hole = Assets::Instantiate("Arena/GolfHoleRed", Vec3{0, 0, 0});
    ASSERT_TRUE(hole);
    SceneObject& glow = *hole->Find("Glow");
    SceneObject& ball = Ball({-300, -14});
    Roll(ball, Car(1, {0, 200}).Position().XY());
    ball.Get<Rigidbody2D>()->SetVelocity({});
    EXPECT_EQ(glow.LocalScale().x, 0) << "hidden until a ball drops in";

    Roll(ball, {0, -14});
    ASSERT_EQ(goals, std::vector<int>{1});
    // Growing by a twentieth a frame takes 20 frames; what is left of the roll after the drop and
    // these 10 make them up.
    Run(10);
    EXPECT_EQ(glow.LocalScale().x, 1) << "it grows by a twentieth a frame, then holds";
    EXPECT_EQ(glow.Get<SpriteRenderer>()->color, (Color{0.2f, 1.25f, 1.0f, 163 / 255.f}));
    // 100 frames are 2 seconds, which leaves room for the second of holding and for the shrinking
    // after it.
    Run(100);
    EXPECT_EQ(glow.LocalScale().x, 0) << "a second later it has shrunk away";
}

TEST_F(LastToucher, AShotWithNoCarBehindItLetsTheBallScoreForNobody) {
    Goal({0, 0});
    SceneObject& bullet = SceneObject::Create("Shot");
    // The tag alone marks it as a shot. Without a BulletBehaviour there is no shooter to name, so
    // the ball becomes a live "Football" yet keeps owner 0 and stays white.
    bullet.SetTag("Bullet");
    bullet.SetPosition(Vec2{0, 200});
    bullet.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    bullet.Add<CircleCollider2D>().SetRadius(5);
    SceneObject& ball = Ball({-300, 0});

    Roll(ball, {0, 200});
    EXPECT_EQ(ball.Tag(), "Football");
    EXPECT_EQ(ball.Get<GolfBall>()->LastTouchedPlayer(), 0);
    EXPECT_EQ(ball.Get<SpriteRenderer>()->color, colors::White);
    Roll(ball, {0, 0});
    EXPECT_TRUE(goals.empty()) << "a goal needs a player to count for";

    // A shot from player 2's turret hands the ball to player 2.
    SceneObject& shooter = Car(2, {0, 600});
    SceneObject& turret = SceneObject::Create("Turret");
    // The same static shot is used again, now with a shooter, so the different owner below comes
    // from the launch and not from another collision setup.
    bullet.Add<BulletBehaviour>().Launch(*shooter.GetInParent<CarBehavior>(), turret.Add<TurretBehaviour>());
    Roll(ball, {0, 200});
    EXPECT_EQ(ball.Get<GolfBall>()->LastTouchedPlayer(), 2);
    Roll(ball, {0, 0});
    EXPECT_EQ(goals, std::vector<int>{2});
}

TEST_F(LastToucher, TheTouchEventFiresOnTheFirstTouchAndAtEachChangeOfHands) {
    SceneObject& ball = Ball({0, 0});
    auto& golf = *ball.Get<GolfBall>();
    int raised = 0;
    golf.OnBallTouch.Add(&key, [&] { ++raised; });
    Run(1);  // the ball's touch ring starts listening at its first frame
    const SpriteRenderer& ring = *ball.Find("Touch")->Get<SpriteRenderer>();
    EXPECT_TRUE(ring.sprite.name.empty());
    // Of the touches 1, 1, 2, 2, 1 the first, third and fifth change the owner; the two repeats
    // raise nothing, which leaves the 3 expected below.
    for (int player : {1, 1, 2, 2, 1}) player == 1 ? golf.BluePlayerTouchedBall() : golf.RedPlayerTouchedBall();
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(ring.sprite.name, "balls/golf_touch_1") << "the ring bursts at a change of hands";
    EXPECT_EQ(golf.LastTouchedPlayer(), 1);
    EXPECT_EQ(ball.Get<SpriteRenderer>()->color, golf.BlueColor());
    const TrailRenderer& trail = *ball.GetInChildren<TrailRenderer>(true);
    EXPECT_EQ(trail.startColor, (Color{0, 1, 1, 1}));
    EXPECT_EQ(trail.endColor, (Color{0, 0, 1, 1}));
}

TEST_F(LastToucher, ServedAgainTheGolfBallKeepsItsOwnerAndTheStreetBallLosesIt) {
    SceneObject& ball = Ball({0, 0});
    auto& golf = *ball.Get<GolfBall>();
    // The car stands where the ball was made, but no frame runs before Roll moves the ball 40
    // units to the left, so the touch comes from the roll.
    SceneObject& other = Car(2, {0, 0});
    Roll(ball, other.Position().XY());
    ASSERT_EQ(golf.LastTouchedPlayer(), 2);
    // For the golf ball this resets the colour and the layer only: the owner and the "Football"
    // tag stay, so it can still score for player 2.
    golf.Whiten();
    EXPECT_EQ(golf.LastTouchedPlayer(), 2);
    EXPECT_EQ(ball.Tag(), "Football");
    EXPECT_EQ(ball.Layer(), Physics2D::LayerFromName("GolfBall"));
    EXPECT_EQ(ball.Get<SpriteRenderer>()->color, colors::White);

    SceneObject& street = SceneObject::Create("Street");
    // Built bare, with no sprite renderer added, so its colour is read through CurrentColor and
    // not from a component.
    auto& behaviour = street.Add<StreetBasketballBehaviour>();
    behaviour.RedPlayerTouchedBall();
    EXPECT_EQ(behaviour.CurrentColor(), behaviour.RedColor());
    // Here the same call also clears the owner to 0 and brings back the "UntaggedBall" tag.
    behaviour.Whiten();
    EXPECT_EQ(behaviour.CurrentColor(), colors::White);
    EXPECT_EQ(behaviour.LastTouchedPlayer(), 0);
    EXPECT_EQ(street.Tag(), "UntaggedBall");
}

}  // namespace
}  // namespace kelto
