/*
 * Registers the two mask components; the shape mask exposes one setting, the rectangle mask none.
 */
#include "engine/ui/mask.h"

#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(Mask);
KELTO_COMPONENT(RectMask2D);

void Mask::Describe(Type<Mask>& type) {
    type.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

void RectMask2D::Describe(Type<RectMask2D>&) {}

}  // namespace kelto
