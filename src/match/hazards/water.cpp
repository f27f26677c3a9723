/*
 * Gives a trigger volume the feel of liquid. OnCreate builds a pool of splash players and OnStart
 * picks one particle template from the arena's liquid type. A body that enters gets the higher
 * angular drag and, unless it is on the floating-vehicle layer, starts a Splash routine that
 * borrows a player from the pool. While it stays, its velocity shrinks each physics step, and on
 * leaving it gets the default drag.
 */
#include "match/hazards/water.h"

#include <algorithm>

#include "core/utilities/dynamic_game_object_pool.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/arena/arena.h"
#include "match/props/prop_sound.h"
#include "match/scene/base_scene.h"
#include "ui/particles/particle_system_wrapper.h"

namespace kelto {
namespace {

constexpr float MomentumToIntensity = 0.02f;
constexpr int PoolSize = 4, PoolGrowth = 2;
constexpr float SplashTurn = 90;  // degrees the droplets turn to along their flight

/// The arena of the match, or the first one in the loaded scenes (a volume placed without a match).
const Arena* FindArena() {
    if (BaseScene* scene = BaseScene::Find())
        if (Arena* arena = scene->MapScript()) return arena;
    for (Scene* scene : World::LoadedScenes())
        for (SceneObject* root : scene->Roots())
            if (auto* arena = root->GetInChildren<Arena>()) return arena;
    // Without an arena OnStart falls back to the plain water splash.
    return nullptr;
}

}  // namespace

KELTO_COMPONENT(Water);

void Water::Describe(Type<Water>& type) {
    type.Field("splashParticleSystemWater", &Water::splashParticleSystemWater)
        .Field("splashParticleSystemAcid", &Water::splashParticleSystemAcid)
        .Field("splashParticleSystemPumpkinjuice", &Water::splashParticleSystemPumpkinjuice)
        .Field("splashParticleSystemLava", &Water::splashParticleSystemLava)
        .Field("maxSplashIntensity", &Water::maxSplashIntensity)
        .Field("minSplashIntensity", &Water::minSplashIntensity)
        .Field("velocityFactor", &Water::velocityFactor)
        .Field("angularDragInWater", &Water::angularDragInWater)
        .Field("defaultAngularDrag", &Water::defaultAngularDrag);
}

Water::Water() = default;
Water::~Water() = default;

void Water::OnCreate() {
    SceneObject& seed = SceneObject::Create("Splash", &Owner());
    seed.Add<ParticleSystemWrapper>();
    seed.SetActive(false);
    _splashPool = std::make_unique<Utils::DynamicGameObjectPool>(&seed, PoolSize, PoolGrowth, &Owner());
    // Looked up once by name, so that each entry only compares two layer numbers.
    _floatingVehicleLayer = Physics2D::LayerFromName("FloatingVehicle");
}

void Water::OnStart() {
    const Arena* arena = FindArena();
    switch (arena ? arena->suddenDeathWaterType : WaterType::Water) {
        case WaterType::Acid: _selectedParticleSystem = splashParticleSystemAcid; break;
        case WaterType::PumpkinJuice: _selectedParticleSystem = splashParticleSystemPumpkinjuice; break;
        case WaterType::Lava: _selectedParticleSystem = splashParticleSystemLava; break;
        case WaterType::Water: _selectedParticleSystem = splashParticleSystemWater; break;
    }
}

// Speed times mass times 0.02, clamped: speed 10 and mass 5 give 1. With the default bounds, a
// momentum below 20 still gives 0.4 and one above 100 gives 2. The minimum must not exceed the
// maximum, or std::clamp is undefined.
float Water::SplashIntensity(float speed, float mass) const {
    return std::clamp(speed * mass * MomentumToIntensity, minSplashIntensity, maxSplashIntensity);
}

void Water::OnTriggerEnter(Collider& other) {
    Rigidbody2D* body = other.Owner().Get<Rigidbody2D>();
    if (!body) return;
    body->SetAngularDrag(angularDragInWater);
    const float intensity = SplashIntensity(body->Velocity().Length(), body->Mass());
    // The drag is already set here, so floating vehicles also turn stiffly; they only miss the
    // splash and its sound.
    if (body->Owner().Layer() == _floatingVehicleLayer) return;
    const Vec2 at = body->Position();
    Start(Splash({at.x, at.y, 0}, intensity));
}

// Runs across frames. A body can enter before OnStart has chosen the template, so the routine
// first waits for it, holding the entry position and intensity by value.
Routine Water::Splash(Vec3 at, float intensity) {
    while (!_selectedParticleSystem) co_await NextFrame();
    SceneObject* player = _splashPool ? _splashPool->AcquireObject() : nullptr;
    if (!player) co_return;
    auto* wrapper = player->Get<ParticleSystemWrapper>();
    if (!wrapper) co_return;
    wrapper->Init(*_selectedParticleSystem, true, SplashTurn, true, at.y, intensity);
    wrapper->Emit(at);
    // Louder for bigger splashes: intensity 0.4 plays at 0.42 and intensity 2 at 0.9, with 1 as
    // the ceiling.
    PlayPropSound("splash", std::min(1.f, 0.3f + 0.3f * intensity));
    // The player may be destroyed while the routine is suspended. The loop below therefore tests
    // this reference before it touches the raw wrapper pointer, and that order must stay.
    Ref<SceneObject> kept(*player);
    co_await NextFrame();
    while (kept && wrapper->IsPlaying()) co_await NextFrame();
    if (kept) kept->SetActive(false);
}

// The loss compounds: at a factor of 0.9, ten steps leave about 35% of the velocity.
void Water::OnTriggerStay(Collider& other) {
    // A body with several colliders inside is slowed once for each.
    if (Rigidbody2D* body = other.Owner().Get<Rigidbody2D>()) body->SetVelocity(body->Velocity() * velocityFactor);
}

// The body's drag from before the entry is not stored, so it leaves with the volume's own default
// value.
void Water::OnTriggerExit(Collider& other) {
    if (Rigidbody2D* body = other.Owner().Get<Rigidbody2D>()) body->SetAngularDrag(defaultAngularDrag);
}

}  // namespace kelto
