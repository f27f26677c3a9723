#pragma once
#include <string_view>

#include "engine/render/components/draw_values.h"

namespace kelto {

class SceneObject;

/// The sorting layer of that name; a fault of the content, naming the asking object, and the default layer when
/// there is none.
SortingLayer NamedSortingLayer(std::string_view name, const SceneObject& asking);

}  // namespace kelto
