/*
 * Runs a mine from its idle blink to its blast. A contact or an outside call to Trigger arms it,
 * OnFrame then counts down the fuse, and Explode pushes nearby bodies through the
 * BallForceExplosion on the same object before removing the mine. The second component clears up a
 * burst picture, by a timer or by a call from its animation.
 */
#include "match/hazards/mine.h"

#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/hazards/ball_force_explosion.h"
#include "match/props/prop_sound.h"

namespace kelto {
namespace {

constexpr float BlastForce = 5000;
constexpr float ArmedBlink = 0.25f;  // game seconds between blinks once armed
// Idle, the lamp is lit for about 0.5 of every 2 seconds.
constexpr float IdleOn = 0.5f, IdleOff = 1.5f;

}  // namespace

KELTO_COMPONENT(Mine);
KELTO_COMPONENT(MineExplosion);

void Mine::Describe(Type<Mine>& type) {
    type.Field("blinkerObj", &Mine::blinkerObj)
        .Field("beepInterval", &Mine::beepInterval)
        .Operation("Trigger", &Mine::Trigger)
        .Operation("Explode", &Mine::Explode);
}

void Mine::OnCreate() {
    _beepTimer = 0.1f;
    _fuseTimer = 0.5f;
    _blinkInterval = 0;
}

void Mine::OnCollisionEnter(const Collision& hit) {
    // Once armed, further contacts neither beep again nor touch the fuse.
    if (_triggered || !hit.other) return;
    const SceneObject& other = hit.other->Owner();
    if (other.HasTag("Ground") || other.HasTag("DriveableSurface")) return;
    Trigger();
    PlayPropSound("mine_beep", 0.7f);
}

void Mine::Trigger() {
    if (blinkerObj) blinkerObj->SetActive(true);
    _triggered = true;
    if (IsDebugBuild()) Log::Info("Mine triggered");
}

void Mine::OnFrame() {
    const float dt = Time::Delta();
    if (_triggered) {
        _beepTimer -= dt;
        _fuseTimer -= dt;
        if (_beepTimer <= 0) _beepTimer = beepInterval;
        if (_fuseTimer <= 0) {
            Explode();
            // The object is on its way out, so the blinker is left alone.
            return;
        }
    }
    _blinkInterval -= dt;
    if (_blinkInterval <= 0 && blinkerObj) {
        const bool shown = !blinkerObj->ActiveSelf();
        blinkerObj->SetActive(shown);
        _blinkInterval = _triggered ? ArmedBlink : (shown ? IdleOn : IdleOff);
    }
}

void Mine::Explode() {
    // Destroy marks the object, so a second call in the meantime adds no second blast or sound.
    if (Owner().IsDestroying()) return;
    // The blast reads this object's position, so it comes before Destroy.
    if (auto* blast = Owner().Get<BallForceExplosion>()) blast->ForceExplode(BlastForce);
    SceneObject::Destroy(Owner());
    PlayPropSound(Random::Chance(0.5f) ? "mine_explosion3" : "mine_explosion", 0.7f);
    if (IsDebugBuild()) Log::Info("Mine exploded");
}

void MineExplosion::Describe(Type<MineExplosion>& type) {
    type.Field("lifetime", &MineExplosion::lifetime)
        .Operation("OnExplosionAnimationFinished", &MineExplosion::OnExplosionAnimationFinished);
}

void MineExplosion::OnStart() {
    if (lifetime > 0) SceneObject::Destroy(Owner(), lifetime);
}

void MineExplosion::OnExplosionAnimationFinished() {
    SceneObject::Destroy(Owner());
}

}  // namespace kelto
