#pragma once
#include "match/scene/base_scene.h"

namespace kelto {

/// The match scene of every ball game: goals counted by the arena's score counter, the end of the match at the
/// match length, a new round after each goal, and sudden death when a round goes on too long without one.
class FootballScene : public BaseScene {
public:
    using DescribedBase = BaseScene;
    static void Describe(Type<FootballScene>& type);

    void GoalScored(int player);
    void ReloadGameAfterGoal();
    /// Stops the sudden-death spawning, empties the cannon and destroys every sudden-death ball.
    void CleanOldBalls();
    /// The ball left the field: it is served again.
    void BallOutOfBounds();
    /// A car fell out: it starts again at its spawn.
    void CarOutOfBounds(SceneObject& car);
    void RestartRound() override;
    void EndGame() override;
    void Retry() override;

    bool Player1Won() const { return player1Won; }
    float GameTime() const { return gameTime; }
    bool SuddenDeathStarted() const { return suddenDeathStarted; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void HandleHits() override;
    /// False when the frame's work must end here.
    bool SuddenDeathStep();
    void StopSpawning();
    Routine SpawnSuddenDeathBalls();
    Routine ExplodeBallWithDelay(float delay);
    void PlayGoalSoundEffects();
    void SoundAlarm();
    void HandleFootballSoundReset();

    bool _p1Goal = false, _p2Goal = false;
    float gameTime = 0;  // seconds; -10 after each goal, so sudden death comes later
    bool suddenDeathStarted = false, suddenDeathAlarmStarted = false;
    float SuddenDeathBallInterval = 1;  // seconds
    int maxNumberOfSuddenDeathBalls = 10;
    bool player1Won = false;
    RoutineHandle _explodeWithDelayRoutine, _spawning;
};

}  // namespace kelto
