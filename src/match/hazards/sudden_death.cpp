/*
 * Drives the sudden-death hazards: a liquid that rises, spikes that come down, and showers of
 * falling or erupting objects. Water and spikes share one pattern: Invoke, Retract and Stop set a
 * state, and OnPhysicsStep moves the object through StepTowards until it reaches a limit and the
 * state settles. The showers share Shower's frame loop, in which a timer calls the subclass's
 * SpawnNext, whose result is the wait until the next spawn, and Prune then trims the list. Limits
 * and spawn ranges are measured once in OnCreate, so a later change of arena or camera is not
 * followed.
 */
#include "match/hazards/sudden_death.h"

#include <algorithm>

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/scene/base_scene.h"
#include "services/network/sync_transform.h"

namespace kelto {
namespace {

constexpr float LevelHeightInPixels = 307;  // the height the arenas' water levels are measured in
// Negative, so subtracting it places the lava 40 units higher.
constexpr float LavaInset = -40;
constexpr float FrameTime = 0.13f;  // seconds a wave frame shows
constexpr uint32_t WaterLayerMask = 1u << 4;
constexpr uint32_t SpikeLayerMask = 1u << 8;
constexpr float SpikeClearance = 50;  // units around a spawn point that must be free of spikes
constexpr float SpikesStartAbove = 50;
constexpr float ShowerStartAbove = 100;
constexpr int CowsInAHerd = 15;
constexpr float HerdPause = 5;  // seconds
constexpr float CowPush = 2000;
constexpr int PruneCount = 5;

// Asks the running scene for its arena first and searches the roots of the loaded scenes only when
// that gives none. Callers must cope with null.
const Arena* FindArena() {
    if (BaseScene* scene = BaseScene::Find())
        if (Arena* arena = scene->MapScript()) return arena;
    for (Scene* scene : World::LoadedScenes())
        for (SceneObject* root : scene->Roots())
            if (auto* arena = root->GetInChildren<Arena>()) return arena;
    return nullptr;
}

/// Moves `object` by `speed` for one physics step; true once it has reached `limit` (it then stands there).
bool StepTowards(SceneObject& object, float speed, float limit) {
    Vec3 at = object.Position();
    at.y += speed * Time::FixedDelta();
    // The sign of speed picks the side the limit is tested on, so it must point towards the limit:
    // a positive speed with a limit below counts as arrived at once and jumps there. From y 99.5
    // at speed 50 and a 0.02 s step, y becomes 100.5 and is cut to a limit of 100.
    const bool arrived = speed > 0 ? at.y >= limit : at.y <= limit;
    if (arrived) at.y = limit;
    object.SetPosition(at);
    return arrived;
}

}  // namespace

KELTO_ENUM(SuddenDeathState, Inactive, Descending, Ascending, FastRetracting, Stationary);
KELTO_ENUM(ShowerType, Asteroids, Cows, Volcano);
KELTO_COMPONENT(SuddenDeathWater);
KELTO_COMPONENT(SuddenDeathSpikes);
KELTO_COMPONENT(SuddenDeathAsteroids);
KELTO_COMPONENT(SuddenDeathCows);
KELTO_COMPONENT(SuddenDeathVolcano);

// Converts the corners of the first camera found into world coordinates. Without a camera, or
// while its target has no size, the default edges come back.
ScreenEdges ScreenEdges::Find() {
    ScreenEdges edges;
    for (Scene* scene : World::LoadedScenes())
        for (SceneObject* root : scene->Roots())
            if (auto* camera = root->GetInChildren<Camera>()) {
                const Vec2 size = camera->TargetSize();
                if (size.x <= 0 || size.y <= 0) return edges;
                const float near = camera->nearClip;
                edges.left = camera->ScreenToWorld({0, 0, near}).x;
                edges.right = camera->ScreenToWorld({size.x, 0, near}).x;
                edges.bottom = camera->ScreenToWorld({0, 0, near}).y;
                edges.top = camera->ScreenToWorld({0, size.y, near}).y;
                return edges;
            }
    return edges;
}

// Water

void SuddenDeathWater::Describe(Type<SuddenDeathWater>& type) {
    type.Field("isStatic", &SuddenDeathWater::isStatic)
        .Operation("Invoke", &SuddenDeathWater::Invoke)
        .Operation("Stop", &SuddenDeathWater::Stop)
        .Operation("Reset", &SuddenDeathWater::Reset);
}

SuddenDeathType SuddenDeathWater::GetSuddenDeathType() const {
    return isStatic ? SuddenDeathType::StaticWater : SuddenDeathType::Water;
}

void SuddenDeathWater::OnCreate() {
    const Arena* arena = FindArena();
    waterType = arena ? arena->suddenDeathWaterType : WaterType::Water;
    _prefix = waterType == WaterType::Acid ? "acid" : waterType == WaterType::PumpkinJuice ? "pumpkinjuice" : "water";
    float inset = LavaInset;
    if (waterType != WaterType::Lava) {
        auto bottom = FindSprite("liquids/" + _prefix + "_front_bottom");
        if (!bottom) Log::Fault("The liquid has no sprite hazards/" + _prefix + "_front_bottom");
        inset = bottom ? bottom->size.y / 2 : 0;
    }
    const float half = LevelHeightInPixels * 0.5f;
    // Levels count from the bottom of a 307-unit picture and world y from its middle, hence the
    // half. Lava with levels 50 and 230 ranges from 50 - 153.5 + 40 = -63.5 to 230 - 153.5 + 40 =
    // 116.5.
    const float maxHeight = arena ? arena->maxWaterHeight : 230, minHeight = arena ? arena->minWaterHeight : 50;
    _highestPosition = {0, maxHeight - half - inset, 0};
    _lowestPosition = {0, minHeight - half - inset, 0};
    SceneObject* liquid =
        Assets::Instantiate(waterType == WaterType::Lava ? "Hazards/Lava" : "Hazards/Water", _lowestPosition, &Owner());
    if (!liquid) return;
    _water = *liquid;
    // Lava has no frames to swap, so its lists stay empty and OnEnable starts no animation.
    if (waterType != WaterType::Lava) {
        for (const char* side : {"frontLeft", "frontRight"})
            if (SceneObject* part = liquid->Find(side)) _front.emplace_back(part->Get<SpriteRenderer>());
        for (const char* side : {"backLeft", "backRight"})
            if (SceneObject* part = liquid->Find(side)) _back.emplace_back(part->Get<SpriteRenderer>());
        if (SceneObject* bottom = liquid->Find("frontBottom"))
            if (auto* sprite = bottom->Get<SpriteRenderer>())
                if (auto look = FindSprite("liquids/" + _prefix + "_front_bottom")) sprite->sprite = *look;
    }
    state = SuddenDeathState::Inactive;
}

void SuddenDeathWater::OnEnable() {
    if (waterType != WaterType::Lava) Start(Animate());
}

Routine SuddenDeathWater::Animate() {
    for (;;) {
        const std::string k = std::to_string(_currentFrame);
        // The frame number sits in different places: frame 2 of water is water2_front_top in front
        // and water_back2 behind. A missing sprite leaves the last picture.
        const auto front = FindSprite("liquids/" + _prefix + k + "_front_top");
        const auto back = FindSprite("liquids/" + _prefix + "_back" + k);
        for (Ref<SpriteRenderer>& r : _front)
            if (r && front) r->sprite = *front;
        for (Ref<SpriteRenderer>& r : _back)
            if (r && back) r->sprite = *back;
        // Counts 1, 2, 3, 1: a full wave takes 3 x 0.13 = 0.39 seconds.
        _currentFrame = _currentFrame % 3 + 1;
        co_await Seconds(FrameTime);
    }
}

float SuddenDeathWater::Level() const {
    return _water ? _water->Position().y : _lowestPosition.y;
}

void SuddenDeathWater::Invoke() {
    if (IsDebugBuild()) Log::Info("Water Invoke");
    // The exact comparison relies on StepTowards writing the limit itself on arrival, not a sum of
    // steps. A liquid caught while retracting is below the top, so it simply turns round and
    // ascends again.
    if (Level() == _highestPosition.y)
        state = SuddenDeathState::Stationary;
    else if (Level() < _highestPosition.y)
        state = SuddenDeathState::Ascending;
}

void SuddenDeathWater::Retract(bool fastRetract) {
    if (IsDebugBuild()) Log::Info("Water Retract");
    // Inactive means the liquid is already at its lowest position, since it is set here by
    // OnCreate, Reset and a finished descent.
    if (state == SuddenDeathState::Inactive) return;
    state = fastRetract ? SuddenDeathState::FastRetracting : SuddenDeathState::Descending;
}

void SuddenDeathWater::Stop() {
    state = SuddenDeathState::Stationary;
}

void SuddenDeathWater::Reset() {
    if (_water) _water->SetPosition(_lowestPosition);
    state = SuddenDeathState::Inactive;
}

std::vector<Vec3> SuddenDeathWater::GetFreeSpawnPositions(std::vector<Vec3> positions) {
    // Radius 0 tests the point itself, so a place just above the surface stays usable. The vector
    // came by value, so the caller's list is untouched.
    std::erase_if(positions, [](Vec3 p) { return Physics2D::OverlapCircle(p.XY(), 0, WaterLayerMask) != nullptr; });
    return positions;
}

void SuddenDeathWater::OnPhysicsStep() {
    // Static water still changes state on Invoke, but does not leave the place OnCreate gave it.
    if (isStatic || !_water) return;
    switch (state) {
        case SuddenDeathState::Ascending:
            if (StepTowards(*_water, _ascentSpeed, _highestPosition.y)) state = SuddenDeathState::Stationary;
            break;
        case SuddenDeathState::Descending:
        case SuddenDeathState::FastRetracting: {
            const float speed = state == SuddenDeathState::Descending ? _descentSpeed : _fastRetractSpeed;
            if (StepTowards(*_water, speed, _lowestPosition.y)) state = SuddenDeathState::Inactive;
            break;
        }
        case SuddenDeathState::Inactive:
        case SuddenDeathState::Stationary: break;
    }
}

// Spikes

void SuddenDeathSpikes::Describe(Type<SuddenDeathSpikes>& type) {
    type.Operation("Invoke", &SuddenDeathSpikes::Invoke)
        .Operation("Stop", &SuddenDeathSpikes::Stop)
        .Operation("Reset", &SuddenDeathSpikes::Reset);
}

void SuddenDeathSpikes::OnCreate() {
    const ScreenEdges edges = ScreenEdges::Find();
    const float middle = (edges.left + edges.right) / 2;
    // The spikes mirror the water: they wait above the top edge and attack by descending, so
    // Ascending is the retreat here.
    _highestPosition = {middle, edges.top + SpikesStartAbove, 0};
    _lowestPosition = {middle, edges.bottom, 0};
    if (SceneObject* spikes = Assets::Instantiate("Hazards/Spikes", _highestPosition, &Owner())) {
        _spikes = *spikes;
        spikes->SetActive(false);
    }
    _state = SuddenDeathState::Inactive;
}

float SuddenDeathSpikes::Height() const {
    return _spikes ? _spikes->Position().y : _highestPosition.y;
}

void SuddenDeathSpikes::Invoke() {
    if (Height() == _lowestPosition.y)
        _state = SuddenDeathState::Stationary;
    else if (Height() > _lowestPosition.y)
        _state = SuddenDeathState::Descending;
    if (_spikes) _spikes->SetActive(true);
}

void SuddenDeathSpikes::Retract(bool fastRetract) {
    if (_state == SuddenDeathState::Inactive) return;
    _state = fastRetract ? SuddenDeathState::FastRetracting : SuddenDeathState::Ascending;
}

void SuddenDeathSpikes::Stop() {
    _state = SuddenDeathState::Stationary;
}

void SuddenDeathSpikes::Reset() {
    if (_spikes) {
        _spikes->SetPosition(_highestPosition);
        _spikes->SetActive(false);
    }
    _state = SuddenDeathState::Inactive;
}

std::vector<Vec3> SuddenDeathSpikes::GetFreeSpawnPositions(std::vector<Vec3> positions) {
    // Unlike the water's point test, this wants 50 units of free space: spikes 40 units from a
    // spawn point rule it out.
    std::erase_if(positions,
                  [](Vec3 p) { return Physics2D::OverlapCircle(p.XY(), SpikeClearance, SpikeLayerMask) != nullptr; });
    return positions;
}

void SuddenDeathSpikes::OnPhysicsStep() {
    if (!_spikes) return;
    switch (_state) {
        case SuddenDeathState::Descending:
            if (StepTowards(*_spikes, _descentSpeed, _lowestPosition.y)) _state = SuddenDeathState::Stationary;
            break;
        case SuddenDeathState::Ascending:
        case SuddenDeathState::FastRetracting: {
            const float speed = _state == SuddenDeathState::Ascending ? _ascentSpeed : _fastRetractSpeed;
            if (StepTowards(*_spikes, speed, _highestPosition.y)) {
                _state = SuddenDeathState::Inactive;
                // Hidden only on arrival, so the retreat stays visible on the way up.
                _spikes->SetActive(false);
            }
            break;
        }
        case SuddenDeathState::Inactive:
        case SuddenDeathState::Stationary: break;
    }
}

// Showers

void Shower::OnCreate() {
    edges = ScreenEdges::Find();
    spawned.reserve(maxOnScreen / 2);
    if (IsDebugBuild()) Log::Info("capacity: " + std::to_string(maxOnScreen / 2));
}

void Shower::Reset() {
    for (const Ref<SceneObject>& object : spawned)
        if (object) SceneObject::Destroy(*object);
    spawned.clear();
    active = false;
}

void Shower::OnFrame() {
    if (!active) return;
    spawnTimer -= Time::Delta();
    if (spawnTimer > 0) return;
    // The timer is set, not added to, so a late frame's overrun is dropped and a frame spawns at
    // most once.
    spawnTimer = SpawnNext();
    Prune();
}

// Registers what it creates in spawned, the list that Reset and Prune destroy from. Gives null
// when no template is set; the callers then skip the push but still return the next wait.
SceneObject* Shower::Make(const Template* from, Vec3 at) {
    if (!from) return nullptr;
    SceneObject& made = Assets::Instantiate(*from, at, &Owner());
    spawned.emplace_back(made);
    return &made;
}

// Counts entries, including those whose object is already gone. The test for equality is enough
// because OnFrame calls this after each spawn and the list grows by one at a time. The loop needs
// at least nine entries. With maxOnScreen at 20, five go, 15 stay, and five more spawns bring the
// next pruning.
void Shower::Prune() {
    if (static_cast<int>(spawned.size()) != maxOnScreen) return;
    // The list closes up after each removal, so these are the first ten's every other one.
    for (int i = 0; i < PruneCount; ++i) {
        if (spawned[i]) SceneObject::Destroy(*spawned[i]);
        spawned.erase(spawned.begin() + i);
    }
}

void SuddenDeathAsteroids::Describe(Type<SuddenDeathAsteroids>& type) {
    type.Field("asteroidPrefab", &SuddenDeathAsteroids::asteroidPrefab)
        .Field("cowAsteroidprefab", &SuddenDeathAsteroids::cowAsteroidprefab)
        .Field("spawnIntervalAsteroids", &SuddenDeathAsteroids::spawnIntervalAsteroids)
        .Field("spawnIntervalCows", &SuddenDeathAsteroids::spawnIntervalCows)
        .Operation("Invoke", &SuddenDeathAsteroids::Invoke)
        .Operation("Stop", &SuddenDeathAsteroids::Stop)
        .Operation("Reset", &SuddenDeathAsteroids::Reset);
}

void SuddenDeathAsteroids::InvokeCows() {
    showerType = ShowerType::Cows;
    cowsSpawned = 0;
    spawnTimer = spawnIntervalCows;
    active = true;
}

void SuddenDeathAsteroids::Invoke() {
    // Roughly one shower in a hundred turns into cows.
    if (Random::Range(0, 100) == 1) {
        InvokeCows();
        return;
    }
    showerType = ShowerType::Asteroids;
    spawnTimer = spawnIntervalAsteroids;
    active = true;
}

float SuddenDeathAsteroids::SpawnCow(float interval) {
    const Vec3 at{Random::Range(edges.left, edges.right), edges.top + ShowerStartAbove, 0};
    // The push goes to the rigid body of a named child, not to the cow's root; without that child
    // the cow gets no push.
    if (SceneObject* cow = Make(cowAsteroidprefab, at))
        if (SceneObject* body = cow->Find("cow_body_blue"))
            if (auto* rb = body->Get<Rigidbody2D>()) rb->AddForce({0, -CowPush});
    // Counts attempts, so the pause comes even if no cow was made. At an interval of 0.5 the 15th
    // cow falls about 7.5 seconds after the start and the 16th at about 12.5.
    if (++cowsSpawned >= CowsInAHerd) {
        cowsSpawned = 0;
        return HerdPause;
    }
    return interval;
}

float SuddenDeathAsteroids::SpawnNext() {
    if (showerType == ShowerType::Cows) return SpawnCow(spawnIntervalCows);
    const Vec3 at{Random::Range(edges.left, edges.right), edges.top + ShowerStartAbove, 0};
    if (SceneObject* rock = Make(asteroidPrefab, at))
        if (auto* rb = rock->Get<Rigidbody2D>()) rb->AddForce({0, -Random::Range(500.f, 1000.f)});
    return spawnIntervalAsteroids;
}

void SuddenDeathCows::Describe(Type<SuddenDeathCows>&) {}

SuddenDeathCows::SuddenDeathCows() {
    showerType = ShowerType::Cows;
    spawnIntervalCows = 0.5f;
}

// Unlike the asteroid shower's Invoke there is no random draw, and the count restarts so that the
// first herd is a full one.
void SuddenDeathCows::Invoke() {
    cowsSpawned = 0;
    spawnTimer = spawnIntervalCows;
    active = true;
}

float SuddenDeathCows::SpawnNext() {
    return SpawnCow(spawnIntervalCows);
}

void SuddenDeathVolcano::Describe(Type<SuddenDeathVolcano>& type) {
    type.Field("asteroidPrefab", &SuddenDeathVolcano::asteroidPrefab)
        .Field("spawnIntervalAsteroids", &SuddenDeathVolcano::spawnIntervalAsteroids)
        .Operation("Invoke", &SuddenDeathVolcano::Invoke)
        .Operation("Stop", &SuddenDeathVolcano::Stop)
        .Operation("Reset", &SuddenDeathVolcano::Reset);
}

void SuddenDeathVolcano::Invoke() {
    // Only the first rock's wait is random; SpawnNext sets the fixed interval after it.
    spawnTimer = Random::Range(0.05f, 0.6f);
    active = true;
}

float SuddenDeathVolcano::SpawnNext() {
    constexpr float VentHeight = 65;
    const Vec3 at{(edges.left + edges.right) * 0.5f, VentHeight, 0};
    if (SceneObject* rock = Make(asteroidPrefab, at)) {
        if (auto* rb = rock->Get<Rigidbody2D>())
            rb->AddForce({Random::Range(-400000.f, 400000.f), Random::Range(1000000.f, 1600000.f)});
        // In a match shared over the network every client gets the rock, and follows its flight.
        if (Network::ServerActive() && asteroidPrefab) {
            // Existing components are reused and missing ones added. The identity carries the
            // template's name, and both components are in place before Spawn announces the rock.
            auto& identity =
                rock->Get<NetworkIdentity>() ? *rock->Get<NetworkIdentity>() : rock->Add<NetworkIdentity>();
            identity.assetId = asteroidPrefab->Name();
            if (!rock->Get<SyncTransform>()) rock->Add<SyncTransform>();
            Network::Spawn(*rock);
        }
    }
    return spawnIntervalAsteroids;
}

}  // namespace kelto
