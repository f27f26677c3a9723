#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// The parameters of one canvas-group fade of a hidable element: where it goes, how long it takes, and its curve.
class AnimationVariablesScriptableObject : public DataAsset {
public:
    static void Describe(Type<AnimationVariablesScriptableObject>& type);

    float EndValue() const { return _endValue; }
    float AnimationDuration() const { return _animationDuration; }  // game seconds
    const AnimationCurve& AnimationEasing() const { return _animationEasing; }

private:
    float _endValue = 0;
    float _animationDuration = 0;
    AnimationCurve _animationEasing;
};

}  // namespace kelto
