#pragma once
#include <deque>
#include <vector>

#include "ballgames/props/waypoint_trigger.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Animator;
class SpriteRenderer;

/// The cannon over the arena. Every ball enters play through it: balls wait inside, the barrel sweeps between two
/// angles, and a shot starts the "arm" animation, whose event calls `OnShoot` to fire the front ball along the
/// barrel. Before sudden death it counts down on its screen, then aims every ball at one point. Carried by a `Plane`
/// on its object, it shoots at the carrier's waypoints until the first goal, then by its timer.
class BallLauncher : public Component, public IWaypointTrigger {
public:
    static void Describe(Type<BallLauncher>& type);

    /// Parks a ball inside the cannon, out of play. A ball already waiting is not queued again.
    void AddToLaunchQueue(SceneObject& ball);
    void ClearQueue();
    void ResetTimer() { TimeBetweenShots = _maxTime; }
    bool HasBalls() const { return !_balls.empty(); }
    bool IsQueued(const SceneObject& ball) const;
    bool DelayedStarted() const { return _delayedStarted; }
    bool BallLaunched() const { return _ballLaunched; }
    void StartDelayedSuddenDeath(float seconds);
    void SuddenDeathStart(Vec3 target);
    void SuddenDeathEnd();
    /// Quicker animations and a harder shot; a cannon takes it once however often sudden death starts again.
    void SpeedUpSuddenDeath();
    float ShootForce() const { return CannonShootForce; }
    bool ShootsByTimer() const { return UseTimerInsteadOfWaypoints; }
    void OnWaypointReached() override;

    // Called by the cannon's animations.
    void OnShoot();
    void LightsOn();
    void LightsOff();
    void ShowBall();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTimerEnd();
    void StartShooting();
    void TurnBarrel();
    Routine Fire();
    Routine AfterLaunch(Ref<SceneObject> ball);
    Routine CountDown(float seconds);
    void ShowScreenImage(int index);
    void SetLights(Color colour);
    void SetLampsOn(bool on);
    void KeepQueueInMuzzle();

    Ref<SceneObject> point;                                 // the barrel
    float CannonShootForce = 250;                           // units/s along the barrel
    float CannonMinRotation = -20, CannonMaxRotation = 20;  // degrees; 0 points straight down
    bool UseRecoil = false;
    Ref<SceneObject> LaunchPositionObject;  // the muzzle
    bool UseTimerInsteadOfWaypoints = true;
    float TimeBetweenShots = 2;  // seconds
    Vec3 SuddenDeathTarget;
    bool UseRestrictedArcOnSuddenDeath = false;
    float CannonMinRotationSuddenDeath = -20, CannonMaxRotationSuddenDeath = 20;
    Color SuddenDeathColor = Color::Bytes(255, 104, 43);
    Color NormalColor = Color::Bytes(101, 155, 229);
    Color StandBy = Color::Bytes(240, 187, 72);
    Color NormalScreenColor = Color::Bytes(169, 191, 234);
    std::vector<Ref<SpriteRenderer>> screenImages;  // 2, 1, 0: the countdown; 3: sudden death
    std::vector<Ref<SpriteRenderer>> leds;
    Ref<SpriteRenderer> Screen;

    Ref<Animator> _animator;
    std::deque<Ref<SceneObject>> _balls;
    float _timer = 0;
    bool _rotateNeg = true;
    float _rotation = 0;
    float _maxTime = 0;
    bool _shooting = false, _ballLaunched = false;
    bool _isSuddenDeath = false, _wait = false, _delayedStarted = false;
    bool _wasUsingWaypoints = false;
    bool _shootingRoutineStarted = false;
    bool _spedUp = false;
    Vec3 _target;
    Ref<SpriteRenderer> _currentScreenImage;
    RoutineHandle _countdown;
};

}  // namespace kelto
