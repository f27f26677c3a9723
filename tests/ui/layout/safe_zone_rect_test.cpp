/*
 * Checks which devices get their rectangle pulled in from the screen edges and which are left
 * alone. The margin arithmetic is called directly with a model name and a size, while the two
 * components run through a world frame on an object that also carries TestRect, whose flag tells
 * whether they wrote offsets. The debug flag and ForcedDevice belong to no single object, so the
 * tests set them before the frame that reads them.
 */
#include "ui/layout/safe_zone_rect.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/base/build_flags.h"
#include "engine/platform/device.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "ui/layout/rect_target.h"

namespace kelto {

/// Stands in for the canvas's rectangle.
struct TestRect : Component, RectTarget {
    static void Describe(Type<TestRect>&) {}
    Vec2 size{2000, 1000};
    Vec2 offsetMin, offsetMax;
    // Raised by every SetOffsets call, even one with zero offsets, so a test can tell a write from
    // no write.
    bool moved = false;
    Vec2 RectSize() const override { return size; }
    void SetRectSize(Vec2 value) override { size = value; }
    void SetOffsets(Vec2 low, Vec2 high) override {
        offsetMin = low;
        offsetMax = high;
        moved = true;
    }
};
KELTO_COMPONENT(TestRect);

namespace {

TEST(SafeZoneRect, PullsTheRectangleInOnAPhoneWithANotchAndLeavesOthersAlone) {
    Vec2 low, high;
    // Offsets are measured from the low and high corners, so a positive low and a negative high
    // both pull inwards, and a high.y of 0 leaves that edge where it was.
    ASSERT_TRUE(NBUtils::SafeZoneRect::MarginsFor("iPhone10,6", {2000, 1000}, low, high));
    EXPECT_NEAR(low.x, 108.37f, 0.01f);
    EXPECT_NEAR(low.y, 56, 0.01f);
    EXPECT_NEAR(high.x, -108.37f, 0.01f);
    EXPECT_EQ(high.y, 0);
    EXPECT_FALSE(NBUtils::SafeZoneRect::MarginsFor("PC", {2000, 1000}, low, high));
}

TEST(SafeZoneRect, TheForcedModelWorksInDebugBuildsOnly) {
    // On a machine that really is this model the rectangle could move without being forced, and
    // the release round would prove nothing.
    ASSERT_NE(Device::Model(), "iPhone10,3");
    for (bool debug : {true, false}) {
        SetDebugBuild(debug);
        SceneObject& object = Assets::Build(
            ContentNode::Parse("TestRect: {}\nSafeZoneRect: {forceDeviceModel: true, deviceModel: 'iPhone10,3'}\n",
                               "safe.yaml"),
            "Safe");
        World::Frame(1.f / 60);
        EXPECT_EQ(object.Get<TestRect>()->moved, debug);
        SceneObject::DestroyImmediately(object);
    }
}

TEST(SafeZoneRectAdvanced, TakesItsDeviceFromTheModelTableOnly) {
    NBUtils::SafeZoneRectAdvanced::ForcedDevice = NBUtils::Devices::ios_IPhone10;
    SceneObject& object = SceneObject::Create("Safe");
    auto& rect = object.Add<TestRect>();
    auto& safe = object.Add<NBUtils::SafeZoneRectAdvanced>();
    ASSERT_EQ(safe.Layouts.size(), 2u);
    EXPECT_EQ(safe.Layouts[1].DeviceName, "android_S8");
    World::Frame(1.f / 60);
    EXPECT_FALSE(rect.moved);  // the forced device is reset before it is read, and this machine is no phone
    EXPECT_EQ(NBUtils::SafeZoneRectAdvanced::ForcedDevice, NBUtils::Devices::none);
}

}  // namespace
}  // namespace kelto
