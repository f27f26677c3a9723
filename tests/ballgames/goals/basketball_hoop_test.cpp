/*
 * Sends balls and a car part through an instantiated basket and checks which trigger lists them
 * and which goals are reported, then checks that a volleyball net's collider follows its corner
 * objects. The basket tests share a fixture that looks up the two trigger colliders and listens to
 * the goal event, so a goal arrives in `goals` as a player number. The net test stands outside
 * that fixture, so it applies the physics settings and clears the world itself.
 */
#include "ballgames/goals/basketball_hoop.h"

#include "ballgames/goals/football_goal.h"
#include "ballgames/goals/volleyball_net.h"
#include "match/car/car_stage.h"

namespace kelto {
namespace {

using testing::CarStage;

/// The right basket of the game's content, its ring at (0, 100) high over the stage's floor, with the goals it
/// reports counted.
struct Baskets : CarStage {
    SceneObject* basket = nullptr;
    BasketballHoopCollider *upper = nullptr, *lower = nullptr;
    std::vector<int> goals;

    void SetUp() override {
        CarStage::SetUp();
        basket = Assets::Instantiate("Arena/HoopRed", {0, 100, 0});
        ASSERT_NE(basket, nullptr);
        upper = basket->Find("Hoop/HoopUpper")->Get<BasketballHoopCollider>();
        lower = basket->Find("Hoop/HoopLower")->Get<BasketballHoopCollider>();
        // Added under `this`, the key by which TearDown removes it; left in the event, the lambda
        // would write to a fixture that is gone.
        FootballGoal::OnGoal.Add(this, [this](int player) { goals.push_back(player); });
        Run(0.04f);
    }
    void TearDown() override {
        FootballGoal::OnGoal.Remove(this);
        CarStage::TearDown();
    }
    /// A basketball at `at` moving at `velocity`, on no gravity so that it keeps its line.
    Rigidbody2D& Throw(Vec2 at, Vec2 velocity) {
        SceneObject* ball = Assets::Instantiate("Balls/Basketball", {at.x, at.y, 0});
        auto* body = ball->Get<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetVelocity(velocity);
        return *body;
    }
};

TEST_F(Baskets, ABallDroppingThroughTheRingScoresOnceAndIsHeldByTheUpperTriggerOnly) {
    Rigidbody2D& ball = Throw({0, 170}, {0, -150});
    bool heldAbove = false, heldBelowWhileAbove = false;
    for (int i = 0; i < 60; ++i) {
        // Looked at after each step, because the trigger holds the ball only while it passes: at
        // the end the list is empty again.
        Run(testing::Step);
        const Collider& collider = *ball.Owner().Get<Collider>();
        heldAbove |= upper->Holds(collider);
        heldBelowWhileAbove |= upper->Holds(collider) && lower->Holds(collider);
    }
    EXPECT_TRUE(heldAbove);
    EXPECT_FALSE(heldBelowWhileAbove) << "a ball belongs to the trigger it reached first";
    // Comparing the whole list checks the scorer and the count together; a second report would
    // make it {1, 1}.
    EXPECT_EQ(goals, std::vector<int>{1});
    EXPECT_TRUE(upper->Balls().empty()) << "gone below the basket, it is let go";
}

TEST_F(Baskets, ABallPushedUpThroughTheRingFromBelowScoresNothing) {
    // Unhindered, the ball goes from 30 to 180 within the second, past the ring at 100 from the
    // wrong side.
    Throw({0, 30}, {0, 150});
    Run(1.f);
    EXPECT_TRUE(goals.empty());
}

TEST_F(Baskets, ACarPartInTheTriggersIsNeverListed) {
    SceneObject& bumper = SceneObject::Create("Bumper");
    bumper.SetTag("Body");
    // With a radius of 6 the part spans 97 to 109, across the ring's height of 100, and without
    // gravity it stays there.
    bumper.SetPosition({0, 103});
    auto& body = bumper.Add<Rigidbody2D>();
    body.SetGravityScale(0);
    bumper.Add<CircleCollider2D>().SetRadius(6);
    Run(0.2f);
    EXPECT_TRUE(upper->Balls().empty());
    EXPECT_TRUE(lower->Balls().empty());
    EXPECT_TRUE(goals.empty());
}

TEST(VolleyballNet, MovingACornerMovesTheColliderInTheSameFrame) {
    Assets::SetContentFolder("content");
    Assets::Load<PhysicsSettings2D>("Physics")->Apply();
    SceneObject* net = Assets::Instantiate("Arena/VolleyballNet", {0, -100, 0});
    ASSERT_NE(net, nullptr);
    World::Frame(0.02f);
    auto* mesh = net->Find("Mesh");
    auto* collider = mesh->Get<PolygonCollider2D>();
    ASSERT_EQ(collider->Points().size(), 4u);
    EXPECT_EQ(collider->Points()[1], (Vec2{3, 70})) << "the outline starts at the bottom right, then the top right";
    net->Find("TopRight")->SetLocalPosition({12, 90, 0});
    World::Frame(0.02f);
    EXPECT_EQ(collider->Points()[1], (Vec2{12, 90}));
    // The two lists are numbered differently: the top right corner is point 1 of the collider but
    // vertex 0 of the mesh.
    EXPECT_EQ(mesh->Get<VolleyballNetScript>()->Mesh().vertices[0], (Vec2{12, 90}));
    World::Clear();
}

}  // namespace
}  // namespace kelto
