/*
 * Registers the layout element component and ties its field names to its members. The layout
 * groups read the values, and only while the element is enabled.
 */
#include "engine/ui/layout_element.h"

#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(LayoutElement);

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace kelto
