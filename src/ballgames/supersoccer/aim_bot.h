#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class SecretSoccerCarBehaviour;

/// The kicking part of the super-soccer car, on a child with its own collider. Whenever a ball stops touching it
/// the ball is sent off: a lob for a ball behind the car, else a shot whose force grows with the car's shot charge,
/// flat forward from a medium charge and straight at the goal, in slow motion, at full charge.
class AimBot : public Component {
public:
    static void Describe(Type<AimBot>& type);

    int Player() const { return player; }
    bool HasGoalTarget() const { return _hasGoalTarget; }
    Vec3 GoalPosition() const { return _goalPosition; }
    bool AIAiming() const { return aiAiming; }
    /// What a ball that has just stopped touching the kicker gets.
    void Kick(SceneObject& ball);

protected:
    void OnStart() override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// Whether the match settings give this side to the computer.
    bool SideIsComputer() const;
    /// The car, found among the parents on the first kick and its forces taken.
    SecretSoccerCarBehaviour* Car();

    float _additionalForce = 0;  // at shot charge 1, on top of the base force
    float _baseForce = 20000;
    float _dribbleForce = 20000;
    int player = 1;
    Ref<SecretSoccerCarBehaviour> _cb;
    Vec3 _goalPosition;
    bool _hasGoalTarget = false;
    bool aiAiming = false;
    float _chargedUp = 0.8f;  // shot charge of a full-power shot
    float _startXAim = 0.4f;  // shot charge from which a player's shot goes flat forward
};

}  // namespace kelto
