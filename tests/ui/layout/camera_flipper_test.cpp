#include "ui/layout/camera_flipper.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"

namespace kelto {

// A point right of the centre shows left of it while the flipper is on, and where it is once it is off.
TEST(CameraFlipper, MirrorsItsCamerasPictureWhileEnabled) {
    SceneObject& eye =
        Assets::Build(ContentNode::Parse("Camera: {orthographicSize: 10}\nCameraFlipper: {}\n", "eye.yaml"), "Eye");
    World::Frame(1.f / 60);
    Camera& camera = *eye.Get<Camera>();
    const float centre = camera.TargetSize().x / 2;
    EXPECT_EQ(camera.MakeView().projectionScale.x, -1);
    EXPECT_LT(camera.WorldToScreen({5, 3, 10}).x, centre);
    EXPECT_NEAR(camera.ScreenToWorld(camera.WorldToScreen({5, 3, 10})).x, 5, 1e-3);

    eye.Get<CameraFlipper>()->SetEnabled(false);
    World::Frame(1.f / 60);
    EXPECT_EQ(camera.MakeView().projectionScale.x, 1);
    EXPECT_GT(camera.WorldToScreen({5, 3, 10}).x, centre);
}

}  // namespace kelto
