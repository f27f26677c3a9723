/*
 * Fits an orthographic camera's half-height to the level, keeps an object turned to a camera, and
 * lifts an image out of its layout to the world's origin. The three components work independently:
 * the billboard acts every late frame, the other two at start.
 */
#include "ui/layout/camera_resizer.h"

#include "engine/render/components/camera.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(CameraResizer);
KELTO_COMPONENT(Billboard);
KELTO_COMPONENT(CenterImageToScreen);

void CameraResizer::Describe(Type<CameraResizer>& type) {
    type.Operation("ResizeCamera", &CameraResizer::ResizeCamera);
}

float CameraResizer::TargetOrthoHeight(float aspect) {
    // At 16 by 9 the height is 454 / 1.778 = 255.4, under 307, so the half is 127.7. At 1 by 1 it
    // would be 454, over 307, so the result is held at 153.5.
    const float half = LevelWidthInPixels / (2 * aspect);
    return 2 * half > LevelHeightInPixels ? LevelHeightInPixels / 2 : half;
}

float CameraResizer::TargetOrthoHeight() {
    auto* camera = Get<Camera>();
    // Without a camera the screen is taken as 16 by 9.
    const Vec2 screen = camera ? camera->TargetSize() : Vec2{16, 9};
    return TargetOrthoHeight(screen.x / screen.y);
}

void CameraResizer::ResizeCamera() {
    if (auto* camera = Get<Camera>()) camera->orthographicSize = TargetOrthoHeight();
}

void CameraResizer::OnStart() {
    ResizeCamera();
}

void Billboard::Describe(Type<Billboard>& type) {
    type.Field("CameraTransform", &Billboard::_camera);
}

void Billboard::OnLateFrame() {
    if (!_camera) return;
    // Facing back along the camera's view: its rotation turned half round about its up axis.
    Owner().SetRotation(_camera->Rotation() * Quat::FromEuler({0, 180, 0}));
}

void CenterImageToScreen::Describe(Type<CenterImageToScreen>&) {}

void CenterImageToScreen::OnStart() {
    SceneObject* above = Owner().Parent();
    // After the loop `above` is the third ancestor, and the image becomes its sibling. In a
    // shallower tree the parent is null.
    for (int i = 0; i < 2 && above; ++i) above = above->Parent();
    Owner().SetParent(above ? above->Parent() : nullptr, true);
    Owner().SetPosition({0, 0, 0});
}

}  // namespace kelto
