#pragma once
#include <vector>

#include "ballgames/scene/football_scene.h"
#include "match/scene/base_scene.h"

namespace kelto {

class SecretSoccerCarBehaviour;

/// The ball games' match scene with super soccer's own reactions: a goal halves the time scale instead of easing
/// into slow motion, the reload after a goal leaves the match's started flag alone, a retry marks the match started
/// first, and doubles and fresh cars after a fall take their driver from the match settings. No match uses it yet:
/// super soccer plays in the plain ball-game scene with its own cars.
class SecretSoccerScene : public FootballScene {
public:
    using DescribedBase = FootballScene;
    static void Describe(Type<SecretSoccerScene>& type);

    void ReloadGameAfterGoal() override;
    void Retry() override;
    void DuplicateCar(bool p1) override;
    void EndGame() override;
    const std::vector<Ref<SecretSoccerCarBehaviour>>& SuperSoccerCars() const { return _cars; }

protected:
    void OnCreate() override;
    void StartGoalSlowMotion() override;
    bool RespawnsAsComputer(const SceneObject& car, int player) const override;
    bool Player2WinCounts() const override { return false; }

private:
    std::vector<Ref<SecretSoccerCarBehaviour>> _cars;
};

/// A match scene for showing an arena alone: each round loads the arena anew but no car, and nothing that happens
/// counts as a hit or a goal.
class DemoScene : public BaseScene {
public:
    using DescribedBase = BaseScene;
    static void Describe(Type<DemoScene>& type);

    void RestartRound() override;

protected:
    void HandleHits() override {}
};

}  // namespace kelto
