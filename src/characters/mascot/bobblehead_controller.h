#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

class BobbleheadBubble;
class Rigidbody2D;
template <class T>
class Type;

/// A mascot figure whose body and hand swing in about their pivots, whose head bobs on a physics body, and whose
/// bubble presents the promotion the promotion manager chooses. Its operations are for a scene's events to call.
class BobbleheadController : public Component {
public:
    static void Describe(Type<BobbleheadController>& type);

    /// Swings in with the next promotion; nothing happens when there is none to show.
    void AppearAnimation();
    void ShowBubble();
    void DisappearAnimation();
    /// Takes the bubble away and swings out; only while shown.
    void Hide();
    /// A knock upwards and to a side.
    void HeadTouched();
    /// The bubble's dismiss button: hides, for a promotion that may be dismissed.
    void DismissSelected();

    bool Hidden() const { return _hidden; }

    Ref<SceneObject> rotationPoint, handRotationPoint, torso;
    Ref<Rigidbody2D> head;
    Ref<BobbleheadBubble> bubble;
    AnimationCurve easingCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve wobbleCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float appearTime = 0.4f;                             // game seconds of a swing
    float wobbleTime = 1;                                // game seconds of one wobble
    float wobbleAngle = 10;                              // degrees
    float headKick = 15;                                 // impulse of a touch on the head
    float _startRotation = 0, _endRotation = 0;          // the body's, degrees about z
    float _handStartRotation = 0, _handEndRotation = 0;  // the hand's

private:
    void OnPhysicsStep() override;
    void Swing();
    void Wobble();
    void Pose(float body, float hand);

    float _timer = 0;
    float _wobbleTimer = -1;  // below 0: not wobbling
    bool _direction = true;   // appearing
    bool _hidden = true;
};

}  // namespace kelto
