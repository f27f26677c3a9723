#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class ParticleSystem;
template <class T>
class Type;

/// The jump flame under a car: shown for a moment on every jump, in the team's colour.
class JumpController : public Component {
public:
    static void Describe(Type<JumpController>& type);
    /// The "Jump" trigger of the flame's animator, and the flame for 1.5 s.
    void ShowJumpAnimation();
    void SetRedStream(bool red);
    /// Places this component at the flame, pointing out of the nozzle.
    void OnJump();

private:
    void OnStart() override;
    Routine ShowFlame(float seconds);

    Ref<SceneObject> _particleSystem;  // the flame's object
    Color redColor{1, 0.3f, 0.37f, 1};
    Color blueColor{0.18f, 0.55f, 1, 1};
    Ref<SceneObject> body;
};

}  // namespace kelto
