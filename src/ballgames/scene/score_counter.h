#pragma once
#include <string>
#include <vector>

#include "ballgames/balls/ball_type.h"
#include "core/kelto_type.h"
#include "engine/scene/component.h"
#include "match/scene/match_field.h"

namespace kelto {

class BallLauncher;
class BaseScene;
class Collider;
class FootballScene;
class ItemCollection;

/// The one way a goal reaches the match. It picks the sport's ball, makes the match ball and hands it to the cannon,
/// counts goals, tells the match scene, and serves the ball again after each goal.
class ScoreCounter : public MatchField {
public:
    static void Describe(Type<ScoreCounter>& type);
    /// The counter of the match that `scene` plays; none before its arena is loaded.
    static ScoreCounter* Of(const BaseScene& scene);

    /// A new ball of the sport's kind for `type`, queued in the cannon; none once the game has ended.
    SceneObject* SpawnBall(BallType type);
    /// A goal for player 1 or 2. `forceGoal` when a rule rather than a ball decides it; `other` is the ball's collider.
    void ScoreForPlayer(int player, bool forceGoal, Collider* other) override;
    /// The match ball gives way to a new one of `type`, served from the cannon; nothing once the game has ended.
    void UseSpecialBall(BallType type);
    /// The same by the ball's name ("Cow"), for content and the driver.
    void UseSpecialBallNamed(const std::string& type);
    /// Puts the match ball back into the cannon.
    void RespawnBall();
    void ReloadGameAfterGoal();
    void PlayOnAfterGoal();
    /// The ball last made or served by any counter.
    static SceneObject* getBall();

    SceneObject* Ball() const override { return ball.Get(); }
    SceneObject* RedGoal() const override { return redGoal.Get(); }
    SceneObject* BlueGoal() const override { return blueGoal.Get(); }
    SceneObject* CameraLeftPosition() const override { return cameraLeftPosition.Get(); }
    SceneObject* CameraRightPosition() const override { return cameraRightPosition.Get(); }
    SceneObject* BallHiddenPosition() const { return ballHiddenPosition.Get(); }
    BallLauncher* Launcher() const;
    std::vector<Ref<SceneObject>>& SpawnedSuddenDeathBalls() { return spawnedSuddenDeathBalls; }
    const std::vector<Ref<SceneObject>>& SpawnedSuddenDeathBalls() const override { return spawnedSuddenDeathBalls; }
    bool IsTrack() const override { return keltoType == KeltoType::MotorSports; }
    SceneObject* Cannon() const override;
    bool CannonServing() const override;
    bool BallLaunched() const override;
    int BallLastTouchedPlayer() const override;
    void UseSuddenDeath(bool use) override { useSuddenDeath = use; }
    bool BallSpawned() const { return ballSpawned; }
    int PlayerMadeGoal() const { return playerMadeGoal; }
    float BallRespawnTime() const { return ballRespawnTime; }

    KeltoType keltoType = KeltoType::Football;
    bool useSuddenDeath = true;
    bool suddenDeathNow = false;
    /// A fall of player 1's car gives the match away (king-of-the-hill runs).
    bool fallMeansLosing = false;
    // The rules of missions and challenges, set by the match scene at each round start.
    bool scoreIsTime = false;     // the run's result is its time
    bool enemyScoreEnds = false;  // the opponent's goal ends the run
    int trophiesToCollect = -1;   // goals and items to collect; -1: none
    bool scoreIsLength = false;   // the run's result is a distance
    Ref<ItemCollection> itemCollection;  // optional

private:
    void OnStart() override;
    void OnDestroy() override;
    void WireGoal(SceneObject* goal, const char* first, const char* second, int player);
    BallType SportBall(BallType asked) const;
    void ServeBall(SceneObject& ball);
    /// The collectable rules of missions and challenges; true when the goal becomes an item, or nothing, instead.
    bool GoalTakenByRules(int player, bool forceGoal, Collider* other);
    void BlowUpScoredBall(Collider* other);

    Ref<SceneObject> ball;
    Ref<SceneObject> redGoal, blueGoal;
    Ref<SceneObject> cameraLeftPosition, cameraRightPosition;  // optional
    std::vector<Ref<SceneObject>> spawnedSuddenDeathBalls;
    Ref<SceneObject> ballSpawn;
    Ref<SceneObject> ballHiddenPosition;  // optional
    float ballRespawnTime = 1;            // game seconds from a goal to the ball's return
    bool ballSpawned = false;
    Ref<SceneObject> ballLauncher;
    BallType overrideBallWithThis = BallType::Classic;
    bool overrideBall = false;
    Ref<FootballScene> sceneScript;
    int playerMadeGoal = 0;
    static inline Ref<SceneObject> currentBall;
};

}  // namespace kelto
