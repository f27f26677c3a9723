#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

/// Sets the local scale from three curves over the play; the target is shown first if it was hidden.
class ScaleAnimationScriptable : public AnimationScriptable {
public:
    using DescribedBase = AnimationScriptable;
    static void Describe(Type<ScaleAnimationScriptable>& type);
    Routine AnimationRoutine(Ref<SceneObject> target, float delay, TweenCallbacks callbacks) const override;

private:
    AnimationCurve _xEasing, _yEasing, _zEasing;
    bool _playBackward = false;
};

/// Turns the target in the world from `minRotation` upwards by the span between the two angles, along a curve.
class RotateAnimationScriptable : public AnimationScriptable {
public:
    using DescribedBase = AnimationScriptable;
    static void Describe(Type<RotateAnimationScriptable>& type);
    Routine AnimationRoutine(Ref<SceneObject> target, float delay, TweenCallbacks callbacks) const override;

private:
    float minRotation = 0;  // degrees
    float maxRotation = 360;
    AnimationCurve _easing;
};

/// Moves the target by its offset from `_endPoint` along a curve, and puts it back where it stood when done.
/// Played backward with a curve from 0 to 1 it brings the target in to its place. It does not show a hidden target.
class MoveAnimationScriptable : public AnimationScriptable {
public:
    using DescribedBase = AnimationScriptable;
    static void Describe(Type<MoveAnimationScriptable>& type);
    Routine AnimationRoutine(Ref<SceneObject> target, float delay, TweenCallbacks callbacks) const override;

private:
    Vec3 _endPoint;  // world units
    AnimationCurve _easing;
    bool _playBackward = false;
};

}  // namespace kelto
