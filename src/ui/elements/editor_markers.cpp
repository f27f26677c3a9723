/*
 * Registers two marker components that describe no fields and hold no data.
 */
#include "ui/elements/editor_markers.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(GameObjectComponentToAdd);
KELTO_COMPONENT(EditorImage);

void GameObjectComponentToAdd::Describe(Type<GameObjectComponentToAdd>&) {}

void EditorImage::Describe(Type<EditorImage>&) {}

}  // namespace kelto
