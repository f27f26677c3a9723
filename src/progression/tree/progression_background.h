#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

class ScrollRect;

/// The menus' backdrop following a tree up and down, slower than the tree: the parallax of the progression screen.
class ProgressionBackground : public Component {
public:
    static void Describe(Type<ProgressionBackground>& type);

    /// Follows the scroll view from now on.
    void InitProgressionBackground(ScrollRect* rect);
    /// Lets go of the scroll view and glides home.
    void ResetPosition();
    float MaxHeight() const { return maxHeight; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Routine ReturnHome();

    AnimationCurve ScrollingCurve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<ScrollRect> RectToFollow;
    float maxHeight = 0;  // units the backdrop sinks at the top of the tree
    Vec3 originalPosition;
    Vec3 refVel;
    bool _following = false;
};

/// A mission's status record; it holds nothing yet.
struct MissionStatus {};

}  // namespace kelto
