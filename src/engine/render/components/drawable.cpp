/*
 * Enabled drawables register themselves in one shared list, and InSceneOrder sorts that list by
 * place in the scene. The sorted copy is tagged with the world's order version and reused until
 * the version changes, so each change to the list has to call world::OrderChanged.
 */
#include "engine/render/components/drawable.h"

#include "engine/render/components/draw_codecs.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>

#include "engine/scene/internal/world_internal.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

struct EnabledDrawables {
    std::vector<Drawable*> all;  // in the order they were enabled
    std::vector<Drawable*> ordered;
    // The highest value, so that the first call finds no match and sorts.
    std::uint64_t orderedAt = ~std::uint64_t{0};
};

EnabledDrawables& E() {
    static EnabledDrawables enabled;
    return enabled;
}

}  // namespace

KELTO_ABSTRACT(Drawable);
KELTO_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);
KELTO_ENUM(BlendMode, Alpha, Additive);

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("sortingLayer", &Drawable::sortingLayer).Field("sortingOrder", &Drawable::sortingOrder);
}

DrawState Drawable::StateAt(const Matrix& transform) const {
    DrawState state;
    state.transform = transform;
    state.sortingLayer = sortingLayer.value;
    state.orderInLayer = sortingOrder;
    return state;
}

Drawable::~Drawable() {
    // Keeps a dangling pointer out of the list if this is still registered; the order is marked
    // changed only when something was removed.
    if (std::erase(E().all, this)) world::OrderChanged();
}

void Drawable::OnEnable() {
    E().all.push_back(this);
    world::OrderChanged();
}

void Drawable::OnDisable() {
    std::erase(E().all, this);
    world::OrderChanged();
}

const std::vector<Drawable*>& Drawable::InSceneOrder() {
    EnabledDrawables& e = E();
    if (e.orderedAt == world::OrderVersion()) return e.ordered;
    e.orderedAt = world::OrderVersion();
    const std::vector<SceneObject*> roots = World::Roots();
    std::vector<std::pair<std::vector<std::size_t>, std::size_t>> places;
    places.reserve(e.all.size());
    for (std::size_t i = 0; i < e.all.size(); ++i)
        if (auto place = World::PlaceInScene(e.all[i]->Owner(), roots)) places.emplace_back(std::move(*place), i);
    // Several on one object keep the order they were enabled in, which is their order on it.
    std::sort(places.begin(), places.end());
    // The same vector is refilled, so a reference from an earlier call sees the new order.
    e.ordered.clear();
    for (const auto& [place, index] : places) e.ordered.push_back(e.all[index]);
    return e.ordered;
}

}  // namespace kelto
