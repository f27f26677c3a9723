#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

/// A menu element that animates in when its screen opens and out when the menu is about to change scene, and
/// reports the start and the end of each animation, so that the scene change can wait for them.
class AnimatedMenuElement : public Component {
public:
    static void Describe(Type<AnimatedMenuElement>& type);

    /// Raised with the element concerned. Each holds a handler from the start, so raising never finds it empty.
    static Event<AnimatedMenuElement&> OnAnimatedMenuElementAnimatingStart;
    static Event<AnimatedMenuElement&> OnAnimatedMenuElementAnimatingComplete;
    /// The menus' delayed scene change begins: every enabled element animates out, and the change waits for them.
    static Event<> OnSceneLoading;
    /// The event that a menu raises when it begins to change scene; enabled elements then animate out.
    static void UseSceneLoadingEvent(Event<>* loadingScene);

    virtual void AnimateMenuElementIN() = 0;
    virtual void AnimateMenuElementOUT() = 0;
    static void RaiseAnimatedMenuElementAnimatingStartEvent(AnimatedMenuElement& element);
    static void RaiseAnimatedMenuElementAnimatingCompleteEvent(AnimatedMenuElement& element);
    void SubscribeToSceneLoadHelperEvents(bool subscribe);
    void OnLoadingScene();
    bool Animating() const { return _pending; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Replaces the running animation. One that is cut short is reported complete, so that every reported start
    /// has its end and a scene change never waits on an animation that no longer runs.
    void Play(Routine routine);
    /// The start and end reports of the routine that `Play` runs.
    void ReportStart();
    void ReportComplete();

    float _animationDelayIN = 0;  // game seconds
    float _animationLengthIN = 0;
    float _animationDelayOUT = 0;
    float _animationLengthOUT = 0;

private:
    void Settle();
    RoutineHandle _animationRoutine;
    bool _pending = false;  // a start has been reported whose end has not
};

/// Scales in from its in-curves at its first frame, and out along its out-curves run backward. Flat: z stays 0.
class ScaleAnimatedMenuElement : public AnimatedMenuElement {
public:
    using DescribedBase = AnimatedMenuElement;
    static void Describe(Type<ScaleAnimatedMenuElement>& type);

    void AnimateMenuElementIN() override;
    void AnimateMenuElementOUT() override;

private:
    void OnStart() override;
    Routine ScaleRoutine(int animationDirection);

    AnimationCurve _xEasingIN, _yEasingIN, _xEasingOUT, _yEasingOUT;
};

}  // namespace kelto
