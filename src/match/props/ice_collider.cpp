/*
 * Swaps the physics materials of wheels and balls while they are inside the trigger. A wheel's own
 * material is recorded in `_originals` before the swap and restored on exit. A ball has no such
 * record: it gets `icePuck` inside and `snowPuck` on leaving, whatever it had before.
 */
#include "match/props/ice_collider.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_material2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(IceCollider);

void IceCollider::Describe(Type<IceCollider>& type) {
    type.Field("iceRubber", &IceCollider::iceRubber)
        .Field("icePuck", &IceCollider::icePuck)
        .Field("snowPuck", &IceCollider::snowPuck)
        .Field("debugColorsEnabled", &IceCollider::debugColorsEnabled);
}

std::vector<Collider*> IceCollider::Solids(const SceneObject& object) {
    std::vector<Collider*> solids;
    for (Collider* collider : object.GetAll<Collider>())
        if (!collider->IsTrigger()) solids.push_back(collider);
    return solids;
}

void IceCollider::Remember(Collider& solid) {
    // Clears entries whose collider is gone, so the list does not grow with wheels that never sent
    // an exit.
    std::erase_if(_originals, [](const Original& o) { return !o.collider; });
    // The first material recorded for a collider is kept until the wheel leaves.
    const bool known = std::any_of(_originals.begin(), _originals.end(),
                                   [&](const Original& o) { return o.collider.Get() == &solid; });
    if (!known) _originals.push_back({Ref<Collider>(solid), Ref<PhysicsMaterial2D>(solid.SharedMaterial())});
}

void IceCollider::OnTriggerStay(Collider& other) {
    SceneObject& what = other.Owner();
    if (what.HasTag("Tyre")) {
        for (Collider* solid : Solids(what))
            if (iceRubber && solid->SharedMaterial() != iceRubber.Get()) {
                // Has to come before the swap, as it reads the material the collider has now.
                Remember(*solid);
                solid->SetSharedMaterial(iceRubber.Get());
            }
    } else if (what.HasTag("Football")) {
        for (Collider* solid : Solids(what)) solid->SetSharedMaterial(icePuck.Get());
        if (auto* sprite = what.Get<SpriteRenderer>(); sprite && debugColorsEnabled) sprite->color = {0, 0, 0, 1};
    }
}

void IceCollider::OnTriggerExit(Collider& other) {
    SceneObject& what = other.Owner();
    if (what.HasTag("Tyre")) {
        for (Collider* solid : Solids(what))
            for (Original& original : _originals)
                if (original.collider.Get() == solid) solid->SetSharedMaterial(original.material.Get());
        // Forgets the wheel only after all its colliders are restored, so its next visit records
        // the material afresh. The empty check comes first because the owner is read through the
        // reference.
        std::erase_if(_originals, [&](const Original& o) { return !o.collider || &o.collider->Owner() == &what; });
    } else if (what.HasTag("Football")) {
        for (Collider* solid : Solids(what)) solid->SetSharedMaterial(snowPuck.Get());
        if (auto* sprite = what.Get<SpriteRenderer>(); sprite && debugColorsEnabled) sprite->color = {1, 1, 1, 1};
    }
}

}  // namespace kelto
