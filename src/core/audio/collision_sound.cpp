#include "core/audio/collision_sound.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(CollisionSound);

namespace {
constexpr float CrashVolume = 0.6f;
constexpr int CrashSounds = 3;  // "AutoCrash1" to "AutoCrash3"
}  // namespace

void CollisionSound::Describe(Type<CollisionSound>&) {}

void CollisionSound::OnCollisionEnter(const Collision& collision) {
    if (!collision.other || !collision.other->HasTag("Body")) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // Pooled, so that crashes close together all sound; the background match behind the menus stays quiet.
    audio->FXPlayOneShot(fmt::format("AutoCrash{}", Random::Range(1, CrashSounds + 1)), CrashVolume, 1, 0, false);
}

}  // namespace kelto
