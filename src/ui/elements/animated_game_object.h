#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

/// Squash and stretch: the width shrinks while the height grows and back, around the scale it started with, also
/// on a mirrored object. Its other operations are only targets for buttons and animation events, and do nothing.
class AnimatedGameObject : public Component {
public:
    static void Describe(Type<AnimatedGameObject>& type);

    void Show() {}
    void Hide() {}
    void AnimatateIN() {}  // misspelt where content calls it, so it stays
    void AnimateIDLE() {}
    void AnimateOUT() {}
    void StopAnimation() {}

private:
    void OnStart() override;
    void OnFrame() override;

    float _sizeOffsetMax = 0.5f;  // of the scale
    float _speed = 5;             // radians of the swing a game second
    Vec3 _origScale{1, 1, 1};
};

}  // namespace kelto
