#pragma once
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class ScoreCounter;

/// The trigger inside a goal: a ball (tagged "Football") entering it is a goal for `scoringPlayer`.
class FootballGoal : public Component {
public:
    static void Describe(Type<FootballGoal>& type);
    /// Raised after every goal here with its scorer, also for one the counter did not count.
    static Event<int> OnGoal;

    void SetGame(ScoreCounter& counter, int player);
    int ScoringPlayer() const { return scoringPlayer; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<ScoreCounter> game;
    int scoringPlayer = 1;
};

}  // namespace kelto
