#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

/// Scales its object uniformly along a curve for half a game second each time it is enabled.
class AnimateOnEnable : public Component {
public:
    static void Describe(Type<AnimateOnEnable>& type);

private:
    void OnEnable() override;
    Routine Scale();

    static constexpr float ScalingTime = 0.5f;  // game seconds
    AnimationCurve Scaling = AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace kelto
