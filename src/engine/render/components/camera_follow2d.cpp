/*
 * Each late frame, gone targets are dropped, the rest grow older, and the object moves a share of
 * the way toward the weighted mean that Goal computes. With zoom on, GoalSize measures how far the
 * targets lie from that mean, and the same share eases the orthographic size. Goal only reads the
 * ages, so a target fades in only as late frames pass.
 */
#include "engine/render/components/camera_follow2d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/components/camera.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(CameraFollow2D);

void CameraFollow2D::Describe(Type<CameraFollow2D>& type) {
    type.Field("smoothTime", &CameraFollow2D::smoothTime)
        .Field("offset", &CameraFollow2D::offset)
        .Field("zoomToFit", &CameraFollow2D::zoomToFit)
        .Field("minSize", &CameraFollow2D::minSize)
        .Field("maxSize", &CameraFollow2D::maxSize)
        .Field("margin", &CameraFollow2D::margin);
}

void CameraFollow2D::AddCameraTarget(SceneObject& target, float weightX, float weightY, float blendDuration,
                                     Vec2 targetOffset) {
    // Removing first keeps one entry per target: adding it again replaces its weights and offset
    // and restarts its fade at age 0.
    RemoveCameraTarget(target);
    _targets.push_back({Ref<SceneObject>(&target), weightX, weightY, blendDuration, targetOffset, 0});
}

void CameraFollow2D::RemoveCameraTarget(const SceneObject& target) {
    std::erase_if(_targets, [&](const Target& entry) { return entry.object.Get() == &target; });
}

std::vector<SceneObject*> CameraFollow2D::Targets() const {
    std::vector<SceneObject*> found;
    for (const Target& entry : _targets)
        if (SceneObject* object = entry.object.Get(); object && !object->IsDestroying()) found.push_back(object);
    return found;
}

Vec2 CameraFollow2D::Goal() const {
    Vec2 sum;
    float totalX = 0, totalY = 0;
    for (const Target& entry : _targets) {
        const SceneObject* object = entry.object.Get();
        if (!object || object->IsDestroying()) continue;
        const float blend = entry.blendDuration > 0 ? std::min(entry.age / entry.blendDuration, 1.f) : 1.f;
        const Vec2 at = object->Position().XY() + entry.offset;
        // The fade scales both the sums and the totals, so this stays a true mean: weights of 1 at
        // x 0 and 10, the second half faded in, give 5 / 1.5, about 3.3.
        sum.x += at.x * entry.weightX * blend;
        sum.y += at.y * entry.weightY * blend;
        totalX += entry.weightX * blend;
        totalY += entry.weightY * blend;
    }
    // An axis without weight stays put: own.x 50 with offset.x 5 gives (50 - 5) + 5, so the offset
    // isn't added again each frame.
    const Vec3 own = Owner().Position();
    return {(totalX > 0 ? sum.x / totalX : own.x - offset.x) + offset.x,
            (totalY > 0 ? sum.y / totalY : own.y - offset.y) + offset.y};
}

float CameraFollow2D::GoalSize(float aspect) const {
    const Vec2 goal = Goal();
    float half = minSize;
    for (const SceneObject* object : Targets()) {
        const Vec2 away = object->Position().XY() - goal;
        // The size is half a height, so widths are divided by the aspect. With margin 40 and
        // aspect 2, a target 300 aside and 60 up needs max(100, 170) = 170.
        half = std::max({half, std::abs(away.y) + margin, aspect > 0 ? (std::abs(away.x) + margin) / aspect : 0.f});
    }
    return std::min(half, maxSize);
}

void CameraFollow2D::CenterOnTargets() {
    const Vec2 goal = Goal();
    const Vec3 own = Owner().Position();
    Owner().SetPosition({goal.x, goal.y, own.z});
}

void CameraFollow2D::OnLateFrame() {
    std::erase_if(_targets, [](const Target& entry) { return !entry.object.Get() || entry.object->IsDestroying(); });
    const float dt = Time::UnscaledDelta();
    for (Target& entry : _targets) entry.age += dt;
    if (_targets.empty()) return;
    const Vec2 goal = Goal();
    const Vec3 own = Owner().Position();
    // The exponential makes the glide independent of frame rate: two half steps leave the same
    // remainder as one whole step. A dt equal to smoothTime covers 1 - e^-3, about 95% of the way.
    const float share = smoothTime > 0 ? 1 - std::exp(-dt * 3 / smoothTime) : 1.f;
    Owner().SetPosition({own.x + (goal.x - own.x) * share, own.y + (goal.y - own.y) * share, own.z});
    if (!zoomToFit) return;
    if (Camera* camera = Owner().Get<Camera>(); camera && camera->projection == Projection::Orthographic) {
        const float size = GoalSize(camera->Aspect());
        camera->orthographicSize += (size - camera->orthographicSize) * share;
    }
}

}  // namespace kelto
