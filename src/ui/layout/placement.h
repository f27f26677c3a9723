#pragma once
#include "engine/base/math.h"

namespace kelto {

class SceneObject;

/// Where an object sits in its parent, in the plane: a UI element's anchored position (the layout places the
/// element from it each frame), else the local position. Motions that move by offsets read and write this.
Vec2 PlacedAt(const SceneObject& object);
void PlaceAt(SceneObject& object, Vec2 position);

}  // namespace kelto
