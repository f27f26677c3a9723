#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A score label of a challenge's run that pops up from nothing each time a point is scored.
class KothJumpingScore : public Component {
public:
    static void Describe(Type<KothJumpingScore>& type);
    void DoOnScore(int player, int score, bool won);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    AnimationCurve scaleCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float scaleSpeed = 1;  // kept for content; the pop always lasts a second
    float _timer = 1;
};

}  // namespace kelto
