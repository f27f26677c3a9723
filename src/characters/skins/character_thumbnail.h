#pragma once

namespace kelto {

class SceneObject;
struct ThumbnailRequest;

/// A new dressed model of a character in its car, at the origin, as the menus show it; the caller places and
/// destroys it. None when the character has no model.
SceneObject* MakeCharacterThumbnail(const ThumbnailRequest& request);

}  // namespace kelto
