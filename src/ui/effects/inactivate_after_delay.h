#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

class Text;

/// A floating label that fades by a curve over its life in real seconds, then hides, ready to be shown again.
class InactivateAfterDelay : public Component {
public:
    static void Describe(Type<InactivateAfterDelay>& type);
    void SetGraphicsAlpha(float alpha);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    AnimationCurve fade;  // alpha over the life, 0 to 1
    float lifeTime = 1;   // real seconds
    Vec3 _startPosition;
    float _timer = 0;
    Ref<Text> _text;
};

}  // namespace kelto
