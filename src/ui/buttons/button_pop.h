#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A quick scale pop: the curve, read over 0 to 1, scales the object for half a second.
class ButtonPop : public Component {
public:
    static void Describe(Type<ButtonPop>& type);

    static constexpr float PopTime = 0.5f;  // game seconds

    void Pop();

    AnimationCurve curve;

private:
    Routine Popping();
};

}  // namespace kelto
