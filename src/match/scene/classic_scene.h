#pragma once
#include "match/scene/base_scene.h"

namespace kelto {

/// The oldest rules: touching the other side's driver's head scores, first to the win limit wins, and both heads
/// hit at once is a draw. The opponent grows stronger as the player wins and weaker as it loses. The ball games
/// build on its rounds and replace its hit handling.
class ClassicScene : public BaseScene {
public:
    using DescribedBase = BaseScene;
    static void Describe(Type<ClassicScene>& type);

    void RestartRound() override;
    /// The base round start alone, without cars.
    void RestartRoundWithoutSpawning();
    void Retry() override;
    void EndGame() override;
    MatchResult BuildResult() const override;

    int P1Score() const { return p1Score; }
    int P2Score() const { return p2Score; }

    int winLimit = 5;

protected:
    void HandleHits() override;

    int p1Score = 0, p2Score = 0;
};

}  // namespace kelto
