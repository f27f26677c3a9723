#pragma once
#include <vector>

#include "core/events/nb_event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "match/input/player_type.h"

namespace kelto {

class Car;
class CarLoader;
class Level;
class LevelData;
class LevelLoader;
class PlayerController;
class Rigidbody2D;
class Template;
template <class T>
class Type;

/// The practice scene: at its first frame it lays out the backdrop, the practice car (followed by the camera and
/// driven by the scene's input) and the level with its two goals; when the screen transition into the scene ends, and
/// after every goal, it clears the ball and brings a new one 1.5 s of real time later.
class PracticeSceneManager : public Component, public INBEventObserver {
public:
    static void Describe(Type<PracticeSceneManager>& type);
    ~PracticeSceneManager() override;

    /// The balls in play and each side's goals, across scenes; entries of objects gone are dropped when read.
    static std::vector<Rigidbody2D*> ActiveBalls();
    static std::vector<SceneObject*> ActiveP1Goals();
    static std::vector<SceneObject*> ActiveP2Goals();
    /// Puts a ball in play, or a goal on its side's list, as the set-up and the respawn do.
    static void AddActiveBall(Rigidbody2D& ball);
    static void AddActiveGoal(PlayerType side, SceneObject& goal);
    /// Empties the three lists.
    static void ClearActiveLists();
    /// The first level loaded, or none.
    Level* ActiveLevel() const;
    Car* LoadedCar() const;

    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "PracticeSceneManager"; }
    void OnGoalEvent(PlayerType player);
    Routine RespawnBall();
    void RespawnEffect(Vec3 position);
    void KillBall(SceneObject& ball);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void Observe(bool on);
    void SetUp();

    const LevelData* _defaultLevel = nullptr;
    Ref<LevelLoader> _levelLoader;
    Ref<CarLoader> _carLoader;
    Ref<PlayerController> _playerController;
    const Template* _ballPrefab = nullptr;
    const Template* _targetMarker = nullptr;
    const Template* _respawnEffectPrefab = nullptr;
    std::vector<Ref<Rigidbody2D>> createdBalls;
    std::vector<Ref<Car>> loadedCars;
    std::vector<Ref<Level>> loadedLevels;
    bool _observing = false;
};

}  // namespace kelto
