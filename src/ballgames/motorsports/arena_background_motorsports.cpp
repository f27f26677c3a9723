/*
 * Fits a race backdrop to the track's width and lets a layer of clouds drift before the camera.
 * SetBackgroundWidth places sky, audience and clouds; InitForegroundClouds hangs the cloud layer
 * on the camera and records where both stand. From there each OnFrame works out the next place
 * with StepClouds from the last record and renews that record through RememberClouds, so the two
 * calls must stay paired. A second component stacks dimmed copies of a decoration and keeps them
 * spaced as it moves.
 */
#include "ballgames/motorsports/arena_background_motorsports.h"

#include <cmath>

#include "core/quality/quality_settings_manager.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {

namespace {
constexpr float SkyBeyond = 2000;          // the sky's extra scale past the track's half width
constexpr float AudienceShort = 50;        // the audience row stops this short of the half width
constexpr float AudienceEndBeyond = 30;    // units past the half width
constexpr float CloudSpread = 2.5f;        // the clouds spread over the half width over this
constexpr float CloudNearest = 200;        // the least a cloud sits left of its spread's right end
constexpr float CloudRise = 60;            // the cloud layer never rises further above where it began
constexpr float CloudWrap = 301, CloudJump = 401;  // units between the camera and the cloud layer
constexpr float StaticAudienceShift = 150, StaticAudienceEnd = 600;

Camera* MainCamera() {
    for (SceneObject* tagged : World::FindWithTag("MainCamera"))
        if (auto* camera = tagged->Get<Camera>()) return camera;
    return nullptr;
}
}  // namespace

KELTO_COMPONENT(ArenaBackgroundMotorsports);
KELTO_COMPONENT(MotorDromeSpriteEffect);

void ArenaBackgroundMotorsports::Describe(Type<ArenaBackgroundMotorsports>& type) {
    type.Field("audienceMiddle", &ArenaBackgroundMotorsports::audienceMiddle, Required)
        .Field("audienceEnd", &ArenaBackgroundMotorsports::audienceEnd, Required)
        .Field("sky", &ArenaBackgroundMotorsports::sky, Required)
        .Field("clouds", &ArenaBackgroundMotorsports::clouds)
        .Field("foregroundClouds", &ArenaBackgroundMotorsports::foregroundClouds)
        .Field("audienceMiddleWidth", &ArenaBackgroundMotorsports::audienceMiddleWidth)
        .Field("parallaxFactor", &ArenaBackgroundMotorsports::parallaxFactor)
        .Field("parallaxFactorY", &ArenaBackgroundMotorsports::parallaxFactorY)
        .Field("windTimer", &ArenaBackgroundMotorsports::windTimer)
        .Operation("SetAsStatic", &ArenaBackgroundMotorsports::SetAsStatic);
}

// In the backdrop's own space, which is drawn at twice the size: half the track's width spans the whole track.
void ArenaBackgroundMotorsports::SetBackgroundWidth(float width) {
    const float half = width / 2;
    if (sky) {
        sky->SetLocalScale({half + SkyBeyond, 1, 1});
        const Vec3 at = sky->LocalPosition();
        sky->SetLocalPosition({half / 2, at.y, at.z});
    }
    if (audienceMiddle) {
        const Vec3 first = audienceMiddle->LocalPosition();
        float laid = 0;
        // The original is the first tile, so copies start one tile width further on. With half =
        // 2000 and tiles of 56 the loop lays 35 copies, 1960 units, the first total to reach 1950.
        // The tile width must be above zero for the loop to end.
        for (int i = 1; laid < half - AudienceShort; ++i) {
            SceneObject& copy = World::Instantiate(*audienceMiddle, &Owner());
            copy.SetLocalPosition(first + Vec3{audienceMiddleWidth * static_cast<float>(i), 0, 0});
            copy.SetLocalAngle(0);
            laid += audienceMiddleWidth;
        }
    }
    if (audienceEnd) {
        const Vec3 at = audienceEnd->LocalPosition();
        audienceEnd->SetLocalPosition({half + AudienceEndBeyond, at.y, at.z});
    }
    for (const Ref<SceneObject>& cloud : clouds) {
        if (!cloud) continue;
        const float spread = half / CloudSpread;
        // On a short track the spread can fall below CloudNearest; the max keeps the range from
        // turning round. half = 2000 gives a spread of 800 and x from 0 to 600, half = 250 gives x
        // = -100.
        const float r = Random::Range(CloudNearest, std::max(CloudNearest, spread));
        const Vec3 at = cloud->LocalPosition();
        cloud->SetLocalPosition({spread - r, static_cast<float>(Random::Range(100, 200)), at.z});
    }
}

void ArenaBackgroundMotorsports::SetAsStatic() {
    isStaticBackground = true;
    SceneObject* left = Owner().Find("motorsports_audience_left");
    if (!left) return;
    Vec3 at = left->LocalPosition();
    at.x -= StaticAudienceShift;
    left->SetLocalPosition(at);
    // Counted from the shifted left tile: one at x = 0 moves to -150 and the end tile goes to 450.
    // This replaces the place SetBackgroundWidth gave it, so it has to come later.
    if (audienceEnd) audienceEnd->SetLocalPosition({at.x + StaticAudienceEnd, at.y, at.z});
}

void ArenaBackgroundMotorsports::OnStart() {
    if (Camera* camera = MainCamera()) _camera = *camera;
}

void ArenaBackgroundMotorsports::InitForegroundClouds() {
    if (!_camera)
        if (Camera* camera = MainCamera()) _camera = *camera;
    const auto* quality = QualitySettingsManager::Instance();
    // Leaving before the flag is set keeps OnFrame from moving the clouds and DropForegroundClouds
    // from destroying them.
    if (quality && quality->GetQualityLevel() == 0) return;
    if (!_camera || !foregroundClouds) return;
    foregroundCloudsInitialized = true;
    foregroundClouds->SetParent(&_camera->Owner(), true);
    const Vec3 camera = _camera->Owner().Position(), layer = foregroundClouds->Position();
    // Seeds the record so that the first step does not see the camera travel from zero; the
    // layer's present height becomes the base of its ceiling.
    RememberClouds(camera.x, camera.y, layer.x, layer.y, layer.y);
}

void ArenaBackgroundMotorsports::RememberClouds(float cameraX, float cameraY, float layerX, float layerY,
                                                float startY) {
    _cameraLastPosition = cameraX;
    _cameraLastPositionY = cameraY;
    foregroundCloudLastPosition = layerX;
    foregroundCloudLastPositionY = layerY;
    foregroundCloudYOriginalPosition = startY;
}

float ArenaBackgroundMotorsports::WindStrength(int a, int b) {
    // The cube makes strong gusts rare: draws of 5 and 5 give (1 + 2) / 10 = 0.3, 10 and 10 give
    // (8 + 4) / 10 = 1.2.
    const float cube = std::pow(a / 5.f, 3.f);
    return (cube + 2.f * b / 5.f) / 10.f;
}

ArenaBackgroundMotorsports::CloudStep ArenaBackgroundMotorsports::StepClouds(float cameraX, float cameraY,
                                                                             float layerX, float wind) const {
    // A camera rise of 10 lifts the layer by 2 at the default factor of 5.
    float y = foregroundCloudLastPositionY - (_cameraLastPositionY - cameraY) / parallaxFactorY;
    y = std::min(y, foregroundCloudYOriginalPosition + CloudRise);
    // Starts from the recorded place, not layerX: as a child of the camera the layer has already
    // been carried along. A camera move of 10 to the right puts it 12.5 left of that place, before
    // wind.
    float x = foregroundCloudLastPosition + (_cameraLastPosition - cameraX) * parallaxFactor + wind;
    // With the camera at 1000, the layer at 690 and x = 688, the gap of 310 is too wide, so x
    // moves 301 towards the camera, to 989. If x also lies over 401 from the layer, as after a
    // leap of the camera, it goes straight to the camera.
    if (std::abs(cameraX - layerX) > CloudWrap) {
        if (std::abs(x - layerX) > CloudJump)
            x = cameraX;
        else
            x += cameraX > x ? CloudWrap : -CloudWrap;
    }
    return {x, y};
}

void ArenaBackgroundMotorsports::OnFrame() {
    if (isStaticBackground || !foregroundCloudsInitialized || !_camera || !foregroundClouds) return;
    windTimer -= Time::Delta();
    if (windTimer <= 0) {
        windTimer = static_cast<float>(Random::Range(2, 6));
        // Of the twelve draws from -10 to 1 ten are negative, so the wind mostly blows left.
        const float sign = Random::Range(-10, 2) < 0 ? -1.f : 1.f;
        windDir = sign * WindStrength(Random::Range(0, 11), Random::Range(0, 11));
    }
    const Vec3 camera = _camera->Owner().Position();
    const Vec3 layer = foregroundClouds->Position();
    const CloudStep next = StepClouds(camera.x, camera.y, layer.x, windDir);
    foregroundClouds->SetPosition({next.x, next.y, layer.z});
    // The starting height is passed back unchanged; recording next.y for it would let the ceiling
    // climb with the layer.
    RememberClouds(camera.x, camera.y, next.x, next.y, foregroundCloudYOriginalPosition);
}

void ArenaBackgroundMotorsports::DropForegroundClouds() {
    // Hung on the camera, the clouds would outlive the track they belong to.
    if (foregroundCloudsInitialized && foregroundClouds) SceneObject::Destroy(*foregroundClouds);
    // Cleared so that OnDestroy after OnDisable finds nothing left to destroy.
    foregroundClouds = nullptr;
    foregroundCloudsInitialized = false;
}

void ArenaBackgroundMotorsports::OnDisable() {
    DropForegroundClouds();
}

void ArenaBackgroundMotorsports::OnDestroy() {
    DropForegroundClouds();
}

void MotorDromeSpriteEffect::Describe(Type<MotorDromeSpriteEffect>& type) {
    type.Field("depthDim", &MotorDromeSpriteEffect::depthDim);
}

void MotorDromeSpriteEffect::OnCreate() {
    _transform = Owner();
}

void MotorDromeSpriteEffect::OnStart() {
    if (Owner().ChildCount() == 0) return;
    const SceneObject& first = *Owner().Child(0);
    for (int i = 0; i < Layers; ++i) {
        SceneObject& copy = World::Instantiate(first, &Owner());
        copy.SetPosition(Owner().Position() + Vec3{0, 1, 0});
        copy.SetRotation(Owner().Rotation());
        for (SpriteRenderer* sprite : copy.GetAllInChildren<SpriteRenderer>(true)) {
            sprite->sortingOrder = -i;
            // Replaces the sprite's own tint with an opaque grey, darker for each deeper layer.
            sprite->color = {Brightness[i], Brightness[i], Brightness[i], 1};
        }
        layerParents.emplace_back(copy);
    }
}

void MotorDromeSpriteEffect::OnFrame() {
    // The offsets run along the world's y axis, 1 to 5 units, so the stack keeps its direction
    // when the owner turns.
    for (int i = 0; i < static_cast<int>(layerParents.size()); ++i)
        if (layerParents[i])
            layerParents[i]->SetPosition(Owner().Position() + Vec3{0, static_cast<float>(i + 1), 0});
}

}  // namespace kelto
