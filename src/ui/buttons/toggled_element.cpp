/*
 * Passes the flag straight on to the owner, so the whole object is switched and not just this
 * component.
 */
#include "ui/buttons/toggled_element.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ToggledElement);

void ToggledElement::Describe(Type<ToggledElement>& type) {
    type.Operation("ToggleElement", &ToggledElement::ToggleElement);
}

void ToggledElement::ToggleElement(bool isActive) {
    Owner().SetActive(isActive);
}

}  // namespace kelto
