/*
 * Copies its two configured values to the drawable on the same object each frame, so changes made
 * to them elsewhere are overwritten.
 */
#include "devtools/behaviours/testing_script.h"

#include "engine/render/components/drawable.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(testingScript);

void testingScript::Describe(Type<testingScript>& type) {
    type.Field("layer", &testingScript::layer).Field("indx", &testingScript::indx).DebugTool();
}

void testingScript::OnFrame() {
    auto* drawable = Owner().Get<Drawable>();
    if (!drawable) return;
    drawable->sortingOrder = indx;
    // A layer name that is not found leaves the drawable's sorting layer as it was.
    if (const auto value = SortingLayers::FromName(layer)) drawable->sortingLayer = SortingLayer{*value};
}

}  // namespace kelto
