/*
 * Lists the group's settings as named fields; the class only holds the values and does no fading
 * or blocking itself.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace kelto
