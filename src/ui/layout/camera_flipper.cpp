#include "ui/layout/camera_flipper.h"

#include "engine/render/components/camera.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(CameraFlipper);

void CameraFlipper::Describe(Type<CameraFlipper>& type) {
    type.Field("flipVector", &CameraFlipper::flipVector);
}

void CameraFlipper::Apply(Vec3 scale) {
    if (Camera* camera = Get<Camera>()) camera->projectionScale = scale;
}

void CameraFlipper::OnEnable() {
    Apply(flipVector);
}

// After the frame's scripts, just before drawing: the flip holds whatever else set the camera this frame.
void CameraFlipper::OnLateFrame() {
    Apply(flipVector);
}

void CameraFlipper::OnDisable() {
    Apply({1, 1, 1});
}

}  // namespace kelto
