/*
 * Registers the component, which describes no fields of its own.
 */
#include "ui/elements/touchable.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(Touchable);

void Touchable::Describe(Type<Touchable>&) {}

}  // namespace kelto
