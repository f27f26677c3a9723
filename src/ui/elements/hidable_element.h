#pragma once
#include "engine/scene/component.h"

namespace kelto {

class AnimationCurve;
class AnimationVariablesScriptableObject;
class CanvasGroup;

/// Shows, hides and fades an element through its canvas group. Its operations are for buttons and animation events.
class HidableElement : public Component {
public:
    static void Describe(Type<HidableElement>& type);

    void EnableElement();
    void DisableElement();
    /// At once, through the canvas group.
    void ShowElement();
    void HideElement();
    /// The group on this object, else the first in its active children, else a new one here.
    CanvasGroup& GetCanvasGroupComonent();  // the name is misspelt where screens call it, so it stays
    void AnimateElementIN();
    void AnimateElementOUT();
    /// Replaces the running fade, which stops where it was; the new one starts from the alpha there.
    void AnimateElement(float animationDuration, float endValue, const AnimationCurve& easing);

private:
    void Animate(const AnimationVariablesScriptableObject* variables);
    Routine AnimationRoutine(float animationDuration, float endValue, AnimationCurve easing);

    const AnimationVariablesScriptableObject* _inAnimationVariables = nullptr;
    const AnimationVariablesScriptableObject* _outAnimationVariables = nullptr;
    RoutineHandle _animationRoutine;
};

}  // namespace kelto
