#pragma once
#include "engine/scene/routine.h"
#include "match/car/tyre_behaviour.h"

namespace kelto {

class SecretSoccerCarBehaviour;

/// The wheel of the super-soccer car: the ball cannon is no ground, and a wheel left hanging while the other stands
/// is pulled down hard, so the car lands flat after every rocket jump.
class SecretSoccerTyreBehaviour : public TyreBehaviour {
public:
    using DescribedBase = TyreBehaviour;
    static void Describe(Type<SecretSoccerTyreBehaviour>& type);

    /// The car earned a jump back.
    void OnGainingJump();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    /// As the plain wheel's, but nothing named with "launcher" counts.
    bool IsGround(const Collider& other) const override;

private:
    Routine Flash();

    Ref<SecretSoccerCarBehaviour> _sscb;
    RoutineHandle _flashRoutine;
};

}  // namespace kelto
