#pragma once
#include <optional>
#include <vector>

#include "core/game/level_theme.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "match/input/car_controller.h"

namespace kelto {

class CarBehavior;
class Rigidbody2D;
class SceneObject;

/// What the computer opponents share: the cars of the other player, the movement sampler that turns a stuck car
/// round, the take-down that rights a tilted car, and the jump hand-shake. The rules only return -1, 0 or +1: +1
/// rolls towards smaller x. They assume the car plays from the right, defending the red goal.
class AIOpponent : public ICarController {
public:
    AIOpponent(CarBehavior& car, const std::vector<CarBehavior*>& cars, LevelTheme theme);
    ~AIOpponent() override;
    AIOpponent(const AIOpponent&) = delete;
    AIOpponent& operator=(const AIOpponent&) = delete;

    int GetMinAIDifficulty() override { return minAIDifficulty; }
    /// The sport's rules as they stand, or seen in a mirror for a car that plays from the left.
    float GetControl() final;
    /// Plays from the left: the arena is seen mirrored in x and the answer is mirrored back. The game's opponents
    /// always play from the right; tools use this to let two of them play each other.
    void SetMirrored(bool mirrored) { _mirrored = mirrored; }
    /// 1 on the first call after a rule asked for a jump, else 0.
    float GetJump(GameUI* ui) override;
    void Destroy() override;
    bool ControlsOn() const override;
    void SetControlsOn(bool on) override;

    /// 1 when the pulse-width position is within `speed` of its period; nothing drives by it.
    float PwmControl(float speed) const;
    const std::vector<Ref<CarBehavior>>& Opponents() const { return opponentCarBehaviours; }

protected:
    /// The rules of the sport: -1, 0 or +1 for a car playing from the right.
    virtual float Decide() = 0;
    /// The sampler's start of a call: counts down, evaluates the movement every 120 calls (the first after 80), and
    /// adds how far the head moved since the last position a result was given from.
    void Sample();
    /// What a sampler evaluation does with the distance moved; the plain rule toggles the turn-round when the car
    /// hardly moved and clears it otherwise.
    virtual void EvaluateMovement(float moved);
    /// A result through the inversion step: turned round while the car is reversing out of a jam.
    float Inverted(float result);
    void AdvancePwm();
    /// The running take-down while one is due: -1 or +1 until the body is within `levelAngle` of level.
    bool TakeDownDue() const { return takeDownTimer >= takeDownTime; }
    float RunningTakeDown();
    /// A body tilted past the flipping angle counts towards a take-down and is pushed back; none when level enough.
    bool TiltDetection(float& result);
    // What the rules see, mirrored for a car that plays from the left.
    Vec2 HeadPosition() const;
    Vec2 BodyPosition() const;
    float BodyRotation() const;
    float BodySpeedX() const;
    std::optional<Vec2> Ball() const;
    /// The ball's velocity in units/s, none while it has no body in play.
    std::optional<Vec2> BallVelocity() const;
    /// The goal the car defends: the red one for a car playing from the right.
    std::optional<Vec2> OwnGoal() const;
    std::vector<Vec2> SuddenDeathBalls() const;
    /// The head of the first opponent that has one.
    std::optional<Vec2> FirstOpponentHead() const;
    /// Who touched the ball last, 0 for nobody: in the mirror the sides swap, so a car playing from the left sees
    /// itself as player 2 too.
    int BallLastTouchedPlayer() const;
    bool Grounded() const;
    float DeltaTime() const;
    void RequestJump() { jump = true; }

    int minAIDifficulty = 1;
    Ref<SceneObject> myGameObject;
    Ref<Rigidbody2D> myHead, myBody;
    Ref<CarBehavior> myCarBehaviour;
    std::vector<Ref<CarBehavior>> opponentCarBehaviours;
    LevelTheme levelType = LevelTheme::Default;
    float flippingAngle = 80, flippingTolerance = 10, levelAngle = 2;  // degrees
    float takeDownDirection = 0;
    float takeDownTimer = 0, takeDownTime = 0.5f;  // seconds tilted, and the tilt that starts a take-down
    int pwmWidth = 40, pwmPosition = 0;
    bool wentAround = false;
    bool jump = false;
    Vec2 lastPosition, delta;
    int samples = 80;
    bool invertMovementDirection = false;

private:
    void CarAdded(CarBehavior& car);
    void CarRemoved(CarBehavior& car);
    Vec2 Seen(Vec2 at) const { return _mirrored ? Vec2{-at.x, at.y} : at; }
    bool _subscribed = false;
    bool _mirrored = false;
};

}  // namespace kelto
