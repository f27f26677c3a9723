#pragma once
#include "match/car/match_view.h"

namespace kelto {

class BaseScene;

/// What the cars and their drivers see of a loaded match: the settings, the arena, the cars of the scene, and the
/// ball, goals and cannon of the arena's score counter.
class SceneMatchView final : public MatchView {
public:
    explicit SceneMatchView(BaseScene& scene) : _scene(scene) {}

    kelto::GameMode GameMode() const override;
    int ArenaId() const override;
    LevelTheme ArenaTheme() const override;
    int ArenaMinDifficulty() const override;
    int AIDifficulty() const override;
    int AIDifficultyChallenges() const override;
    int AIDifficultyTournament() const override;
    UpgradeLevels LevelsOf(int carId) const override;
    void SetPlayerJumped(int player, bool jumped) override;
    std::vector<CarBehavior*> Cars() const override;
    std::optional<Vec2> BallPosition() const override;
    std::optional<Vec2> BallVelocity() const override;
    std::optional<Vec2> RedGoalPosition() const override;
    std::optional<Vec2> BlueGoalPosition() const override;
    bool BallLaunched() const override;
    std::vector<Vec2> SuddenDeathBalls() const override;
    int BallLastTouchedPlayer() const override;
    void CarOutOfBounds(CarBehavior& car) override;

private:
    BaseScene& _scene;
};

}  // namespace kelto
