/*
 * Holds balls in a queue and fires them one at a time along a sweeping barrel. A shot starts from
 * `OnTimerEnd` or `OnWaypointReached`, passes through the "arm" animation to `OnShoot`, and runs
 * on in the routines `Fire` and `AfterLaunch`, which hand the ball back to play in stages.
 * `_shooting` keeps a second shot from starting and holds the barrel still, while `_wait` blocks
 * timed shots during the countdown. Sudden death replaces the sweep with aiming at `_target` and
 * ends when the queue runs empty.
 */
#include "ballgames/props/ball_launcher.h"

#include <algorithm>
#include <cmath>

#include "ballgames/balls/football.h"
#include "ballgames/balls/last_toucher_ball.h"
#include "ballgames/props/plane.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

constexpr float SweepPerFrame = 0.2f;    // degrees
constexpr float HiddenBelowMuzzle = 25;  // units: a waiting ball sits inside the cannon
constexpr int QueuedOrder = -11, ShowingOrder = -4, InPlayOrder = 2;
constexpr float MuzzleClearance = 40;  // units the ball must be from the cannon before it plays
constexpr float MaxRandomWait = 0.5f;  // seconds before a shot outside sudden death
constexpr float Recoil = 50;           // units/s
constexpr float SuddenDeathSpeedUp = 1.5f, SuddenDeathAnimationSpeed = 2;
constexpr int SuddenDeathImage = 3;

// Colliders and body type change together: a waiting ball neither collides nor falls, and a fired
// one does both again.
void SetBallInPlay(SceneObject& ball, bool inPlay) {
    for (Collider* collider : ball.GetAll<Collider>()) collider->SetEnabled(inPlay);
    if (auto* body = ball.Get<Rigidbody2D>())
        body->SetBodyType(inPlay ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
}

}  // namespace

KELTO_COMPONENT(BallLauncher);

void BallLauncher::Describe(Type<BallLauncher>& type) {
    type.Field("point", &BallLauncher::point)
        .Field("CannonShootForce", &BallLauncher::CannonShootForce)
        .Field("CannonMinRotation", &BallLauncher::CannonMinRotation)
        .Field("CannonMaxRotation", &BallLauncher::CannonMaxRotation)
        .Field("UseRecoil", &BallLauncher::UseRecoil)
        .Field("LaunchPositionObject", &BallLauncher::LaunchPositionObject)
        .Field("UseTimerInsteadOfWaypoints", &BallLauncher::UseTimerInsteadOfWaypoints)
        .Field("TimeBetweenShots", &BallLauncher::TimeBetweenShots)
        .Field("SuddenDeathTarget", &BallLauncher::SuddenDeathTarget)
        .Field("UseRestrictedArcOnSuddenDeath", &BallLauncher::UseRestrictedArcOnSuddenDeath)
        .Field("CannonMinRotationSuddenDeath", &BallLauncher::CannonMinRotationSuddenDeath)
        .Field("CannonMaxRotationSuddenDeath", &BallLauncher::CannonMaxRotationSuddenDeath)
        .Field("SuddenDeathColor", &BallLauncher::SuddenDeathColor)
        .Field("NormalColor", &BallLauncher::NormalColor)
        .Field("StandBy", &BallLauncher::StandBy)
        .Field("NormalScreenColor", &BallLauncher::NormalScreenColor)
        .Field("screenImages", &BallLauncher::screenImages)
        .Field("leds", &BallLauncher::leds)
        .Field("Screen", &BallLauncher::Screen)
        .Operation("OnShoot", &BallLauncher::OnShoot)
        .Operation("LightsOn", &BallLauncher::LightsOn)
        .Operation("LightsOff", &BallLauncher::LightsOff)
        .Operation("ShowBall", &BallLauncher::ShowBall);
}

void BallLauncher::OnStart() {
    if (auto* animator = Get<Animator>()) _animator = *animator;
    // A cannon's parts go by name unless its template says otherwise.
    if (!point) point = Owner().Find("Barrel");
    if (!LaunchPositionObject) LaunchPositionObject = Owner().Find("Barrel/Muzzle");
    if (!Screen)
        if (SceneObject* screen = Owner().Find("base/Screen")) {
            if (auto* glass = screen->Get<SpriteRenderer>()) Screen = *glass;
            // Child order decides the image index here, so the children must stand as the
            // countdown expects: 2, 1, 0 and then sudden death.
            if (screenImages.empty())
                for (SceneObject* image : screen->Children())
                    if (auto* sprite = image->Get<SpriteRenderer>()) screenImages.emplace_back(*sprite);
        }
    if (leds.empty())
        if (SceneObject* base = Owner().Find("base"))
            for (SceneObject* part : base->Children())
                if (part->Name().starts_with("Led"))
                    if (auto* led = part->Get<SpriteRenderer>()) leds.emplace_back(*led);
    // Kept so that `ResetTimer` can restore the interval this cannon started with.
    _maxTime = TimeBetweenShots;
    _rotateNeg = Random::Chance(0.5f);
    _rotation = Random::Range(CannonMinRotation, CannonMaxRotation);
    // An integer draw divided by ten: the first shot comes due after whole tenths of a second,
    // such as 0.7.
    _timer = Random::Range(0, 15) / 10.f;
    if (auto* carrier = Get<Plane>()) carrier->AddTrigger(*this);
    // Remembered because the flag itself is overwritten later: `ClearQueue` and `SuddenDeathStart`
    // both move a waypoint cannon to its timer.
    _wasUsingWaypoints = !UseTimerInsteadOfWaypoints;
    _delayedStarted = false;
}

void BallLauncher::OnWaypointReached() {
    if (!_balls.empty() && !_shooting && !UseTimerInsteadOfWaypoints) StartShooting();
}

// The ball becomes a child of the muzzle on a layer of its own, and `AfterLaunch` moves it off
// that layer only once it has left the cannon.
void BallLauncher::AddToLaunchQueue(SceneObject& ball) {
    for (const Ref<SceneObject>& waiting : _balls)
        if (waiting.Get() == &ball) return;
    SetBallInPlay(ball, false);
    ball.SetLayer(Physics2D::LayerFromName("NoFootball"));
    ball.SetParent(LaunchPositionObject.Get(), false);
    ball.SetLocalPosition({0, -HiddenBelowMuzzle, 0});
    if (auto* football = ball.Get<Football>()) football->SetSortingOrder(QueuedOrder);
    _balls.emplace_back(ball);
}

bool BallLauncher::IsQueued(const SceneObject& ball) const {
    for (const Ref<SceneObject>& waiting : _balls)
        if (waiting.Get() == &ball) return true;
    return false;
}

void BallLauncher::ClearQueue() {
    _balls.clear();
    SuddenDeathEnd();
    // Clearing `_shooting` frees the barrel and lets the next ball start a shot of its own.
    _shooting = _ballLaunched = _wait = false;
    if (_wasUsingWaypoints) UseTimerInsteadOfWaypoints = true;
    if (Animator* animator = _animator.Get()) {
        // An idle animator has nothing to end, so a pending "end" is withdrawn instead of being
        // left for the next shot.
        if (animator->IsInState("Idle"))
            animator->ResetTrigger("end");
        else
            animator->SetTrigger("end");
        animator->ResetTrigger("arm");
        animator->ResetTrigger("fire");
    }
    // Tells a `Fire` still in its random wait to give up, so it cannot shoot a ball queued after
    // the clear.
    _shootingRoutineStarted = false;
}

void BallLauncher::OnFrame() {
    // Destroyed balls go first, because the steps below use the entries without checking them.
    std::erase_if(_balls, [](const Ref<SceneObject>& ball) { return !ball; });
    KeepQueueInMuzzle();
    _timer -= Time::Delta();
    if (_isSuddenDeath && _balls.empty()) SuddenDeathEnd();
    if (UseTimerInsteadOfWaypoints && _timer <= 0) OnTimerEnd();
    // Releases a shot that never finished, for instance when the animation did not reach its
    // event. With 2 seconds between shots, a timed cannon gets free about 3 seconds after the shot
    // began.
    if (_timer < -1) _shooting = false;
    // In sudden death the barrel keeps tracking its target even during a shot.
    if (point && point->Parent() && (!_shooting || _isSuddenDeath)) TurnBarrel();
}

void BallLauncher::KeepQueueInMuzzle() {
    // A waiting ball keeps a body of its own, which stays where it was put unless placed again; on a cannon that
    // flies it would be left behind and fired from there.
    for (const Ref<SceneObject>& ball : _balls) ball->SetLocalPosition({0, -HiddenBelowMuzzle, 0});
}

void BallLauncher::TurnBarrel() {
    if (_isSuddenDeath) {
        const Vec2 toTarget = (_target - point->Parent()->Position()).XY();
        // Adding 90 turns the usual angle into the barrel's, where 0 is straight down: a target
        // directly below gives -90 + 90 = 0, and one equally far right and down gives -45 + 90 =
        // 45.
        _rotation = std::atan2(toTarget.y, toTarget.x) * 180 / Pi + 90;
        if (UseRestrictedArcOnSuddenDeath &&
            (_rotation > CannonMaxRotationSuddenDeath || _rotation < CannonMinRotationSuddenDeath))
            _rotation = CannonMaxRotationSuddenDeath;
    } else if (_rotation > CannonMaxRotation) {
        // The sweep overshoots a limit by at most one step, then turns round and steps back. It
        // advances per frame, not per second, so crossing from -20 to 20 takes about 200 frames.
        _rotateNeg = true;
        _rotation -= SweepPerFrame;
    } else if (_rotation < CannonMinRotation) {
        _rotateNeg = false;
        _rotation += SweepPerFrame;
    } else {
        _rotation += _rotateNeg ? -SweepPerFrame : SweepPerFrame;
    }
    point->SetLocalAngle(_rotation);
}

void BallLauncher::OnTimerEnd() {
    // Returning before the timer is reset leaves it expired, so a ball that joins an empty queue
    // later is shot on the next frame that allows it.
    if (_balls.empty() || _shooting || _wait) return;
    _timer = TimeBetweenShots;
    StartShooting();
}

void BallLauncher::StartShooting() {
    _shooting = true;
    if (_animator)
        _animator->SetTrigger("arm");
    else
        OnShoot();  // a cannon without animations fires at once
}

void BallLauncher::OnShoot() {
    Start(Fire());
}

Routine BallLauncher::Fire() {
    // Sudden death skips the random wait. Otherwise the flag is raised before the wait and read
    // after it, since `ClearQueue` may run in between.
    if (!_isSuddenDeath) {
        _shootingRoutineStarted = true;
        co_await Seconds(Random::Range(0.f, MaxRandomWait));
        if (!_shootingRoutineStarted) co_return;  // the queue was cleared meanwhile
        _shootingRoutineStarted = false;
    }
    // The queue may have emptied since the shot was armed; the animator still needs "end" to leave
    // its armed state.
    if (_balls.empty()) {
        _shooting = false;
        if (_animator) _animator->SetTrigger("end");
        co_return;
    }
    if (_animator) _animator->SetTrigger("fire");
    // Undoes the 90 degrees of the barrel's angle: rotation 0 becomes -90, straight down. Recoil
    // pushes the cannon's own body the opposite way.
    const Vec2 direction = Vec2::FromAngle(_rotation - 90);
    if (auto* body = Get<Rigidbody2D>(); body && UseRecoil) body->SetVelocity(body->Velocity() - direction * Recoil);
    Ref<SceneObject> ball = _balls.front();
    _balls.pop_front();
    if (ball) {
        ball->SetParent(nullptr);
        // The body must be dynamic again before it gets its launch velocity.
        SetBallInPlay(*ball, true);
        if (auto* body = ball->Get<Rigidbody2D>()) body->SetVelocity(direction * CannonShootForce);
        Start(AfterLaunch(ball));
        if (auto* football = ball->Get<Football>()) football->OnLaunchBall();
    }
    _shooting = false;
    if (_balls.empty() && _animator) _animator->SetTrigger("end");
    _ballLaunched = true;
}

// The ball is held by `Ref` and checked after each wait, as it may be destroyed in flight. Its
// drawing order rises a little later than its layer changes.
Routine BallLauncher::AfterLaunch(Ref<SceneObject> ball) {
    while (ball && Distance(ball->Position().XY(), Owner().Position().XY()) < MuzzleClearance) co_await NextFrame();
    if (!ball) co_return;
    // A golf ball is served white on its own layer, a street ball white and unowned; those keep their tag until a
    // car touches them.
    if (auto* lastToucher = ball->Get<LastToucherBall>())
        lastToucher->Whiten();
    else
        ball->SetLayer(Physics2D::LayerFromName("Football"));
    co_await Seconds(0.1f);
    if (ball)
        if (auto* football = ball->Get<Football>()) football->SetSortingOrder(InPlayOrder);
}

void BallLauncher::StartDelayedSuddenDeath(float seconds) {
    if (!Owner().ActiveInHierarchy()) return;
    // A new call replaces a running countdown, so two never drive the screen at once.
    _countdown.Stop();
    _countdown = Start(CountDown(seconds));
}

Routine BallLauncher::CountDown(float seconds) {
    _delayedStarted = _wait = true;
    int shown = -1;
    while (seconds > 0) {
        co_await NextFrame();
        seconds -= Time::Delta();
        // Truncation makes each number last one second: 3 shows from just under 4 down to 3, as
        // image 2. The last second, left 0, already shows the sudden death image and colour,
        // though aiming starts only after the loop.
        const int left = std::max(0, static_cast<int>(seconds));
        // Screen and lights are touched only when the whole number changes; starting `shown` at -1
        // makes the first pass draw.
        if (left == shown) continue;
        shown = left;
        ShowScreenImage(-1);
        if (left == 3) SetLights(StandBy);
        if (left >= 1 && left <= 3) ShowScreenImage(left - 1);
        if (left == 0) {
            ShowScreenImage(SuddenDeathImage);
            SetLights(SuddenDeathColor);
        }
    }
    _delayedStarted = false;
    SuddenDeathStart(SuddenDeathTarget);
}

void BallLauncher::SuddenDeathStart(Vec3 target) {
    if (_wasUsingWaypoints) UseTimerInsteadOfWaypoints = true;
    _target = target;
    _isSuddenDeath = true;
    // Lifts the countdown's block, so timed shots resume, now aimed.
    _wait = false;
}

void BallLauncher::SuddenDeathEnd() {
    _wait = _isSuddenDeath = false;
    ShowScreenImage(-1);
    for (const Ref<SpriteRenderer>& led : leds)
        if (led) led->color = NormalColor;
    if (Screen) Screen->color = NormalScreenColor;
}

void BallLauncher::SpeedUpSuddenDeath() {
    if (_spedUp) return;
    _spedUp = true;
    if (_animator) _animator->SetSpeed(SuddenDeathAnimationSpeed);
    // Multiplies the force in place, 250 becoming 375, and nothing here restores it; a repeat
    // would compound without the guard.
    CannonShootForce *= SuddenDeathSpeedUp;
}

// Hides the current image first, so -1, an index out of range or an empty entry leaves the screen
// without one.
void BallLauncher::ShowScreenImage(int index) {
    if (_currentScreenImage) _currentScreenImage->Owner().SetActive(false);
    _currentScreenImage = nullptr;
    if (index < 0 || index >= static_cast<int>(screenImages.size()) || !screenImages[index]) return;
    _currentScreenImage = screenImages[index];
    _currentScreenImage->Owner().SetActive(true);
}

void BallLauncher::SetLights(Color colour) {
    for (const Ref<SpriteRenderer>& led : leds)
        if (led) led->color = colour;
    if (Screen) Screen->color = colour;
}

void BallLauncher::SetLampsOn(bool on) {
    if (!LaunchPositionObject) return;
    // The lamps must be the muzzle's first two children, because waiting balls are parented there
    // too.
    for (int i = 0; i < std::min(2, LaunchPositionObject->ChildCount()); ++i)
        if (auto* lamp = LaunchPositionObject->Child(i)->Get<SpriteRenderer>()) lamp->SetEnabled(on);
}

void BallLauncher::LightsOn() {
    SetLampsOn(true);
}

void BallLauncher::LightsOff() {
    SetLampsOn(false);
}

// Lifts the front ball from order -11 to -4, still below the 2 it gets in play.
void BallLauncher::ShowBall() {
    if (!_balls.empty() && _balls.front())
        if (auto* football = _balls.front()->Get<Football>()) football->SetSortingOrder(ShowingOrder);
}

}  // namespace kelto
