#pragma once
#include "engine/scene/component.h"
#include "match/car/match_view.h"

namespace kelto {

template <class T>
class Type;

/// The match view of a loaded match, on the match scene's object: the match settings and the arena of the scene,
/// the profile of the game manager, the scene's cars and its score counter's ball, goals and cannon. It is the
/// view in use while it is enabled, and it passes the scene's car events on to the cars' drivers.
class SceneMatchView final : public Component, public MatchView {
public:
    static void Describe(Type<SceneMatchView>& type);

    int GameMode() const override;
    int ArenaId() const override;
    LevelTheme ArenaTheme() const override;
    int ArenaMinDifficulty() const override;
    int AIDifficulty() const override;
    int AIDifficultyChallenges() const override;
    UpgradeLevels LevelsOf(int carId) const override;
    void SetPlayerJumped(int player, bool jumped) override;
    std::vector<CarBehavior*> Cars() const override;
    std::optional<Vec2> BallPosition() const override;
    std::optional<Vec2> RedGoalPosition() const override;
    bool BallLaunched() const override;
    std::vector<Vec2> SuddenDeathBalls() const override;
    int BallLastTouchedPlayer() const override;
    void CarOutOfBounds(CarBehavior& car) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelto
