#pragma once
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "match/scene/base_scene.h"

namespace kelto {

class RaceFinish;

/// The endless computer match behind the menus: one arena, two random cars from its list playing without scores or
/// rounds, the camera following each car in turn, and both cars replaced when one falls out of the arena.
class BackgroundScene : public BaseScene {
public:
    using DescribedBase = BaseScene;
    static void Describe(Type<BackgroundScene>& type);

    static constexpr float FallenBelow = -150;  // units: a car this low has left the arena for good
    static constexpr float CameraSwitchSeconds = 5;

    void Retry() override;
    void MoveCamera(bool up);
    void SpawnCar(int player);
    void LoadBGCars();
    void LoadRandomCars();
    void PlayBGScene(int arenaID, GameMode gameMode, const std::vector<int>& helmets, const std::vector<int>& carIds);

    const std::vector<Ref<SceneObject>>& SpawnedCars() const { return spawnedCars; }
    /// Whether the camera follows the first of the two cars.
    bool FollowsFirst() const { return player1; }

    // Set in content.
    int bgLevelID = 1;
    std::string menuHelmetHitEffect;  // a template
    float cameraMoveTime = 0.3f;
    GameMode gameMode = GameMode::Koth;  // a match of the ball games needs Football: only it gives cars drivers
    std::vector<int> sceneHelmets;
    std::vector<int> sceneCars;  // 0: a random car
    float dampTime = 0.5f;       // seconds

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void HandleHits() override;
    bool RecordsVideo() const override { return false; }

private:
    void LoadPair();
    /// How far the view may go either way, in world x: the laid track, or the pitch to a margin past its goals.
    bool ViewBounds(float& left, float& right);
    /// On a track: a while after the first car crossed the finish. The menus' race never ends on its own.
    bool RaceOver();
    /// A fresh track and a fresh pair of cars on its grid.
    void StartNewRace();
    /// The body of a car, or the car itself when it has none.
    static SceneObject* BodyOf(SceneObject& car);

    float _spawnTimer = 3, _spawnInterval = 3;
    float _noOpponentsLeftSpawnDelay = 1;
    float _cameraTargetPosition = 0, _cameraStartPosition = 0, _originalCameraHeight = 0;
    float _cameraTimer = 0;
    bool player1 = true;
    std::vector<Ref<SceneObject>> spawnedCars;
    Vec3 CameraVelocity;
    Ref<RaceFinish> _finish;
    float _raceOverTime = 0;  // seconds since the race was won
};

}  // namespace kelto
