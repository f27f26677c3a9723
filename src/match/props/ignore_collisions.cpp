/*
 * Holds three independent components that share no state. One switches off collisions between its
 * own collider and those of listed objects, one sets a sprite's drawing layer and order and
 * recolours mirrored copies, and one moves its object along a line in step with a target's
 * distance from an anchor.
 */
#include "match/props/ignore_collisions.h"

#include <string>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(IgnoreCollisions);
KELTO_COMPONENT(ChangeRendererMaterial);
KELTO_COMPONENT(DistanceMover);

void IgnoreCollisions::Describe(Type<IgnoreCollisions>& type) {
    type.Field("ignoreCollisionObjects", &IgnoreCollisions::ignoreCollisionObjects);
}

void IgnoreCollisions::OnCreate() {
    auto* own = Owner().Get<Collider>();
    // Without a collider of its own there is nothing to pair, so the whole list is skipped; a
    // listed object without one costs only its own entry.
    if (!own) {
        Log::Warning("null collider");
        return;
    }
    for (const Ref<SceneObject>& object : ignoreCollisionObjects) {
        if (!object) continue;
        auto* theirs = object->Get<Collider>();
        if (!theirs) {
            Log::Warning("null collider");
            continue;
        }
        Physics2D::IgnoreCollision(*own, *theirs);
    }
}

void ChangeRendererMaterial::Describe(Type<ChangeRendererMaterial>& type) {
    type.Field("sortingLayerName", &ChangeRendererMaterial::sortingLayerName)
        .Field("sortingOrder", &ChangeRendererMaterial::sortingOrder);
}

void ChangeRendererMaterial::OnStart() {
    auto* sprite = Owner().Get<SpriteRenderer>();
    if (!sprite) return;
    // An unknown layer name leaves the sprite on its present layer, but the order below is still
    // applied.
    if (auto layer = SortingLayers::FromName(sortingLayerName)) sprite->sortingLayer = {*layer};
    sprite->sortingOrder = sortingOrder;
    // A mirrored copy stands on player 2's side: the same picture in the red palette, when there is one.
    if (Owner().LocalScale().x < 0) {
        std::string name = sprite->sprite.name;
        if (auto blue = name.find("blue"); blue != std::string::npos) {
            // Only the first "blue" is replaced, so "car_blue" becomes "car_red"; if no such
            // sprite is found, the blue one stays.
            name.replace(blue, 4, "red");
            if (auto red = FindSprite(name)) sprite->sprite = *red;
        }
    }
}

void DistanceMover::Describe(Type<DistanceMover>& type) {
    type.Field("anchor", &DistanceMover::anchor)
        .Field("targetAnchor", &DistanceMover::targetAnchor)
        .Field("target", &DistanceMover::target, Required);
}

void DistanceMover::OnStart() {
    const Vec2 at = Owner().LocalPosition().XY();
    _defaultDistance = anchor.Length();
    // Both anchors are fixed here from the starting positions, as offsets in each object's local
    // space, and do not follow later moves.
    _anchorLocalPosition = at + anchor;
    if (target) _targetAnchorLocalPosition = target->LocalPosition().XY() + targetAnchor;
    _targetDefaultDistance = targetAnchor.Length();
    // Points from the anchor back to the object's starting place, the line along which `OnFrame`
    // moves it.
    _unit = (anchor * -1.f).Normalized();
}

void DistanceMover::OnFrame() {
    // A target anchor of zero length would make the ratio below divide by zero, so the object then
    // stays put.
    if (!target || _targetDefaultDistance <= 0) return;
    const float moved = (target->LocalPosition().XY() - _targetAnchorLocalPosition).Length();
    // With an anchor 10 away and a target anchor 4 away, a target that has closed to 2 puts the
    // object 10 * 2 / 4 = 5 from its anchor. At the start the ratio is 1, so nothing jumps.
    const Vec2 at = _anchorLocalPosition + _unit * (_defaultDistance * moved / _targetDefaultDistance);
    Owner().SetLocalPosition({at.x, at.y, Owner().LocalPosition().z});
}

}  // namespace kelto
