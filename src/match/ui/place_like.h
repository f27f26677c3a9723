#pragma once

namespace kelto {

class SceneObject;

/// Puts `object` where `marker` is. Screen objects take the marker's anchors, pivot and anchored position, since
/// the layout would move a world position back; the marker must then lie in a rectangle of the same size.
void PlaceLike(SceneObject& object, const SceneObject& marker);

}  // namespace kelto
