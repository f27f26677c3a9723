#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Keeps a camera on the weighted middle of its targets: each target pulls the camera's x and y by its own weights,
/// a new one fades in over its blend time, and a target that is gone drops out. The camera glides there on real
/// time, so it also follows in slow motion. With `zoomToFit` an orthographic camera also grows or shrinks, between
/// `minSize` and `maxSize`, so that every target shows with `margin` units round it.
class CameraFollow2D : public Component {
public:
    static void Describe(Type<CameraFollow2D>& type);

    struct Target {
        Ref<SceneObject> object;
        float weightX = 1, weightY = 1;
        float blendDuration = 0;  // real seconds from 0 to its full weight
        Vec2 offset;
        float age = 0;
    };

    void AddCameraTarget(SceneObject& target, float weightX = 1, float weightY = 1, float blendDuration = 0,
                         Vec2 offset = {});
    void RemoveCameraTarget(const SceneObject& target);
    /// The targets still there.
    std::vector<SceneObject*> Targets() const;
    /// Where the camera is heading; its own position while it has no target.
    Vec2 Goal() const;
    /// Puts the camera on its goal at once.
    void CenterOnTargets();

    float smoothTime = 0.25f;  // real seconds to close most of the distance
    Vec2 offset;                // added to the middle of the targets
    bool zoomToFit = false;
    float minSize = 100, maxSize = 300;  // the camera's orthographic size, half the view's height
    float margin = 40;
    /// The orthographic size the targets ask for, within the bounds.
    float GoalSize(float aspect) const;

private:
    void OnLateFrame() override;

    std::vector<Target> _targets;
};

}  // namespace kelto
