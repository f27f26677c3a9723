/*
 * Counts a life down and destroys the object when it runs out. Enabling refills the countdown, and
 * UseFixedUpdate picks whether frames or physics steps feed it, so time is never counted twice.
 */
#include "ui/effects/destroy_after_time.h"

#include "engine/assets/asset_codecs.h"
#include "engine/scene/time.h"

namespace kelto {

KELTO_COMPONENT(DestroyAfterTime);

void DestroyAfterTime::Describe(Type<DestroyAfterTime>& type) {
    type.Field("TimeToDestroy", &DestroyAfterTime::TimeToDestroy)
        .Field("UseFixedUpdate", &DestroyAfterTime::UseFixedUpdate)
        .Field("DeathEffect", &DestroyAfterTime::DeathEffect);
}

DestroyAfterTime& DestroyAfterTime::SetTime(float time) {
    overrideTime = time;
    _timeLeft = time;
    return *this;
}

DestroyAfterTime& DestroyAfterTime::SetDeathEffect(const Template* effect) {
    DeathEffect = effect;
    return *this;
}

void DestroyAfterTime::OnEnable() {
    // Only a positive override counts; otherwise TimeToDestroy applies.
    _timeLeft = overrideTime > 0 ? overrideTime : TimeToDestroy;
}

void DestroyAfterTime::OnFrame() {
    if (!UseFixedUpdate) Age(Time::Delta());
}

void DestroyAfterTime::OnPhysicsStep() {
    if (UseFixedUpdate) Age(Time::FixedDelta());
}

void DestroyAfterTime::Age(float seconds) {
    // A further step on an object already being destroyed would create the death effect again.
    if (Owner().IsDestroying()) return;
    _timeLeft -= seconds;
    if (_timeLeft > 0) return;
    SceneObject::Destroy(Owner());
    if (DeathEffect) Assets::Instantiate(*DeathEffect, Owner().Position());
}

}  // namespace kelto
