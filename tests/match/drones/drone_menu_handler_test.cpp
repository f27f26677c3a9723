/*
 * Follows menu drones as they fly in, settle and hide on a canvas built from text. The handler
 * takes a drone's kind and a place's index, starts the drone one screen away and lets frames carry
 * it to that place; hiding sends it back out. Frames are stepped by hand, so the tests can look at
 * a flight just before and just after it should end. The handler's Init has to run before a drone
 * enters.
 */
#include "match/drones/drone_menu_handler.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "match/drones/drone_menu_item.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

/// A canvas with the drones' handler and one layout of two places, on the real drone templates.
struct Drones : ::testing::Test {
    // Booted as a member, so the game is ready before SetUp builds the canvas from its templates.
    testing::GameBoot boot;
    DroneMenuHandler* handler = nullptr;

    void SetUp() override {
        // The two places have different x values, 0 and 150, so a drone sent to the wrong index
        // would show in its position.
        SceneObject& root = Assets::Build(ContentNode::Parse(R"(
Canvas: {}
DroneMenuHandler:
  layouts: [Layouts/EndOfMatch]
  templates: [Drones/Replay, Drones/Casino]
children:
  Layouts:
    children:
      EndOfMatch:
        children:
          First: {at: [0, -10]}
          Second: {at: [150, -10]}
)",
                                                             "drones.yaml"),
                                          "Drones");
        handler = root.Get<DroneMenuHandler>();
        World::Frame(testing::GameBoot::Frame);
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }
    static void Frames(int count, float seconds = testing::GameBoot::Frame) {
        for (int i = 0; i < count; ++i) World::Frame(seconds);
    }
};

TEST_F(Drones, ADroneFliesInFromOneScreenAwayWithinAThirdOfASecondAndHidesByAScreenFromWhereItIs) {
    ASSERT_NE(handler, nullptr);
    handler->Init();
    // The width is asked of the handler, so the expected positions hold at whatever size the
    // canvas has.
    const float width = handler->OffsetVector(DroneMenuItem{}).x;
    ASSERT_GT(width, 0) << "hiding to the right goes one screen to the right";
    SceneObject* drone = handler->EnterMenuItem(DroneType::Casino, 0);
    ASSERT_NE(drone, nullptr);
    DroneMenuItem& item = *drone->Get<DroneMenuItem>();
    // Place 0 lies at x 0, so one screen to its right is the width itself.
    EXPECT_EQ(item.Position(), (Vec2{width, -10}));
    // Nineteen frames last about 0.317 s, just short of a third of a second; two more make 0.35 s.
    Frames(19);
    EXPECT_TRUE(item.Flying());
    Frames(2);  // a third of a second at 60 frames a second, and a frame for the rounding
    EXPECT_FALSE(item.Flying());
    EXPECT_EQ(item.Position(), (Vec2{0, -10}));
    EXPECT_EQ(handler->Layout()->items[0].Get(), &item);

    handler->HideAllMenuItems();
    // The place is free as soon as hiding starts, before the drone has flown out.
    EXPECT_EQ(handler->Layout()->items[0].Get(), nullptr);
    // Half a second is more than the flight out needs.
    Frames(30);
    EXPECT_EQ(item.Position(), (Vec2{width, -10}));
    EXPECT_EQ(handler->GetDroneObject(DroneType::Casino), drone) << "one drone a kind, kept";
    EXPECT_EQ(handler->GetDroneObject(DroneType::Tutorial), nullptr) << "a kind without a template";
    EXPECT_EQ(handler->GetDroneObject(DroneType::None), nullptr);
}

TEST_F(Drones, ASlowFrameAdvancesAFlightByAtMostOneTwentiethOfIt) {
    handler->Init();
    DroneMenuItem& item = *handler->EnterMenuItem(DroneType::Replay, 1)->Get<DroneMenuItem>();
    // On a straight line the share of the path covered equals the share of time, so the step can
    // be read from the position.
    item.moveCurve = AnimationCurve::Linear(0, 0, 1, 1);
    const Vec2 start = item.Position();
    Frames(1, 0.2f);
    const Vec2 moved = item.Position() - start;
    const Vec2 path = Vec2{150, -10} - start;
    // Progress runs at 3 a second, but one frame adds no more than MaxStep, so a long frame cannot
    // make the drone jump to its place.
    EXPECT_NEAR(moved.x / path.x, DroneMenuItem::MaxStep, 1e-4f) << "3 x 0.2 would have been 0.6";
}

}  // namespace
}  // namespace kelto
