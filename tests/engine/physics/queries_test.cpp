/*
 * Checks what ray, point and disc queries find, and which colliders are kept from touching. The
 * query tests share a row of shapes on named layers, rebuilt before each test, and look it up
 * through layer masks or with triggers switched off. The layer tests drop balls and see which ones
 * the floor stops, or read the collision settings back after changing them.
 */
#include <algorithm>

#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics_fixture.h"

namespace kelto {
namespace {

using testing::MakeBall;
using testing::MakeFloor;
using testing::RunSteps;

/// Along the +x ray from the origin: a ball at 100 on layer Ball, a wall at 200 on layer Wall, a trigger at 50.
class Lineup : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::SetLayerName(8, "Ball");
        Physics2D::SetLayerName(9, "Wall");
        Physics2D::SetLayerName(10, "Zone");
        ball = &MakeBall("Ball", {100, 0}, 10, RigidbodyType2D::Static);
        ball->SetLayer(8);
        wall = &SceneObject::Create("Wall");
        wall->SetPosition({200, 0});
        wall->SetLayer(9);
        wall->Add<BoxCollider2D>().SetSize({20, 100});
        zone = &SceneObject::Create("Zone");
        zone->SetPosition({50, 0});
        zone->SetLayer(10);
        // The zone covers x from 45 to 55, so it is the first thing on the ray whenever triggers
        // and its layer are let through.
        auto& area = zone->Add<CircleCollider2D>();
        area.SetRadius(5);
        area.SetTrigger(true);
        RunSteps(1);
    }
    // Plain pointers set afresh in SetUp; the fixture does not own the objects and deletes
    // nothing.
    SceneObject* ball = nullptr;
    SceneObject* wall = nullptr;
    SceneObject* zone = nullptr;
};

// One mask with what it should find. An empty layer list stands for all layers, not for none.
struct MaskCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }
    std::vector<std::string_view> layers;
    const char* rayFinds;  // nearest along the ray, or ""
    // Measured to the near surface, not the centre: the ball at 100 with radius 10 is hit at 90.
    float distance;
    // Must be listed alphabetically, as the test sorts what it found before comparing.
    std::vector<std::string> circleFinds;  // in a disc of 60 around (150, 0)
};

class Masks : public Lineup, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(Masks, RaysAndOverlapsFindOnlyTheLayersAskedFor) {
    const MaskCase& c = GetParam();
    uint32_t mask = 0;
    // Asks for one layer at a time and joins the bits, so a case may name several layers.
    for (std::string_view layer : c.layers) mask |= Physics2D::LayerMask({layer});
    // Without this, an empty list would leave the mask at 0, which selects no layer.
    if (c.layers.empty()) mask = Physics2D::AllLayers;
    const auto hit = Physics2D::Raycast({0, 0}, {1, 0}, 1000, mask);
    if (*c.rayFinds) {
        // Has to stop the test on a miss, because the lines below read through the hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Name(), c.rayFinds);
        EXPECT_NEAR(hit->distance, c.distance, 0.5f);
        EXPECT_NEAR(hit->point.x, c.distance, 0.5f);
        // The ray travels towards +x, so the face it strikes looks back towards -x.
        EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
        // The fraction is the share of the ray's 1000 units used up: a hit at 90 gives 0.09.
        EXPECT_NEAR(hit->fraction, c.distance / 1000, 1e-3f);
    } else {
        EXPECT_FALSE(hit);
    }
    std::vector<std::string> inDisc;
    for (Collider* found : Physics2D::OverlapCircleAll({150, 0}, 60, mask)) inDisc.push_back(found->Name());
    std::sort(inDisc.begin(), inDisc.end());
    EXPECT_EQ(inDisc, c.circleFinds);
}

// Near surfaces lie at 50 - 5 = 45, 100 - 10 = 90 and 200 - 10 = 190. The disc spans x from 90 to
// 210, so it meets ball and wall but not the zone, which ends at 55.
INSTANTIATE_TEST_SUITE_P(Layers, Masks,
                         ::testing::Values(MaskCase{"everything", {}, "Zone", 45, {"Ball", "Wall"}},
                                           MaskCase{"balls", {"Ball"}, "Ball", 90, {"Ball"}},
                                           MaskCase{"walls", {"Wall"}, "Wall", 190, {"Wall"}},
                                           MaskCase{"zones", {"Zone"}, "Zone", 45, {}},
                                           MaskCase{"default_only", {"Default"}, "", 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lineup, QueriesSkipTriggersWhenToldAndShortRaysStopShort) {
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {5, 0})->collider->Name(), "Ball") << "direction need not be a unit";
    EXPECT_EQ(Physics2D::OverlapPoint({50, 0}), nullptr);
    // With the zone skipped, the next surface is the ball's at 90, beyond the end of an 80 unit
    // ray.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 80));
    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    // Two hits mean the trigger is left out here as well; the wall in second place shows that hits
    // come nearest first.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->Name(), "Wall");
    EXPECT_EQ(Physics2D::OverlapCircle({100, 0}, 1), ball->Get<Collider>());
}

TEST(Layers, TheMatrixAndIgnoredPairsKeepCollidersApart) {
    Physics2D::SetLayerName(3, "Ghost");
    MakeFloor();
    SceneObject& ghost = MakeBall("Ghost", {0, 20}, 5);
    ghost.SetLayer(3);
    SceneObject& solid = MakeBall("Solid", {50, 20}, 5);
    SceneObject& ignored = MakeBall("Ignored", {100, 20}, 5);
    ASSERT_TRUE(Physics2D::SetLayerCollision("Ghost", "Default", false));
    Physics2D::IgnoreCollision(*ignored.Get<Collider>(), *World::Find("Floor")->Get<Collider>());
    EXPECT_FALSE(Physics2D::SetLayerCollision("Nobody", "Default", false));
    EXPECT_EQ(Log::TakeFaults().size(), 1u) << "an unknown layer name is a content fault";
    RunSteps(50);
    // The floor's underside is at -20, so a ball below -50 has passed right through it.
    EXPECT_LT(ghost.Position().y, -50);
    // At rest the centre sits one radius, 5, above the floor's top.
    EXPECT_NEAR(solid.Position().y, 5, 1);
    EXPECT_LT(ignored.Position().y, -50);
    // The pair was switched off by name as Ghost and Default; asking by number in the other order
    // shows that order does not matter.
    EXPECT_FALSE(Physics2D::LayersCollide(0, 3));
    EXPECT_EQ(Physics2D::LayerFromName("Ghost"), 3);
    EXPECT_EQ(Physics2D::LayerFromName("Nobody"), -1);
}

TEST(Layers, AnIgnoredPairIsForgottenWithEitherCollider) {
    SceneObject& a = MakeBall("A", {0, 20}, 5);
    SceneObject& b = MakeBall("B", {50, 20}, 5);
    SceneObject& c = MakeBall("C", {100, 20}, 5);
    Physics2D::IgnoreCollision(*a.Get<Collider>(), *b.Get<Collider>());
    Physics2D::IgnoreCollision(*b.Get<Collider>(), *c.Get<Collider>());
    // B is in both pairs, once as the second collider and once as the first, so destroying it must
    // clear entries of either kind.
    ASSERT_EQ(physics::W().ignored.size(), 2u);
    SceneObject::DestroyImmediately(b);
    EXPECT_TRUE(physics::W().ignored.empty()) << "a match's ignored pairs would pile up over a run";
    EXPECT_FALSE(Physics2D::IsIgnoringCollision(*a.Get<Collider>(), *c.Get<Collider>()));
}

TEST(Layers, SettingsFromContentNameLayersAndSetGravity) {
    PhysicsSettings2D settings;
    settings.gravity = {0, -250};
    settings.layers = {"Default", "Car", "Ball"};
    // A layer may be paired with itself: here cars pass through one another but still meet balls.
    // A layer's number is its place in the list above, so Ball is 2.
    settings.ignoredLayerPairs = {{"Car", "Car"}};
    settings.Apply();
    EXPECT_EQ(Physics2D::Gravity(), (Vec2{0, -250}));
    EXPECT_EQ(Physics2D::LayerFromName("Ball"), 2);
    EXPECT_FALSE(Physics2D::LayersCollide(1, 1));
    EXPECT_TRUE(Physics2D::LayersCollide(1, 2));
}

}  // namespace
}  // namespace kelto
