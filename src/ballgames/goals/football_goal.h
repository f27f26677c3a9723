#pragma once
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class BasketballHoopCollider;
class ScoreCounter;

/// The trigger inside a goal: a ball (tagged "Football") entering it is a goal for `scoringPlayer`. A golf or
/// street ball scores for whoever touched it last, whichever goal it is; a golf hole also tips its flag and lights
/// its glow in the scorer's colour.
class FootballGoal : public Component {
public:
    static void Describe(Type<FootballGoal>& type);
    /// Raised after every goal here with its scorer, also for one the counter did not count.
    static Event<int> OnGoal;

    void SetGame(ScoreCounter& counter, int player);
    int ScoringPlayer() const { return scoringPlayer; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void LightHole();
    bool HoopLetsIn(const Collider& ball) const;

    Ref<ScoreCounter> game;
    int scoringPlayer = 1;
    Ref<SceneObject> golfPole;      // optional: the flag at a golf hole
    Ref<SceneObject> golfHoleGlow;  // optional: hidden at x scale 0
    Ref<BasketballHoopCollider> ColliderN;  // optional: the hoop trigger that must hold a ball for it to count
    bool scaleGlowEffect = false;   // the glow is growing
    float glowTimer = 0;            // seconds the glow has been fully grown
};

}  // namespace kelto
