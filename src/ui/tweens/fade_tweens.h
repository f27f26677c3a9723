#pragma once
#include "engine/animation/animation_curve.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

/// What every alpha fade has: a curve for the alpha, played forward or back.
class AlphaFadeAnimationScriptable : public AnimationScriptable {
public:
    using DescribedBase = AnimationScriptable;
    static void Describe(Type<AlphaFadeAnimationScriptable>& type);

protected:
    /// The graphic and sprite fades: sets the alpha of the target's own `Tinted` component, keeping the colour it
    /// had when the play began.
    template <class Tinted>
    Routine FadeColour(Ref<SceneObject> target, float delay, TweenCallbacks callbacks) const;

    AnimationCurve _fadeEasing;
    bool _playBackward = false;
};

/// Sets the alpha of the target's own canvas group along a curve. Its delay is in game seconds, so a fade asked for
/// in a paused game waits for the game; the fade itself runs on real time like every tween.
class CanvasGroupAlphaFadeAnimationScriptable : public AlphaFadeAnimationScriptable {
public:
    using DescribedBase = AlphaFadeAnimationScriptable;
    static void Describe(Type<CanvasGroupAlphaFadeAnimationScriptable>& type);
    Routine AnimationRoutine(Ref<SceneObject> target, float delay, TweenCallbacks callbacks) const override;
};

/// Sets the alpha of the target's own UI graphic along a curve, keeping the colour it had when the play began.
class GraphicAlphaFadeAnimationScriptable : public AlphaFadeAnimationScriptable {
public:
    using DescribedBase = AlphaFadeAnimationScriptable;
    static void Describe(Type<GraphicAlphaFadeAnimationScriptable>& type);
    Routine AnimationRoutine(Ref<SceneObject> target, float delay, TweenCallbacks callbacks) const override;
};

/// Sets the alpha of the target's own sprite along a curve, keeping the colour it had when the play began.
class SpriteAlphaFadeAnimationScriptable : public AlphaFadeAnimationScriptable {
public:
    using DescribedBase = AlphaFadeAnimationScriptable;
    static void Describe(Type<SpriteAlphaFadeAnimationScriptable>& type);
    Routine AnimationRoutine(Ref<SceneObject> target, float delay, TweenCallbacks callbacks) const override;
};

}  // namespace kelto
