/*
 * Feeds fixed numbers to static functions behind a car's effects, so no car, scene or match has to
 * exist. Where a function takes a mirrored flag, the rows pair both settings, because mirroring
 * reverses which sign counts as forward.
 */
#include <gtest/gtest.h>

#include "match/car/drive_toggles.h"
#include "match/car/joint_spring.h"

namespace kelto {
namespace {

TEST(CarEffects, ShowWhileTheCarDrivesOrDrivesTheWayItFaces) {
    struct Case {
        float drive;
        bool onlyForward, mirrored, active;
    };
    // Exactly 0.1 either way is still off, while 0.11 is on. With onlyForward, an ordinary car is
    // active on a negative drive and a mirrored one on a positive drive.
    for (auto c : {Case{0.1f, false, false, false}, Case{-0.1f, false, false, false}, Case{0.11f, false, false, true},
                   Case{-0.5f, true, false, true}, Case{0.5f, true, false, false}, Case{0.5f, true, true, true},
                   Case{-0.5f, true, true, false}})
        EXPECT_EQ(DriveToggle::Active(c.drive, c.onlyForward, c.mirrored), c.active)
            << c.drive << (c.onlyForward ? " forward" : "") << (c.mirrored ? " mirrored" : "");
}

TEST(CarEffects, GasPedalParticlesFollowTheWayTheCarFacesNotItsPlayer) {
    EXPECT_TRUE(controlParticlesByGasPedal::Pressed(-0.5f, true, false, false));
    EXPECT_FALSE(controlParticlesByGasPedal::Pressed(0.5f, true, false, false));
    EXPECT_TRUE(controlParticlesByGasPedal::Pressed(0.5f, true, false, true)) << "a mirrored car drives forward left";
    EXPECT_FALSE(controlParticlesByGasPedal::Pressed(-0.1f, true, true, false)) << "0.1 is not down";
    EXPECT_TRUE(controlParticlesByGasPedal::Pressed(-0.5f, false, true, true));
}

TEST(CarEffects, AHingedPartIsPushedBackHarderTheFurtherOutItIs) {
    // Ten units out give 25000 a unit. At that rate 20 would reach 500000, but the push stops at
    // 400000.
    EXPECT_FLOAT_EQ(JointSpring::PushFor(10, false), 250000);
    EXPECT_FLOAT_EQ(JointSpring::PushFor(20, false), 400000) << "capped";
    EXPECT_FLOAT_EQ(JointSpring::PushFor(-10, false), -250000);
    EXPECT_FLOAT_EQ(JointSpring::PushFor(10, true), -250000) << "a mirrored car's hinge turns the other way";
    EXPECT_FLOAT_EQ(JointSpring::PushFor(0, false), 0);
}

TEST(CarEffects, ATrailWidensAsTheCarSlides) {
    // The width rests at 12. With 80 a right angle adds 20, and 69 is too little to widen it even
    // at 90.
    EXPECT_FLOAT_EQ(TrailWidthBehaviour::WidthFor(69, 90), 12);
    EXPECT_FLOAT_EQ(TrailWidthBehaviour::WidthFor(80, 0), 12);
    EXPECT_FLOAT_EQ(TrailWidthBehaviour::WidthFor(80, 90), 32);
    EXPECT_FLOAT_EQ(TrailWidthBehaviour::WidthFor(80, 180), 12) << "backwards along the axis";
}

}  // namespace
}  // namespace kelto
