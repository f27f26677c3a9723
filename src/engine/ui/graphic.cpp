/*
 * Works out the colour a graphic draws with: its own colour times its tint, with the groups' fade
 * multiplied into the alpha alone.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/field_codecs.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_ABSTRACT(Graphic);

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::Rectangle() const {
    return Get<RectTransform>();
}

Color Graphic::DrawnColor(float alpha) const {
    Color c = color * _tint;
    c.a *= alpha;
    return c;
}

}  // namespace kelto
