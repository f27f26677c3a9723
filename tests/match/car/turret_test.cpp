/*
 * Tests the tank's turret over time and through its upgrade curves, and then how a bullet's state
 * is sent to a peer. The firing test steps the world and counts the active bullets among the car's
 * children, so its waits must fit the turret's interval. The serialisation test needs no car: it
 * writes one bullet's state into byte buffers and reads them into another.
 */
#include <cmath>

#include "match/car/bullet_behaviour.h"
#include "match/car/car_stage.h"
#include "match/car/turret_behaviour.h"

namespace kelto {
namespace {

using testing::CarStage;
using Turrets = CarStage;

/// The bullets of a car now in flight.
std::vector<SceneObject*> Flying(const CarBehavior& car) {
    std::vector<SceneObject*> flying;
    for (SceneObject* child : car.Owner().Children())
        if (child->ActiveInHierarchy() && child->Get<BulletBehaviour>()) flying.push_back(child);
    return flying;
}

TEST_F(Turrets, TheTankFiresForwardEveryTwoSecondsAtLevelZero) {
    for (int player : {1, 2}) {
        CarBehavior& tank = Place(6, player, 0);
        ASSERT_TRUE(tank.HasTurret());
        auto* turret = tank.Owner().GetInChildren<TurretBehaviour>();
        ASSERT_NE(turret, nullptr);
        Run(0.1f);
        EXPECT_FLOAT_EQ(turret->TimeBetweenShots(), 2);
        EXPECT_FLOAT_EQ(turret->BulletVelocity(), 200);
        // By now 2.2 s have passed, so the first shot is out and the second, due 3 to 4 s in, is
        // not. Two seconds later, at 4.2 s, the second is out and a third cannot come before 5 s.
        Run(2.1f);  // the first shot comes 1 to 2 s in
        const std::vector<SceneObject*> flying = Flying(tank);
        ASSERT_EQ(flying.size(), 1u) << "player " << player;
        const float ahead = player == 1 ? 1.f : -1.f;
        EXPECT_GT((flying[0]->Position().x - BodyAt(tank).x) * ahead, 30) << "out in front, player " << player;
        // Finding the word at position 0 means the name starts with it; whatever follows is
        // ignored.
        EXPECT_EQ(flying[0]->Name().find(player == 1 ? "BlueLaser" : "RedLaser"), 0u);
        Run(2);
        EXPECT_EQ(Flying(tank).size(), 2u) << "the next shot two seconds on";
        SceneObject::Destroy(tank.Owner());
        match.cars.clear();
        Run(0.1f);
    }
}

TEST_F(Turrets, UpgradesShortenTheIntervalAndSpeedTheBullets) {
    CarBehavior& tank = Place(6, 1, 0);
    auto* turret = tank.Owner().GetInChildren<TurretBehaviour>();
    // The interval fits 2 * 0.98^level, so level 10 gives 2 * 0.817 = 1.634.
    for (auto [level, interval] : {std::pair{0, 2.f}, {10, 1.634f}, {50, 0.7284f}})
        EXPECT_NEAR(turret->GetCurrentShootFrequencyValue(level), interval, 0.001f) << level;
    EXPECT_FLOAT_EQ(turret->GetCurrentBulletVelocityValue(0), 200);
    // The velocity closes 2% of the gap to 400 a level: 200 + 0.02 * 200 = 204.
    EXPECT_NEAR(turret->GetCurrentBulletVelocityValue(1), 204, 0.01f);
    EXPECT_LT(turret->GetCurrentBulletVelocityValue(300), 400);
    EXPECT_GT(turret->GetCurrentBulletVelocityValue(300), 399);
}

TEST(Bullets, ALaterSendCarriesOnlyWhatChanged) {
    SceneObject& at = SceneObject::Create("Bullet");
    auto& bullet = at.Add<BulletBehaviour>();
    std::vector<uint8_t> first;
    bullet.SetOriginalPosition({1, 2, 3});
    bullet.SetOriginalVelocity({4, 5, 6});
    EXPECT_TRUE(bullet.OnSerialize(first, true));
    // The full form is three floats each for position and velocity and one for rotation, with no
    // leading byte.
    EXPECT_EQ(first.size(), 7 * sizeof(float));
    std::vector<uint8_t> idle;
    EXPECT_FALSE(bullet.OnSerialize(idle, false));
    // With nothing changed since the full write, one zero byte is still written and the result is
    // false.
    EXPECT_EQ(idle, (std::vector<uint8_t>{0}));
    std::vector<uint8_t> later;
    bullet.SetOriginalRotation(90);
    EXPECT_TRUE(bullet.OnSerialize(later, false));
    // One leading byte and the rotation alone make 5 bytes.
    EXPECT_EQ(later.size(), 1 + sizeof(float));
    SceneObject& copy = SceneObject::Create("Copy");
    auto& peer = copy.Add<BulletBehaviour>();
    // The full state has to be read first, since the later buffer carries neither position nor
    // velocity.
    peer.OnDeserialize(first, true);
    peer.OnDeserialize(later, false);
    EXPECT_EQ(peer.OriginalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(peer.OriginalVelocity(), (Vec3{4, 5, 6}));
    EXPECT_FLOAT_EQ(peer.OriginalRotation(), 90);
    World::Clear();
}

}  // namespace
}  // namespace kelto
