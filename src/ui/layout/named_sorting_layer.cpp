/*
 * Looks up a sorting layer by name and wraps its value; an unknown name is logged with the asking
 * object's path and gives a default-constructed layer.
 */
#include "ui/layout/named_sorting_layer.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/scene/scene_object.h"

namespace kelto {

SortingLayer NamedSortingLayer(std::string_view name, const SceneObject& asking) {
    if (std::optional<int> value = SortingLayers::FromName(name)) return {*value};
    Log::Fault(fmt::format("{}: there is no sorting layer '{}'", asking.Path(), name));
    return {};
}

}  // namespace kelto
