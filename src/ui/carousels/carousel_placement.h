#pragma once
#include "engine/base/math.h"

namespace kelto {

class SceneObject;

/// Puts a carousel's item at a position in the carousel's own space. An item of a screen is placed by its anchors
/// each layout, so its anchored position is set to land there; any other object is moved outright.
void PlaceCarouselItem(SceneObject& item, Vec3 local);

}  // namespace kelto
