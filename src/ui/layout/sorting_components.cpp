/*
 * Components that set drawing order: four apply their settings once in OnStart, and one raises
 * sprite orders later, on a trigger contact. CustomSortingLayer and SortingLayerSetter share the
 * Sort helper; the canvas and trail ones write their own targets. Layer names go through
 * NamedSortingLayer together with the owning object.
 */
#include "ui/layout/sorting_components.h"

#include "engine/physics/collider.h"
#include "engine/render/components/drawable.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "ui/layout/named_sorting_layer.h"

namespace kelto {

KELTO_COMPONENT(CustomSortingLayer);
KELTO_COMPONENT(SortingLayerSetter);
KELTO_COMPONENT(SetCanvasSorting);
KELTO_COMPONENT(ParticleSetup);
KELTO_COMPONENT(DynamicZIndex);

namespace {
// An object without a Drawable is left as it is, and its layer name is then not looked up either.
void Sort(SceneObject& object, const std::string& layer, int order) {
    if (auto* drawn = object.Get<Drawable>()) {
        drawn->sortingLayer = NamedSortingLayer(layer, object);
        drawn->sortingOrder = order;
    }
}
}  // namespace

void CustomSortingLayer::Describe(Type<CustomSortingLayer>& type) {
    type.Field("layerName", &CustomSortingLayer::layerName).Field("order", &CustomSortingLayer::order);
}

void CustomSortingLayer::OnStart() {
    Sort(Owner(), layerName, order);
}

void SortingLayerSetter::Describe(Type<SortingLayerSetter>& type) {
    type.Field("sortingLayerName", &SortingLayerSetter::sortingLayerName, Required)
        .Field("orderInLayer", &SortingLayerSetter::orderInLayer);
}

void SortingLayerSetter::OnStart() {
    Sort(Owner(), sortingLayerName, orderInLayer);
}

void SetCanvasSorting::Describe(Type<SetCanvasSorting>& type) {
    type.Field("sortingLayer", &SetCanvasSorting::_sortingLayer)
        .Field("sortingOrder", &SetCanvasSorting::_sortingOrder);
}

void SetCanvasSorting::OnStart() {
    // The result is dropped on purpose: the call is made only to check the name, also when the
    // object has no canvas.
    NamedSortingLayer(_sortingLayer, Owner());
    if (auto* canvas = Get<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortOrder = _sortingOrder;
    }
}

void ParticleSetup::Describe(Type<ParticleSetup>&) {}

void ParticleSetup::OnStart() {
    if (auto* trail = Get<TrailRenderer>()) {
        trail->sortingLayer = NamedSortingLayer("ArenaObjects", Owner());
        trail->sortingOrder = 0;
    }
}

void DynamicZIndex::Describe(Type<DynamicZIndex>&) {}

void DynamicZIndex::OnTriggerEnter(Collider& other) {
    SceneObject& touched = other.Owner();
    if (touched.Name() == IgnoredName) return;
    const auto* over = touched.Get<SpriteRenderer>();
    if (!over) return;
    // Copied before the loop, so each sprite gets the same raise. Touching an object of order 5
    // with a part of order 3 lifts that part to 8 and a sibling of order 1 to 6. A part already at
    // 5 or above changes nothing, while a part without a sprite of its own still raises the car.
    const int raise = over->sortingOrder;
    const auto* own = Get<SpriteRenderer>();
    if (own && own->sortingOrder >= raise) return;
    // The car is the root of the part's tree.
    for (SpriteRenderer* sprite : Owner().Root()->GetAllInChildren<SpriteRenderer>()) sprite->sortingOrder += raise;
}

}  // namespace kelto
