/*
 * Drives each car in the catalogue through the same physical trials as player 1 and as player 2:
 * driving and jumping, climbing a ramp, and getting back off its roof. Each trial places a car,
 * lets it settle, holds an axis while stepping the world and then compares positions or tilt with
 * wide limits. Distances are multiplied by the facing, so one limit serves both directions. Keys,
 * cars and the match's list are cleared between runs, because the fixture lasts for the whole
 * loop.
 */
#include <cmath>
#include <string>

#include "core/data/catalogue_entries.h"
#include "core/data/static_data_objects.h"
#include "match/car/car_stage.h"

namespace kelto {
namespace {

using testing::CarStage;
using testing::FloorY;

float Tilt(const CarBehavior& car) {
    // Rotation may build up past a full turn; remainder brings it into -180 to 180, so 350 reads
    // as -10 and a car that has rolled once counts as level.
    return std::remainder(car.Body()->Rotation(), 360.f);
}

/// Every car the catalogue offers, driven on the flat by the test's keys.
struct EveryCharacter : CarStage {
    void SetUp() override {
        CarStage::SetUp();
        StaticDataObjects::LoadCarData();
        // With an empty catalogue the loops below would pass without testing a car.
        ASSERT_FALSE(StaticDataObjects::Cars.empty());
    }
    void Remove(CarBehavior& car) {
        // The controls outlive the car, so an axis left held would drive the next one as soon as
        // it is placed.
        for (const char* axis : {"HorizontalP1", "VerticalP1", "HorizontalP2", "VerticalP2"}) controls.SetAxis(axis, 0);
        SceneObject::Destroy(car.Owner());
        match.cars.clear();
        Run(0.1f);
    }
};

TEST_F(EveryCharacter, DrivesOffOnItsWheelsAndJumpsClearAsEitherPlayer) {
    for (int player : {1, 2})
        for (const CatalogueCar* entry : StaticDataObjects::Cars) {
            const std::string name = "car " + std::to_string(entry->CarId()) + " as player " + std::to_string(player);
            const std::string drive = "HorizontalP" + std::to_string(player),
                              jump = "VerticalP" + std::to_string(player);
            // Player 1 drives towards positive x and player 2 towards negative x.
            const float facing = player == 1 ? 1 : -1;
            CarBehavior& car = Place(entry->CarId(), player, 0);
            // The car is placed above the floor and needs time to drop and come to rest before its
            // tilt and wheels mean anything.
            Run(0.6f);
            ASSERT_LT(std::abs(Tilt(car)), 10) << name << " settles level on its wheels";
            EXPECT_EQ(car.TyresOnGround(), 2) << name;
            const Vec2 start = BodyAt(car);
            controls.SetAxis(drive, facing);
            Run(1.5f);
            EXPECT_GT(facing * (BodyAt(car).x - start.x), 100) << name;
            EXPECT_LT(std::abs(Tilt(car)), 35) << name << " keeps its wheels down under full drive";
            // The key is released and the car given a second to slow down, so the jump is measured
            // from a steady height.
            controls.SetAxis(drive, 0);
            Run(1);
            const float ground = BodyAt(car).y;
            controls.SetAxis(jump, 1);
            float top = ground;
            // The height is sampled every 0.02 s for one second, because the peak falls at a
            // different moment for each car.
            for (int i = 0; i < 50; ++i) {
                Run(0.02f);
                top = std::max(top, BodyAt(car).y);
            }
            EXPECT_GT(top - ground, 60) << name;
            EXPECT_LT(top - ground, 200) << name;
            Remove(car);
        }
}

TEST_F(EveryCharacter, ClimbsARampFacingEitherWay) {
    struct Side {
        int player;
        float facing;  // +1 faces right
        const char* axis;
    };
    for (const Side side : {Side{1, 1, "HorizontalP1"}, Side{2, -1, "HorizontalP2"}}) {
        // A wedge of grass 45 units high over 130, starting just ahead of the car.
        SceneObject& ramp = SceneObject::Create("Ramp");
        ramp.SetTag("Ground");
        ramp.SetPosition({side.facing * 70, FloorY, 0});
        // For player 1 the wedge runs from x 70 to x 200 and rises to 45 above the floor; for
        // player 2 the signs turn and it runs from -70 to -200.
        ramp.Add<PolygonCollider2D>().SetPoints({{0, 0}, {side.facing * 130, 45}, {side.facing * 130, 0}});
        for (const CatalogueCar* entry : StaticDataObjects::Cars) {
            const std::string name =
                "car " + std::to_string(entry->CarId()) + " as player " + std::to_string(side.player);
            CarBehavior& car = Place(entry->CarId(), side.player, 0);
            Run(0.5f);
            controls.SetAxis(side.axis, side.facing);
            float top = BodyAt(car).y, furthest = 0;
            // Three seconds of driving, keeping the best of each measure, since the car may drop
            // or roll back after the crest.
            for (int i = 0; i < 150; ++i) {
                Run(0.02f);
                top = std::max(top, BodyAt(car).y);
                furthest = std::max(furthest, side.facing * BodyAt(car).x);
            }
            controls.SetAxis(side.axis, 0);
            // The wedge ends 200 units out, so passing that means the car has cleared it and not
            // stopped on the slope.
            EXPECT_GT(furthest, 200) << name << " goes up and over the top";
            EXPECT_GT(top - FloorY, 45) << name;
            SceneObject::Destroy(car.Owner());
            match.cars.clear();
            Run(0.1f);
        }
        // The ramp must go before the other side's turn, which builds its own.
        SceneObject::Destroy(ramp);
        Run(0.02f);
    }
}

TEST_F(EveryCharacter, RocksItselfBackOffItsRoofAsEitherPlayer) {
    for (int player : {1, 2})
        for (const CatalogueCar* entry : StaticDataObjects::Cars) {
            const std::string name = "car " + std::to_string(entry->CarId()) + " as player " + std::to_string(player);
            const std::string drive = "HorizontalP" + std::to_string(player);
            const float facing = player == 1 ? 1.f : -1.f;
            CarBehavior& car = Place(entry->CarId(), player, 0);
            Run(0.5f);
            const Vec2 centre = BodyAt(car);
            for (SceneObject* part : car.Owner().Children()) {
                const Vec3 at = part->Position();
                // Each part is reflected through the body's centre and turned half round, which
                // keeps the parts in place relative to each other. A part 10 right and 5 above the
                // centre ends 10 left and 25 above it: -5, plus the 30 that lifts the car clear of
                // the floor.
                part->SetPosition({2 * centre.x - at.x, 2 * centre.y - at.y + 30, 0});
                part->SetAngle(part->Angle() + 180);
            }
            Run(1.5f);
            // Without this check a car that had rolled upright by itself would pass without
            // rocking.
            ASSERT_GT(std::abs(Tilt(car)), 100) << name << " lies on its roof";
            // The player rocks back first and, if that fails, forward: the same moves on either side.
            float best = 180;
            // Each direction gets up to 250 steps of 0.02 s, or 5 seconds. The best tilt carries
            // over, so once rocking back has brought it to 15 or less, the forward turn runs no
            // steps.
            for (float rock : {-facing, facing}) {
                controls.SetAxis(drive, rock);
                for (int i = 0; i < 250 && best > 15; ++i) {
                    Run(0.02f);
                    best = std::min(best, std::abs(Tilt(car)));
                }
            }
            controls.SetAxis(drive, 0);
            Run(1);
            // The tilt is read again after a second at rest, so merely swinging through level does
            // not pass.
            EXPECT_LT(std::abs(Tilt(car)), 20) << name;
            EXPECT_GT(car.TyresOnGround(), 0) << name;
            Remove(car);
        }
}

}  // namespace
}  // namespace kelto
