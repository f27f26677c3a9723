#include "engine/render/components/drawable.h"

#include "engine/render/components/draw_codecs.h"

namespace kelto {

KELTO_ABSTRACT(Drawable);
KELTO_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);
KELTO_ENUM(BlendMode, Alpha, Additive);

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("sortingLayer", &Drawable::sortingLayer).Field("sortingOrder", &Drawable::sortingOrder);
}

DrawState Drawable::StateAt(const Matrix& transform) const {
    DrawState state;
    state.transform = transform;
    state.sortingLayer = sortingLayer.value;
    state.orderInLayer = sortingOrder;
    return state;
}

}  // namespace kelto
