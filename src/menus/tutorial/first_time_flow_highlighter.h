#pragma once
#include <vector>

#include "core/utilities/singleton_base.h"
#include "engine/animation/animation_curve.h"

namespace kelto {

class Template;

/// A bouncing arrow that points at what the player should tap next, standing `offset` units from it along
/// `direction` and bouncing along the same line once a second. It removes itself when its target goes away.
class ArrowHighlight : public Component {
public:
    static void Describe(Type<ArrowHighlight>& type);
    void InitArrow(Vec2 direction, SceneObject& target, float offset);
    static Vec2 Vector2FromAngle(float degrees);
    float Angle() const { return _angle; }

private:
    Routine Bounce();
    void MoveTo(SceneObject& object, Vec3 worldPosition) const;

    Ref<SceneObject> ArrowTransform;
    AnimationCurve ArrowAnimation = AnimationCurve::Linear(0, 0, 1, 0);
    float AnimationAplifier = 2;  // units of bounce at the curve's 1; the name is the template's
    Ref<SceneObject> Target;
    float _angle = 0;  // degrees
    Vec2 Direction{0, 0};
    float Offset = 1;
    float _restAngle = 0;  // the graphic's own turn in the template
};

/// Places and removes the onboarding arrows. They stand in `Parent`, by default the menu handler's second child.
class FirstTimeFlowHighlighter : public SingletonBase<FirstTimeFlowHighlighter> {
public:
    static void Describe(Type<FirstTimeFlowHighlighter>& type);

    static constexpr float DefaultOffset = 10;
    /// An arrow to the right of `target`, pointing at it.
    void Highlight(SceneObject* target) { Highlight(target, 1, 0, DefaultOffset); }
    void Highlight(SceneObject* target, float directionX, float directionY, float offset);
    void ResetHighlight();
    void ResetHighlight(SceneObject& arrow);
    const std::vector<Ref<SceneObject>>& Highlights() const { return highlights; }

private:
    SceneObject* ArrowParent();

    const Template* Highlighter = nullptr;
    Ref<SceneObject> Parent;
    std::vector<Ref<SceneObject>> highlights;
};

}  // namespace kelto
