/*
 * Moves the backdrop's layers after the camera and switches the crowd's opacity with the match's
 * events. The event handlers are attached while the component is enabled, and OnStart finds the
 * camera that OnLateFrame reads. Without a camera, or with followCamera off, the layers stay put
 * while the crowd still reacts.
 */
#include "match/arena/arena_background.h"

#include "engine/render/components/camera.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/arena/child_opacity.h"
#include "match/scene/base_scene.h"

namespace kelto {
namespace {

// How much of the camera's travel each layer follows: the backdrop half, the sky more, so it seems further away.
constexpr float BackdropFollow = 0.5f, SkyFollow = 1 / 1.2f;
constexpr float FlyingScreenAbove = 120;  // units over the camera

}  // namespace

KELTO_COMPONENT(ArenaBackground);

void ArenaBackground::Describe(Type<ArenaBackground>& type) {
    type.Field("screenPlaceHolder", &ArenaBackground::screenPlaceHolder)
        .Field("skyBoxChild", &ArenaBackground::skyBoxChild)
        .Field("crowdOpacity", &ArenaBackground::crowdOpacity)
        .Field("flyingScreen", &ArenaBackground::flyingScreen)
        .Field("followCamera", &ArenaBackground::followCamera);
}

Vec3 ArenaBackground::GetScreenPosition() const {
    return screenPlaceHolder ? screenPlaceHolder->Position() : Owner().Position();
}

void ArenaBackground::SetCrowdAlpha(float alpha) {
    if (crowdOpacity) crowdOpacity->SetOpacity(alpha);
}

void ArenaBackground::OnEnable() {
    // Each handler holds this Ref and tests it before use, so a call that finds the component gone
    // does nothing. The component is also the key by which OnDisable removes both.
    Ref<ArenaBackground> self(*this);
    BaseScene::PlayerScored.Add(*this, [self](int player, int score, bool won) {
        if (self) self->PlayerScored(player, score, won);
    });
    BaseScene::GameStateChanged.Add(*this, [self](GameStateEvent state) {
        if (self) self->GameStateChanged(state);
    });
}

void ArenaBackground::OnDisable() {
    BaseScene::PlayerScored.Remove(*this);
    BaseScene::GameStateChanged.Remove(*this);
}

void ArenaBackground::OnStart() {
    SetCrowdAlpha(DimCrowd);
    // With several tagged cameras the last one found is kept; tagged objects without a Camera are
    // passed over.
    for (SceneObject* tagged : World::FindWithTag("MainCamera"))
        if (auto* camera = tagged->Get<Camera>()) _camera = *camera;
}

void ArenaBackground::PlayerScored(int, int, bool) {
    SetCrowdAlpha(1);
}

void ArenaBackground::GameStateChanged(GameStateEvent state) {
    if (state == GameStateEvent::RoundStarted) SetCrowdAlpha(DimCrowd);
}

void ArenaBackground::OnLateFrame() {
    if (!_camera || !followCamera) return;
    const Vec3 at = _camera->Owner().Position();
    // With the camera at x = 120 the backdrop stands at 60 and the sky at 100, so in the view they
    // lag by 60 and 20. The flying screen takes the full 120 and keeps its place in the view.
    Owner().SetPosition({at.x * BackdropFollow, at.y * BackdropFollow, 0});
    if (skyBoxChild) skyBoxChild->SetPosition({at.x * SkyFollow, at.y * SkyFollow, 0});
    if (flyingScreen) flyingScreen->SetPosition({at.x, at.y + FlyingScreenAbove, 0});
}

}  // namespace kelto
