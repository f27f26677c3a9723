/*
 * Makes particle systems react to their object: one is played at the start, one emits on a touch,
 * one changes its sprite when the object is mirrored. Each component looks the system up itself
 * and does nothing if there is none.
 */
#include "ui/particles/particle_players.h"

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(PlayEffectOnStart);
KELTO_COMPONENT(PlayParticleEffectOnCollision);
KELTO_COMPONENT(ChangeParticleEffect);

void PlayEffectOnStart::Describe(Type<PlayEffectOnStart>& type) {
    type.Field("destroyWhenFinished", &PlayEffectOnStart::destroyWhenFinished);
}

void PlayEffectOnStart::OnStart() {
    _system = Get<ParticleSystem>();
    if (_system) _system->Play();
}

void PlayEffectOnStart::OnFrame() {
    // An object without a particle system is kept, even with destroyWhenFinished set.
    if (destroyWhenFinished && _system && !_system->IsAlive()) SceneObject::Destroy(Owner());
}

void PlayParticleEffectOnCollision::Describe(Type<PlayParticleEffectOnCollision>& type) {
    type.Field("collidingTags", &PlayParticleEffectOnCollision::collidingTags);
}

void PlayParticleEffectOnCollision::OnCreate() {
    _system = Owner().GetInChildren<ParticleSystem>(true);
}

void PlayParticleEffectOnCollision::OnCollisionEnter(const Collision& collision) {
    if (!_system || !collision.other) return;
    const SceneObject& other = collision.other->Owner();
    // The loop does not stop at a match: an object with two of the listed tags draws two
    // particles, and a tag listed twice counts twice.
    for (const std::string& tag : collidingTags)
        if (other.HasTag(tag)) _system->Emit(1);
}

void ChangeParticleEffect::Describe(Type<ChangeParticleEffect>&) {}

void ChangeParticleEffect::OnStart() {
    // Only the object's own x scale is looked at, so mirroring by a parent does not count.
    if (Owner().LocalScale().x >= 0) return;
    auto* system = Get<ParticleSystem>();
    if (!system) return;
    std::string name = system->sprite.name;
    // Replaces the first match only: "SparkBlue1" becomes "SparkRed1". A name without "Blue" is
    // looked up unchanged.
    if (const size_t blue = name.find("Blue"); blue != std::string::npos) name.replace(blue, 4, "Red");
    Application* app = Application::Current();
    const Sprite* red = app ? app->Sprites().Find(name) : nullptr;
    // A missing application ends up here too; the effect then keeps the sprite it had.
    if (!red) {
        Log::Fault(Owner().Path() + ": there is no sprite '" + name + "'");
        return;
    }
    system->sprite = *red;
}

}  // namespace kelto
