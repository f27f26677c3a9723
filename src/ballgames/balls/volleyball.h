#pragma once
#include <string>
#include <vector>

#include "ballgames/balls/football.h"
#include "engine/scene/ref.h"

namespace kelto {

class CarBehavior;

/// The volleyball floats on strong air drag, and a car sets it up rather than bouncing it: each touch damps its
/// speed and bumps it in a direction picked from where it met the car, pulled a little towards or over the net
/// (the line x = 0), harder the sooner after the car's jump. Player 1 plays left of the net, player 2 right.
class Volleyball : public Football {
public:
    using DescribedBase = Football;
    static void Describe(Type<Volleyball>& type);

    /// The score effect at the ball, for 5 s; the goal under a court half calls it.
    void ShowScoreEffect();
    /// Removes the oldest score effect on screen.
    void HideScoreEffect();
    void ShowPowerHit() {}
    void HidePowerHit() {}

    /// The bump's direction in the car's own frame, in degrees (see the rules in the .cpp).
    static float BumpAngle(int player, bool upsideDown, bool above, bool centred, bool behind);
    /// The bump strength for a car whose last jump was `sinceJump` seconds ago.
    static float JumpStrength(float sinceJump);
    /// The pull towards or over the net from a car body at `car`, normalised.
    static Vec2 NetPull(int player, Vec2 car);

    float CoolDown() const { return t; }
    size_t EffectsShowing() const { return activeEffect.size(); }

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& hit) override;

private:
    void Bump(const CarBehavior& car, Rigidbody2D& own);

    float ExtraForce = 250;
    std::string ScoreEffect;  // a template
    std::vector<Ref<SceneObject>> activeEffect;
    float t = 0;  // seconds until the next bump may come
    Vec2 AddedVelocity;
    float _frameTimer = 0, _floorTimer = 0, _carTimer = 0;  // seconds until that sound may play again
};

}  // namespace kelto
