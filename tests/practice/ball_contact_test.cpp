#include <cmath>

#include "practice/ball.h"
#include "practice/car.h"
#include "practice_stage.h"

namespace kelto {
namespace {

using testing::FloorY;
using testing::PracticeStage;
using testing::Step;

/// The practice car at rest in the middle of the floor, the goal it shoots at far to its right, and a ball thrown at
/// it.
struct BallContact : PracticeStage {
    Car* car = nullptr;
    SceneObject* goal = nullptr;
    int shots = 0;
    void SetUp() override {
        PracticeStage::SetUp();
        car = &PlaceCar(0);
        goal = &SceneObject::Create("RedGoal");
        goal->SetPosition({600, 0});
        PracticeSceneManager::AddActiveGoal(PlayerType::Player2, *goal);
        Car::OnPowerShot.Add(&shots, [this](Car*, PlayerType) { ++shots; });
        Run(0.5f);
        // Only the contact is under test: the charge stays where the test puts it.
        NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::DisableSuperShotP1);
        World::Frame(Step);
    }
    void TearDown() override {
        Car::OnPowerShot.Remove(&shots);
        PracticeStage::TearDown();
    }
    Vec2 BodyAt() const { return car->Body()->Position(); }
    /// A ball from `offset` off the body, thrown at `velocity`, until it has left the car again or a second passed.
    Rigidbody2D& Throw(Vec2 offset, Vec2 velocity) {
        Rigidbody2D& ball = PlaceBall(BodyAt() + offset);
        ball.SetVelocity(velocity);
        return ball;
    }
};

TEST_F(BallContact, ABallLeavingTheFrontIsShotAtTheOtherSidesGoal) {
    Rigidbody2D& ball = Throw({60, 2}, {-200, 0});
    Run(0.5f);
    ASSERT_EQ(shots, 1);
    const Vec2 toGoal = goal->Position().XY() - ball.Position();
    const float off = std::abs(ball.Velocity().Angle() - toGoal.Angle());
    EXPECT_LT(off, 12.5f) << "towards the goal, within the aim's deviation";
    // At no charge the shot has the lowest power: the asset's least impulse on a 60 ball, a nudge, on its bounce.
    EXPECT_GT(ball.Velocity().Length(), 6000.f / 60);
    EXPECT_LT(ball.Velocity().Length(), 250) << "a full charge's would be 900";
    EXPECT_FALSE(ball.Owner().Get<Ball>()->SuperShotActive());
}

TEST_F(BallContact, ABallLeavingTheTopIsFlippedOnceAndNotShot) {
    // Dropped onto the middle of the roof it touches the top-middle cell, maybe a top-back or top-front one too.
    Rigidbody2D& ball = Throw({-6, 40}, {0, -150});
    Run(0.4f);
    EXPECT_EQ(shots, 0);
    const Vec2 flip = Vec2{-0.3f, 1} * (15000.f / 60);
    EXPECT_NEAR(ball.Velocity().x, flip.x, 15) << "the flip sets the velocity: what it had is gone";
    EXPECT_GT(ball.Velocity().y, 120);
}

TEST_F(BallContact, AChargeAtTheLimitStopsTheBallButOnlyAChargeOverItFliesWithoutGravity) {
    car->SetSuperShotCharge(0.5f);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::EnableSuperShotP1);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::ResetPowerShotP2);
    // The charge grows near the ball, so it is put back each frame until the contact.
    auto hold = [&](float charge) {
        const int before = shots;
        for (int i = 0; i < 25 && shots == before; ++i) {
            car->SetSuperShotCharge(charge);
            World::Frame(Step);
        }
    };
    // A falling ball shot at a point level with it: from the limit on, its fall is stopped first.
    auto shoot = [&](float charge) {
        Rigidbody2D& ball = PlaceBall(BodyAt() + Vec2{0, 200}, false);
        ball.SetVelocity({0, -300});
        car->SetSuperShotCharge(charge);
        car->DoPowerShot(ball, ball.Position() + Vec2{500, 0});
        const float angle = ball.Velocity().Angle();
        SceneObject::Destroy(ball.Owner());
        return angle;
    };
    EXPECT_LT(std::abs(shoot(0.5f)), 6.5f) << "level, within the deviation left at half a charge";
    EXPECT_LT(shoot(0.49f), -20) << "just under it, the fall bends the shot down";
    EXPECT_EQ(shots, 2);
    World::Frame(Step);

    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition({BodyAt().x + 300, 0});
    wall.Add<BoxCollider2D>().SetSize({20, 1000});
    Rigidbody2D& over = Throw({60, 2}, {-200, 0});
    hold(0.8f);
    ASSERT_EQ(shots, 3);
    EXPECT_TRUE(over.Owner().Get<Ball>()->SuperShotActive());
    EXPECT_EQ(over.GravityScale(), 0);
    Run(0.2f);
    EXPECT_EQ(over.GravityScale(), 0) << "straight on";
    for (int i = 0; i < 50 && over.Owner().Get<Ball>()->SuperShotActive(); ++i) World::Frame(Step);
    EXPECT_FALSE(over.Owner().Get<Ball>()->SuperShotActive()) << "until it hits the wall";
    EXPECT_EQ(over.GravityScale(), 1) << "which gives the ball its gravity back";
    EXPECT_LT(over.Velocity().x, 0);
}

TEST_F(BallContact, AnythingButABallIsLeftAlone) {
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetPosition({BodyAt().x + 60, BodyAt().y + 2});
    auto& body = crate.Add<Rigidbody2D>();
    body.SetGravityScale(0);
    crate.Add<CircleCollider2D>().SetRadius(14);
    body.SetVelocity({-200, 0});
    Run(0.5f);
    EXPECT_EQ(shots, 0);
    EXPECT_LT(body.Velocity().Length(), 200) << "it bounced off, no more";
    EXPECT_LT(body.Velocity().y, 50) << "and was not flipped";
}

}  // namespace
}  // namespace kelto
