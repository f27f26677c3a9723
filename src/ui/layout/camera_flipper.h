#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Mirrors its camera's picture left to right (by default), frame after frame until it is disabled. Drawing is
/// two-sided, so the mirrored sprites need no change of culling.
class CameraFlipper : public Component {
public:
    static void Describe(Type<CameraFlipper>& type);

    /// Scales what the camera sees before it is projected.
    Vec3 flipVector{-1, 1, 1};

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Apply(Vec3 scale);
};

}  // namespace kelto
